/*
 * Keeps a catalogue of tile faces, filled from a built-in list and a downloaded one, and a second
 * list with the faces of the current level. For a new level, processors adjust weights, `FaceDraw`
 * picks the normal faces, and faces of other types are copied over. A tile finds its face by
 * position among the unlocked level entries of its type and size, so shuffling and swapping only
 * reorder that list. The catalogue should be loaded before a level is generated, because later
 * arrivals don't join a level already drawn.
 */
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsProvider.h"

#include "engine/core/Resources.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/graphics/FaceDraw.h"
#include "game/utils/CollectionsUtils.h"

#include <algorithm>

namespace Features::MahjongGame {

using namespace Kestrel::Template::Features::Downloading;
using MahjongDominoDefaultConstants::NormalTileName;

namespace {

template <class T>
bool Holds(const std::vector<T>& list, const T& value)
{
    return std::ranges::find(list, value) != list.end();
}

// `key` is a copy, because the coroutine still reads it after waiting a frame, when a caller's
// string might be gone. Throws when there is no such resource.
Task<std::vector<GraphicsFactoryInfoItem>> LoadCatalogue(std::string key)
{
    co_await Wait::NextFrame();
    auto config = Resources::Load<MahjongGameGraphicProviderConfig>(key);
    if (!config)
        throw InvalidOperationException("Can't find the tile faces " + key);
    co_return std::move(config->DominoGraphics);
}

} // namespace

MahjongGameGraphicsProvider::MahjongGameGraphicsProvider(IDownloadingService& downloading, IConfigService& configs,
    UserProgress::IUserProgressService& progress, Logger logger)
    : m_DownloadingService(downloading),
      m_ConfigService(configs),
      m_UserProgressService(progress),
      m_Logger(std::move(logger))
{
}

void MahjongGameGraphicsProvider::Init()
{
    // Must come before the fetch, which compares the player's level with the download level read
    // here.
    ReadConfigs();
    AddWeightProcessor(*this);
    FetchRemoteCatalogue();
    m_ConfigService.ConfigurationDataUpdated.Subscribe(this, &MahjongGameGraphicsProvider::ReadConfigs);
    // A level change is another chance to fetch, whether the level was too low before or the last
    // attempt failed.
    m_UserProgressService.OnLevelChanged.Subscribe(this, [this] { FetchRemoteCatalogue(); });
}

void MahjongGameGraphicsProvider::ReadConfigs()
{
    const auto read = [this]<class Record>(
                          Record& record, const char* key) { record = m_ConfigService.GetDataOrDefault<Record>(key); };
    read(m_FetchingRemoteConfig, MahjongConstants::GraphicsFetchingRemoteConfigKey);
    read(m_SelectionRemoteConfig, MahjongConstants::GraphicsIconsSelectionRemoteConfigKey);
    read(m_SelectionOverrideRemoteConfig, MahjongConstants::GraphicsIconsSelectionOverrideRemoteConfigKey);
}

// The catalogue

bool MahjongGameGraphicsProvider::CanDownload() const
{
    return m_UserProgressService.GetLevel() >= m_FetchingRemoteConfig.GraphicsDownloadLevel;
}

Task<> MahjongGameGraphicsProvider::FetchRemoteCatalogue()
{
    if (!CanDownload() || m_IsDownloading || m_HasExternalEntries)
        co_return;
    OnGraphicsFetching.SafeInvoke();

    m_IsDownloading = true;
    // Resets the flag on every way out, exceptions included, so a failed attempt doesn't block
    // later ones.
    const ScopeGuard idle([this] { m_IsDownloading = false; });
    const std::string path = MahjongConstants::GraphicsProviderConfigRemoteResourcePath;
    const auto result = co_await m_DownloadingService.Download(
        DownloadingServiceScheme(path, path, MahjongConstants::GraphicsProviderExternalDownloadPriority,
            DownloadingServiceConstants::ContentTypes::AssetBundle));
    if (!result.Succeeded())
        co_return;

    try {
        // The callers don't await this task, so a load failure is logged below instead of being
        // passed on.
        const Entries entries = co_await LoadCatalogue(path);
        // Unlike built-in entries, these aren't marked available; the availability processors are
        // asked when an id is first needed.
        m_DominoesSceneObjects.insert(m_DominoesSceneObjects.end(), entries.begin(), entries.end());
        // An empty catalogue doesn't count as fetched, so a later level change tries again.
        m_HasExternalEntries = !entries.empty();
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Can't load the downloaded tile faces");
    }
}

Task<> MahjongGameGraphicsProvider::PreloadInternalGraphicsIfNeeded()
{
    if (m_HasInternalConfig)
        co_return;
    const Entries entries = co_await LoadCatalogue(MahjongConstants::GraphicsProviderConfigLocalResourcePath);
    // Without this second test, two overlapping calls would add the built-in faces twice. The flag
    // is set after the load, so a call that throws can be repeated.
    if (std::exchange(m_HasInternalConfig, true)) // another caller's load ended first
        co_return;

    for (const auto& entry : entries) {
        m_DominoesSceneObjects.push_back(entry);
        m_AvailableTiles.insert(entry.GraphicsId);
    }
}

void MahjongGameGraphicsProvider::AddAvailabilityProcessor(IMahjongGameGraphicsAvailabilityProcessor& processor)
{
    if (!Holds(m_AvailabilityProcessors, &processor))
        m_AvailabilityProcessors.push_back(&processor);
}

// A yes is remembered, while a no is asked again next time. Without processors every id passes, so
// callers must pass ids taken from the catalogue.
bool MahjongGameGraphicsProvider::IsAvailable(int id)
{
    if (m_AvailableTiles.contains(id))
        return true;
    if (!std::ranges::all_of(m_AvailabilityProcessors, [id](auto* processor) { return processor->IsAvailable(id); }))
        return false;
    m_AvailableTiles.insert(id);
    return true;
}

bool MahjongGameGraphicsProvider::Contains(int id)
{
    return GetSceneObject(id).has_value();
}

std::optional<MahjongGameFace> MahjongGameGraphicsProvider::GetSceneObject(int graphicsId)
{
    const auto entry = std::ranges::find(m_DominoesSceneObjects, graphicsId, &GraphicsFactoryInfoItem::GraphicsId);
    // The catalogue is checked first, so an unknown id isn't remembered as available. Should an id
    // occur twice, the entry loaded first wins.
    if (entry == m_DominoesSceneObjects.end() || !IsAvailable(graphicsId))
        return std::nullopt;
    return entry->SceneObject;
}

GraphicsIds MahjongGameGraphicsProvider::GetGraphicsIdsByType(const std::vector<std::string>& types)
{
    GraphicsIds ids;
    for (const std::string& type : types) {
        for (const auto& entry : m_DominoesSceneObjects) {
            if (entry.Type == type && IsAvailable(entry.GraphicsId))
                ids.push_back(entry.GraphicsId);
        }
    }
    return ids;
}

GraphicsIds MahjongGameGraphicsProvider::GetPossibleIds()
{
    GraphicsIds ids;
    for (const auto& entry : m_DominoesSceneObjects) {
        if (IsAvailable(entry.GraphicsId))
            ids.push_back(entry.GraphicsId);
    }
    return ids;
}

// The level's faces

void MahjongGameGraphicsProvider::AddWeightProcessor(IMahjongGraphicsWeightProcessor& processor)
{
    if (Holds(m_WeightProcessors, &processor))
        return;
    m_WeightProcessors.push_back(&processor);
    std::ranges::stable_sort(m_WeightProcessors, std::greater(), &IMahjongGraphicsWeightProcessor::Priority);
}

int MahjongGameGraphicsProvider::Priority() const
{
    return MahjongConstants::IconSelectionOverridePriority;
}

void MahjongGameGraphicsProvider::ProcessWeights(std::span<MahjongGameWeightedSelectionDomino* const> candidates,
    const MahjongGraphicsFactoryIconsSelectionRemoteConfig&)
{
    const auto& overrides = m_SelectionOverrideRemoteConfig.OverrideWeight;
    for (auto* candidate : candidates) {
        // The first override that lists the id wins: with {3, 5} at weight 20 before {5} at weight
        // 40, face 5 gets 20.
        const auto fixed =
            std::ranges::find_if(overrides, [&](const auto& entry) { return entry.Tiles.contains(candidate->Id); });
        if (fixed == overrides.end())
            continue;
        candidate->Weight = fixed->Weight;
        candidate->IsProcessed = true;
    }
}

void MahjongGameGraphicsProvider::GenerateLevelGraphics(
    std::span<Random> randoms, const std::vector<DominoKeyStruct>& dominoes, const GraphicsIds& availableIds)
{
    if (randoms.empty())
        return;
    if (dominoes.empty()) {
        m_Logger.Error("Can't choose faces for a level without tiles.");
        return;
    }
    // The lowest id over tiles of all types becomes index 0 in `LookUp`: ids 2, 3 and 4 get the
    // indexes 0, 1 and 2.
    m_CurrentMinId = std::ranges::min(dominoes, {}, &DominoKeyStruct::Id).Id;

    // Saved before the list is refilled, because the weights of these faces are reduced further
    // down.
    const Entries previousLevel = std::exchange(m_LevelDominoes, {});
    Entries candidates;
    for (const auto& entry : m_DominoesSceneObjects) {
        // Other types go in whether unlocked or not, since look-ups filter by unlocked ids anyway.
        // Normal faces are filtered now, so that no draw is spent on a face that can't be shown.
        if (entry.Type != NormalTileName)
            m_LevelDominoes.push_back(entry);
        else if (Holds(availableIds, entry.GraphicsId))
            candidates.push_back(entry);
    }

    FaceDraw draw(randoms, candidates, m_SelectionRemoteConfig);
    // `Unprocessed` is called anew for each processor, so faces marked by one are left out for the
    // next. Weights must be settled before `Take`, which also ends the life of these pointers.
    for (auto* processor : m_WeightProcessors)
        processor->ProcessWeights(draw.Unprocessed(), m_SelectionRemoteConfig);
    draw.ReduceWeights(previousLevel, m_SelectionRemoteConfig.WeightReductionMultiplier);

    const auto needed = std::ranges::count(dominoes, std::string_view(NormalTileName), &DominoKeyStruct::Type);
    if (needed > 0 && !draw.HasGroups())
        m_Logger.Error("Can't choose faces for the level: none is unlocked.");
    // Three distinct normal tiles ask for three faces. If fewer can be drawn, the list is shorter
    // and `LookUp` falls back to the last match.
    std::ranges::move(draw.Take(static_cast<std::size_t>(needed)), std::back_inserter(m_LevelDominoes));
}

void MahjongGameGraphicsProvider::MultiShuffle(std::span<Random> randoms)
{
    if (m_LevelDominoes.empty()) {
        m_Logger.Error("No Level Dominoes were generated before shuffling.");
        std::ranges::copy_if(m_DominoesSceneObjects, std::back_inserter(m_LevelDominoes),
            [this](const auto& entry) { return IsAvailable(entry.GraphicsId); });
    }
    // The shuffles build on one another, so the order of the generators matters as well as their
    // seeds. All types move together, but only the order among entries of equal type and size
    // affects a tile.
    for (Random& random : randoms)
        Game::Utils::CollectionsUtils::Shuffle(m_LevelDominoes, random);
}

void MahjongGameGraphicsProvider::Shuffle(Random& random)
{
    MultiShuffle({&random, 1});
}

void MahjongGameGraphicsProvider::SwapGraphicsIds(
    const DominoKeyStruct& tile, int targetId, const GraphicsIds& availableIds)
{
    // Unlike a look-up, this counts from id 0 and not from the level's lowest id.
    const auto matching = Matching(tile, availableIds);
    // A negative id must be caught before the cast below, which would turn it into a huge index
    // and so into the last face.
    if (matching.empty() || tile.Id < 0) {
        LogNoFace(tile);
        return;
    }
    // Ids past the end mean the last match: id 5 with 3 matches gives index 2.
    const int shownId = matching[std::min(static_cast<std::size_t>(tile.Id), matching.size() - 1)]->GraphicsId;
    const auto shown = std::ranges::find(m_LevelDominoes, shownId, &GraphicsFactoryInfoItem::GraphicsId);
    const auto target = std::ranges::find(m_LevelDominoes, targetId, &GraphicsFactoryInfoItem::GraphicsId);
    // `shown` is always found, as its id was just taken from this list. A target that isn't in the
    // level changes nothing.
    if (target != m_LevelDominoes.end() && target != shown)
        std::iter_swap(shown, target);
}

std::optional<MahjongGameFace> MahjongGameGraphicsProvider::GetSceneObject(
    const DominoKeyStruct& tile, const GraphicsIds& availableIds)
{
    const auto* entry = LookUp(tile, availableIds, "picture object");
    return entry ? std::optional(entry->SceneObject) : std::nullopt;
}

std::optional<int> MahjongGameGraphicsProvider::GetGraphicsId(
    const DominoKeyStruct& tile, const GraphicsIds& availableIds)
{
    const auto* entry = LookUp(tile, availableIds, "Id");
    return entry ? std::optional(entry->GraphicsId) : std::nullopt;
}

std::vector<const GraphicsFactoryInfoItem*> MahjongGameGraphicsProvider::Matching(
    const DominoKeyStruct& tile, const GraphicsIds& availableIds) const
{
    std::vector<const GraphicsFactoryInfoItem*> matching;
    for (const auto& entry : m_LevelDominoes) {
        if (entry.Size == tile.Size && entry.Type == tile.Type && Holds(availableIds, entry.GraphicsId))
            matching.push_back(&entry);
    }
    return matching;
}

const GraphicsFactoryInfoItem* MahjongGameGraphicsProvider::LookUp(
    const DominoKeyStruct& tile, const GraphicsIds& availableIds, std::string_view wanted) const
{
    // Counted, not collected: every tap that clears a group asks, through the listeners of the day's tasks.
    const std::int64_t index = std::int64_t{tile.Id} - m_CurrentMinId;
    const GraphicsFactoryInfoItem* last = nullptr;
    std::int64_t seen = 0;
    for (const auto& entry : m_LevelDominoes) {
        if (entry.Size != tile.Size || entry.Type != tile.Type || !Holds(availableIds, entry.GraphicsId))
            continue;
        // With a lowest id of 2, tile 4 has index 2: two matches are passed over and the third is
        // returned.
        if (index >= 0 && seen++ == index)
            return &entry;
        last = &entry;
    }
    // An id below the level's lowest gets nothing even when matches exist, whereas one that is too
    // high gets the last match.
    if (!last || index < 0) {
        LogNoFace(tile);
        return nullptr;
    }

    // Sharing the last face is logged only for normal tiles, and not for the one with the gold
    // index; the others get it silently.
    if (tile.Type == NormalTileName && tile.Id != MahjongConstants::GoldTileIndex) {
        m_Logger.Error("Graphics Provider failed to find a suitable {3}. Returning last. \n[{0}, {1}, {2}]", tile.Size,
            tile.Type, tile.Id, wanted);
    }
    return last;
}

void MahjongGameGraphicsProvider::LogNoFace(const DominoKeyStruct& tile) const
{
    m_Logger.Error("The level has no face for the tile [{0}, {1}, {2}]", tile.Size, tile.Type, tile.Id);
}

} // namespace Features::MahjongGame
