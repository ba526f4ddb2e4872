/*
 * Keeps the player's set of unlocked face ids up to date and sets the selection weight of freshly
 * unlocked faces. Init fills the set once and then subscribes to config and level events. Each
 * handler takes ids from the remote config and passes them through AddIds, which drops those
 * already held, so a rerun with the same config adds nothing. ProcessWeights stands apart: it
 * reads the config and the level, but leaves the user model alone.
 */
#include "game/features/board/mahjonggame/unlockicons/MahjongGameGraphicsFactoryUnlockIconsService.h"

#include "kestrel/template/analytics/BalanceChangeExtension.h"

#include <algorithm>

namespace Features::MahjongGameGraphicsFactoryUnlockIcons {

using namespace MahjongGame;
using namespace MahjongGameGraphicsFactoryUnlockIconsConstants;

namespace {

bool Holds(const GraphicsIds& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

/// The rules follow one another from the level after the unlock.
const NewTileRule* RuleAt(const std::vector<NewTileRule>& sequence, int unlockLevel, int level)
{
    // With an unlock at level 5 and durations 2 and 3, the first rule covers levels 6 and 7, the
    // second 8 to 10, and from 11 on there is none. The 64-bit sum keeps long durations from
    // overflowing.
    std::int64_t lastLevel = unlockLevel;
    for (const NewTileRule& rule : sequence) {
        lastLevel += rule.LevelsDuration;
        if (lastLevel >= level)
            return &rule;
    }
    return nullptr;
}

} // namespace

MahjongGameGraphicsFactoryUnlockIconsService::MahjongGameGraphicsFactoryUnlockIconsService(
    Kestrel::Template::Configs::IConfigService& configs, UserProgress::IUserProgressService& progress,
    Levels::ILevelConfigUpdateService& levelConfigUpdates, Levels::ILevelsService& levels,
    IMahjongGameGraphicsProvider& provider, MahjongGameGraphicsFactoryUserModel& userModel)
    : m_ConfigService(configs),
      m_UserProgressService(progress),
      m_LevelConfigUpdateService(levelConfigUpdates),
      m_LevelsService(levels),
      m_GraphicsProvider(provider),
      m_FactoryUserModel(userModel)
{
}

Task<> MahjongGameGraphicsFactoryUnlockIconsService::Init()
{
    // The first fill is awaited, so the ids are in place before an event handler or a weight
    // request can reach this object.
    co_await UpdateAllIds();
    m_LevelConfigUpdateService.OnCurveChanged.Subscribe(this, [this] { UpdateAllIds(); });
    m_UserProgressService.OnLevelChangedByReward.Subscribe(this, [this] { UpdateLevelIds(); });
    m_LevelsService.OnWinLevelPostLevelUp.Subscribe(this, [this] { UpdateWonLevelIds(); });
    m_GraphicsProvider.AddWeightProcessor(*this);
}

int MahjongGameGraphicsFactoryUnlockIconsService::Priority() const
{
    return WeightsProcessingPriority;
}

void MahjongGameGraphicsFactoryUnlockIconsService::ProcessWeights(
    std::span<MahjongGameWeightedSelectionDomino* const> candidates,
    const MahjongGraphicsFactoryIconsSelectionRemoteConfig& selection)
{
    const auto config = RemoteConfig();
    if (!config)
        return;

    const int level = m_UserProgressService.GetLevel();
    // Oldest unlock level that a rule can still cover: at level 10 with durations 2 and 3 it is 5.
    // An unlock at 4 would have run out at level 9.
    std::int64_t earliest = level;
    for (const NewTileRule& rule : selection.NewTilesSequence)
        earliest -= rule.LevelsDuration;

    std::set<int> boosted;
    for (const auto& [unlockLevel, ids] : config->UnlockAfterLevel) {
        // An entry for the current level itself is left out, as that level has still to be won.
        if (earliest <= unlockLevel && unlockLevel < level)
            boosted.insert(ids.begin(), ids.end());
    }

    for (auto* candidate : candidates) {
        if (!boosted.contains(candidate->Id))
            continue;
        // The search can't fail, since a boosted id came from one of these entries. If several
        // entries list the id, the first one sets its schedule.
        const auto unlock = std::ranges::find_if(
            config->UnlockAfterLevel, [&](const auto& entry) { return Holds(entry.second, candidate->Id); });
        if (const NewTileRule* rule = RuleAt(selection.NewTilesSequence, unlock->first, level)) {
            candidate->Weight = rule->NewTilesWeight;
            candidate->IsProcessed = true;
        }
    }
}

std::optional<MahjongGameGraphicsFactoryRemoteConfig> MahjongGameGraphicsFactoryUnlockIconsService::RemoteConfig() const
{
    // Read anew at each call, so nothing here has to be refreshed when the config changes.
    return m_ConfigService.GetDataOrDefault<std::optional<MahjongGameGraphicsFactoryRemoteConfig>>(RemoteConfigKey);
}

Task<> MahjongGameGraphicsFactoryUnlockIconsService::UpdateAllIds()
{
    co_await UpdateInitialIds();
    UpdateLevelIds();
}

Task<> MahjongGameGraphicsFactoryUnlockIconsService::UpdateInitialIds()
{
    GraphicsIds ids;
    if (const auto config = RemoteConfig(); config && config->InitialIcons) {
        // A configured list is applied at every run, so icons added to it later also reach players
        // who already have some. The catalogue is only a fallback for an empty set. With neither
        // case, ids stays empty and nothing is saved.
        ids = *config->InitialIcons;
    } else if (m_FactoryUserModel.UnlockedGraphicsIds().empty()) {
        // At start-up nobody has asked for the catalogue yet.
        co_await m_GraphicsProvider.PreloadInternalGraphicsIfNeeded();
        ids = m_GraphicsProvider.GetPossibleIds();
    }
    if (AddIds(std::move(ids), InitialAmountReason))
        m_FactoryUserModel.SaveData();
}

void MahjongGameGraphicsFactoryUnlockIconsService::UpdateLevelIds()
{
    const auto config = RemoteConfig();
    if (!config)
        return;
    bool isChanged = false;
    for (const auto& [unlockLevel, ids] : config->UnlockAfterLevel) {
        // At level 5 this takes the entries for 1 to 4. The |= calls AddIds for each of them,
        // where a short-circuiting || would stop adding after the first success.
        if (unlockLevel < m_UserProgressService.GetLevel())
            isChanged |= AddIds(ids, RestoreReason);
    }
    if (isChanged)
        m_FactoryUserModel.SaveData();
}

void MahjongGameGraphicsFactoryUnlockIconsService::UpdateWonLevelIds()
{
    const auto config = RemoteConfig();
    // Looks up the entry of exactly the displayed level; entries below it are left to
    // UpdateLevelIds.
    if (config && AddIds(config->UnlockAfterLevel.GetOr(m_UserProgressService.GetDisplayedLevel()), RestoreReason))
        m_FactoryUserModel.SaveData();
}

bool MahjongGameGraphicsFactoryUnlockIconsService::AddIds(GraphicsIds ids, const char* reason)
{
    // Works on its own copy of the list: with 1 and 2 unlocked, a request for 2 and 3 appends only
    // 3.
    std::erase_if(ids, [this](int id) { return Holds(m_FactoryUserModel.UnlockedGraphicsIds(), id); });
    if (ids.empty())
        return false;
    Kestrel::Template::Analytics::BalanceChangeExtension::TrackChanges(m_FactoryUserModel, reason).Append(ids);
    return true;
}

} // namespace Features::MahjongGameGraphicsFactoryUnlockIcons
