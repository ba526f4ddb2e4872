/*
 * Runs the league garden: its stage animation, the characters standing in it, the loading screen
 * and the multiplier views. When a new stage arrives, the animation view asks the league system to
 * hide the characters, switches the stage, waits for the animation and then asks for the
 * characters back. The characters view answers those two requests, choosing a fresh cast and
 * places on each return. Separately, the lobby loader polls until the garden prefab is ready and
 * instantiates it, while the loader view shows percentages or a restart button. Both loaders
 * number their requests, so a coroutine that resumes with an outdated number stops.
 */
#include "game/features/events/leagues/views/LeaguesGardenViews.h"

#include "game/utils/CollectionsUtils.h"

#include <QColor>

namespace Features::Leagues {
namespace {

using Game::Utils::CollectionsUtils::Shuffle;

QColor ToColor(const Profile::ProfileColor& color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

// Folds data that is not an object and data that fails to parse into one empty result, so callers
// have a single case to test and no exception leaves a transformation handler.
std::optional<LeaguesGardensNewProgress> ReadProgress(const Json& data)
{
    if (!data.IsObject())
        return std::nullopt;
    try {
        return FromJson<LeaguesGardensNewProgress>(data);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace

REGISTER_QML_TYPE(LeaguesGardenAnimationsView)
REGISTER_QML_TYPE(LeaguesGardenCharacterPosition)
REGISTER_QML_TYPE(LeaguesGardenCharacter)
REGISTER_QML_TYPE(LeaguesGardenCharacters)
REGISTER_QML_TYPE(LeaguesGardenLoaderView)
REGISTER_QML_TYPE(LeaguesLobbyGardenLoader)
REGISTER_QML_TYPE(LeaguesFirstTryMultiplierView)
REGISTER_QML_TYPE(LeaguesFirstTryTextMultiplierView)

// The stages.

void LeaguesGardenAnimationsView::OnStart()
{
    // The stage is remembered as well as shown, because StartTransformation compares incoming
    // stages with it.
    m_CurrentStage = m_Gardens->GetGardenAppliedStage(m_Leagues->GetLeagueNumber());
    m_Animator->SetInteger("Level", m_CurrentStage + m_Shift);
}

// Replies with an empty task whenever there is nothing to animate: another transformation,
// unreadable data, no checkpoints or an offline league. Only the first available checkpoint is
// considered.
std::optional<Task<>> LeaguesGardenAnimationsView::StartTransformation(
    LeaguesSystemTransformation transformation, const Json& data)
{
    if (transformation != LeaguesSystemTransformation::NextGardenStage)
        return Task<>{};
    auto progress = ReadProgress(data);
    if (!progress || progress->AvailableCheckpoints.empty() || !progress->IsOnline)
        return Task<>{};
    const int stage = progress->AvailableCheckpoints.front().GardenStageIndex;
    // Only a higher stage plays. With stage 2 applied, a checkpoint for 2 or 1 is ignored, so
    // repeated data does not replay the upgrade.
    if (stage <= m_CurrentStage)
        return Task<>{};
    return NextStage(std::move(*progress), stage);
}

// Takes the progress by value because the coroutine outlives the handler that parsed it, and the
// league number is read after the first suspension.
Task<> LeaguesGardenAnimationsView::NextStage(LeaguesGardensNewProgress progress, int stage)
{
    // Must finish before the stage changes, otherwise the characters would still be standing in
    // the garden while it is rebuilt around them.
    co_await LeaguesSystem()->InitiateAndWaitTransformation(
        LeaguesSystemTransformation::HideCharactersBeforeNextGardenStage);
    m_CurrentStage = stage;
    // Stored before the characters are called back, since their view falls back to this applied
    // stage when its own data has no checkpoint.
    m_Gardens->SetGardenAppliedStage(progress.LeagueNumber, stage);
    m_Animator->SetInteger("Level", stage + m_Shift);
    m_Animator->SetTrigger("Upgrade");
    const auto index = static_cast<std::size_t>(stage);
    // Stages beyond the list use the default time: with three entries, stage 2 takes the last one
    // and stage 3 takes m_DefaultTime.
    co_await Wait::Seconds(index < m_StageTimes.size() ? m_StageTimes[index] : m_DefaultTime);
    co_await LeaguesSystem()->InitiateAndWaitTransformation(
        LeaguesSystemTransformation::ShowCharactersAfterNextGardenStage);
}

// The characters.

void LeaguesGardenCharacter::SetData(
    const std::string& avatar, const Profile::ProfileColor& background, const Profile::ProfileColor& theme)
{
    if (m_Avatar)
        m_Avatar->SetSource(avatar);
    if (m_AvatarBackground)
        m_AvatarBackground->SetColor(ToColor(background));
    for (const auto& picture : m_ThemeColored)
        if (picture)
            picture->SetColor(ToColor(theme));
}

Task<> LeaguesGardenCharacter::Show()
{
    if (m_Animator)
        m_Animator->SetTrigger("Show");
    // The wait runs even without an animator, so the task's length depends on m_ShowTime alone and
    // not on the animation's real end.
    co_await Wait::Seconds(m_ShowTime);
}

Task<> LeaguesGardenCharacter::Hide()
{
    if (m_Animator)
        m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_HideTime);
}

void LeaguesGardenCharacters::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    m_HiddenRoot.SetActive(false);
    // A saved profile may change the avatar or theme, so the player's character is dressed again
    // in place without a new draw.
    m_Profile->OnProfileSaved.Subscribe(this, [this] { DressPlayer(); });
    PutAway();
}

void LeaguesGardenCharacters::OnStart()
{
    ShowCharactersForStage(m_Gardens->GetGardenAppliedStage(m_Leagues->GetLeagueNumber()));
}

// Returns the whole cast to the inactive root. Scale and position are reset after the reparenting,
// so nothing from an earlier place carries over to the next.
void LeaguesGardenCharacters::PutAway()
{
    for (const auto& character : m_Characters) {
        if (!character)
            continue;
        const SceneObject object = character->Object();
        object.SetActive(false);
        object.SetParent(m_HiddenRoot, Keep::LocalPosition);
        object->setScale(1);
        object.SetPosition({0, 0});
    }
}

void LeaguesGardenCharacters::DressPlayer()
{
    // The profile can be saved while no character stands for the player, for example before the
    // first draw.
    if (!m_UserCharacter)
        return;
    const auto avatar = m_Faces->GetAvatarData();
    m_UserCharacter->SetData(avatar.Avatar, avatar.AvatarBackground, m_Faces->GetThemeColor());
}

// A selected character can still be inactive when there were fewer other participants than places,
// so activity is checked as well as selection.
std::vector<Ref<LeaguesGardenCharacter>> LeaguesGardenCharacters::Shown() const
{
    std::vector<Ref<LeaguesGardenCharacter>> shown;
    for (const auto& character : m_Selected)
        if (character && character->Object().IsActive())
            shown.push_back(character);
    return shown;
}

// Draws characters and places at random for a stage, gives the first to the player and the rest to
// other participants, then plays the show animation. An empty draw leaves no player character and
// ends early.
Task<> LeaguesGardenCharacters::ShowCharactersForStage(int stageIndex)
{
    // Online, 3 players want 3 characters and 8 want 5; offline, only the player's own appears.
    const int wanted = m_Leagues->IsOnline() ? std::min(m_Leagues->GetOnlinePlayersCount(), 5) : 1;
    PutAway();

    struct Candidate {
        Ref<LeaguesGardenCharacter> Character;
        std::vector<Ref<LeaguesGardenCharacterPosition>> Positions;
    };
    std::vector<Candidate> candidates;
    for (const auto& character : m_Characters) {
        if (!character)
            continue;
        Candidate candidate{character, {}};
        for (const auto& position : character->Positions())
            if (position && position->IsAvailableForStage(stageIndex + 2))
                candidate.Positions.push_back(position);
        if (!candidate.Positions.empty())
            candidates.push_back(std::move(candidate));
    }
    // From here on, every candidate in the list has at least one position; the loop below relies
    // on this when it takes the front one.
    Shuffle(candidates);

    std::vector<Ref<LeaguesGardenCharacter>> chosen;
    while (static_cast<int>(chosen.size()) < wanted && !candidates.empty()) {
        Candidate candidate = std::move(candidates.front());
        candidates.erase(candidates.begin());
        Shuffle(candidate.Positions);
        const auto place = candidate.Positions.front();
        // A taken place rules out the positions it blocks for the candidates still waiting.
        // Someone left with none is dropped, so the draw can end with fewer characters than
        // wanted.
        for (const auto& blocked : place->GetBlockedPositions()) {
            for (auto& other : candidates)
                std::erase_if(other.Positions, [&](const auto& position) { return position.Get() == blocked.Get(); });
        }
        std::erase_if(candidates, [](const Candidate& other) { return other.Positions.empty(); });
        const SceneObject object = candidate.Character->Object();
        object.SetParent(place->Object(), Keep::LocalPosition);
        object->setScale(1);
        object.SetPosition({0, 0});
        chosen.push_back(candidate.Character);
    }

    m_Selected = chosen;
    m_UserCharacter = {};
    if (m_Selected.empty())
        co_return;
    // Shuffled again so that the player's character is not tied to the first place drawn.
    Shuffle(m_Selected);
    m_UserCharacter = m_Selected.front();
    m_UserCharacter->Object().SetActive(true);
    DressPlayer();
    if (m_Selected.size() > 1) {
        std::vector<LeaguesParticipantReadonlyData> others;
        for (const auto& participant : m_Leagues->GetParticipants())
            if (!participant.IsPlayer())
                others.push_back(participant);
        Shuffle(others);
        // Index 0 is the player, so character i takes participant i - 1. With 4 characters and 2
        // others, the last one stays inactive.
        for (std::size_t i = 1; i < m_Selected.size() && i - 1 < others.size(); ++i) {
            const auto& other = others[i - 1];
            m_Selected[i]->Object().SetActive(true);
            const auto avatar = m_Faces->GetAvatarDataById(other.AvatarIndex());
            m_Selected[i]->SetData(
                avatar.Avatar, avatar.AvatarBackground, m_Faces->GetThemeColorById(other.ThemeIndex()));
        }
    }
    co_await AnimateCurrentCharacters(true);
}

Task<> LeaguesGardenCharacters::AnimateCurrentCharacters(bool show)
{
    std::vector<Task<>> animations;
    for (const auto& character : Shown())
        animations.push_back(show ? character->Show() : character->Hide());
    if (!animations.empty())
        co_await WhenAll(std::move(animations));
}

std::optional<Task<>> LeaguesGardenCharacters::StartTransformation(
    LeaguesSystemTransformation transformation, const Json& data)
{
    using enum LeaguesSystemTransformation;
    if (transformation == HideCharactersBeforeNextGardenStage)
        return AnimateCurrentCharacters(false);
    if (transformation != ShowCharactersAfterNextGardenStage)
        return Task<>{};
    const auto progress = ReadProgress(data);
    // Prefers the stage in the data and otherwise uses the one already applied to the current
    // league.
    const int stage = progress && !progress->AvailableCheckpoints.empty()
        ? progress->AvailableCheckpoints.front().GardenStageIndex
        : m_Gardens->GetGardenAppliedStage(m_Leagues->GetLeagueNumber());
    return ShowCharactersForStage(stage);
}

// The loader.

void LeaguesGardenLoaderView::OnCreate()
{
    m_ProgressView.SetActive(false);
    m_RestartView.SetActive(false);
    SetLoadPercent(0);
    if (m_RestartButton)
        m_RestartButton->OnClick.Subscribe(this, [this] { RestartDownload(); });
}

void LeaguesGardenLoaderView::SetLoadPercent(int percent)
{
    m_LoadingText->SetArgs(percent);
    m_LoadingText->UpdateView();
}

// Raising the request number stops a running observation, and forgetting the league lets the same
// one be observed again later.
void LeaguesGardenLoaderView::SetVisible(bool visible)
{
    ++m_RequestId;
    m_Observed.reset();
    Object().SetActive(visible);
    if (visible) {
        m_ProgressView.SetActive(false);
        m_RestartView.SetActive(false);
        SetLoadPercent(0);
    }
}

void LeaguesGardenLoaderView::Observe(const std::string& league)
{
    // The lobby loader calls this on every poll, so a repeated league must not restart the
    // observation and reset the percentage.
    if (m_Observed == league)
        return;
    m_Observed = league;
    Observation(league, ++m_RequestId);
}

void LeaguesGardenLoaderView::RestartDownload()
{
    m_Gardens->TryDownloadGardensAgain();
    if (m_Observed)
        Observation(*m_Observed, ++m_RequestId);
}

// The league is a copy, because m_Observed may be reset while this coroutine is suspended.
Task<> LeaguesGardenLoaderView::Observation(std::string league, int request)
{
    m_ProgressView.SetActive(true);
    m_RestartView.SetActive(false);
    SetLoadPercent(0);
    while (request == m_RequestId) {
        const int percent = co_await m_Gardens->GetGardenPrefabLoadPercent(league);
        // Checked again after the wait, so an outdated answer cannot overwrite the view of a newer
        // request.
        if (request != m_RequestId)
            co_return;
        // A negative percentage ends the polling and offers a restart. m_Observed stays set, so
        // only RestartDownload or a visibility change gets it going again.
        if (percent < 0) {
            m_ProgressView.SetActive(false);
            m_RestartView.SetActive(true);
            co_return;
        }
        SetLoadPercent(percent);
        co_await Wait::Seconds(m_RefreshInterval);
    }
}

// The lobby's garden.

void LeaguesLobbyGardenLoader::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    m_Loader->SetVisible(true);
    m_Leagues->OnNewLeagueStarted.Subscribe(this, [this] {
        // While the league screen is open the new garden is only noted; FinishTransformation loads
        // it once the screen closes.
        if (m_IsInLeagueScreen)
            m_PendingLeagueUpdate = true;
        else
            LoadLeagueGarden();
    });
}

std::optional<Task<>> LeaguesLobbyGardenLoader::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == LeaguesSystemTransformation::OpenLeagueScreen)
        m_IsInLeagueScreen = true;
    return Task<>{};
}

std::optional<Task<>> LeaguesLobbyGardenLoader::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation == LeaguesSystemTransformation::CloseLeagueScreen) {
        m_IsInLeagueScreen = false;
        if (m_PendingLeagueUpdate)
            LoadLeagueGarden();
    }
    return Task<>{};
}

void LeaguesLobbyGardenLoader::LoadLeagueGarden()
{
    m_Loader->SetVisible(true);
    // Leaving here keeps the pending mark and the old garden, with the loader already covering the
    // view.
    if (!m_Leagues->Started())
        return;
    m_PendingLeagueUpdate = false;
    m_GardenContainer.DestroyChildren();
    // A newer load supersedes one still waiting, so that only one garden stands.
    Load(++m_Request);
}

Task<> LeaguesLobbyGardenLoader::Load(int request)
{
    std::string path;
    while (path.empty()) {
        // Read on each pass, so a league type that changes during the wait is followed.
        const std::string league = m_Leagues->GetLeagueType();
        if (m_Gardens->IsGardenPrefabLoaded(league)) {
            path = m_Gardens->GetGardenPrefabPath(league);
            if (!path.empty())
                break;
        } else {
            m_Loader->Observe(league);
        }
        co_await Wait::Seconds(m_CheckInterval);
        if (request != m_Request)
            co_return;
    }
    const SceneObject garden = co_await InstantiateAsync(path, m_GardenContainer, &Object().GetContainer());
    // The request may have been replaced during instantiation. The late garden is destroyed and
    // the loader left visible for the newer load.
    if (request != m_Request) {
        garden.Destroy();
        co_return;
    }
    m_Loader->SetVisible(false);
}

// The first try.

void LeaguesFirstTryMultiplierView::OnStart()
{
    const float current = m_FirstTry->GetCurrentMultiplier();
    for (std::size_t i = 0; i < m_Multipliers.size() && i < m_Sprites.size(); ++i) {
        const float item = m_Multipliers[i];
        const float scale = std::max(std::abs(item), std::abs(current));
        // Compares with a relative tolerance: for 1.5 the allowed gap is about 0.0000015. When
        // both values are zero that gap is zero and the strict test fails, so the second test
        // accepts them.
        if (std::abs(item - current) < scale * 1e-6f
            || std::abs(item - current) < 8 * std::numeric_limits<float>::min()) {
            m_Image->SetSource(m_Sprites[i]);
            return;
        }
    }
}

// Prints the multiplier directly, whereas the image view changes its picture only for a value
// found in its list.
void LeaguesFirstTryTextMultiplierView::OnStart()
{
    m_Text->SetArgs(Format("{0:0}", m_FirstTry->GetCurrentMultiplier()));
    m_Text->UpdateView();
}

} // namespace Features::Leagues
