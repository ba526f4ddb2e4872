/*
 * Gives the coins rush's views the values to draw, preferring a snapshot the viewer has not seen
 * yet to the live value. A view can thus replay the last change, mark it as seen and then get the
 * live state from the same getters. What has been seen is tracked by kind of value and by viewer
 * id, so one view's marks do not use up another's replay. Player actions go the other way, as
 * commands to the rules.
 */
#include "game/features/events/coinsrush/CoinsRushPresenters.h"

#include "engine/device/Preferences.h"

namespace Features::CoinsRush {

using Kind = CoinsRushSnapshotKind;

bool CoinsRushDisplayDataPresenterBase::IsUnseen(Kind kind, std::string_view viewer) const
{
    return SnapshotsProvider.IsNeverSeenNextValueByNextId(kind, std::string(viewer));
}

// Empty both when the viewer has seen the value and when there is no snapshot; in either case
// callers fall back to the live value.
std::optional<int> CoinsRushDisplayDataPresenterBase::SnapshotFirst(Kind kind, std::string_view viewer) const
{
    return IsUnseen(kind, viewer) ? SnapshotsProvider.TryGetValue(kind) : std::nullopt;
}

// Const for the presenter itself; what changes is the provider it refers to.
void CoinsRushDisplayDataPresenterBase::Mark(Kind kind, std::string_view viewer) const
{
    SnapshotsProvider.MarkAsAlreadySeenThisValue(kind, std::string(viewer));
}

CoinsRushFace CoinsRushFaces::User() const
{
    return {m_Profile.GetAvatarData().Avatar, m_Profile.GetThemeColor()};
}

CoinsRushFace CoinsRushFaces::Opponent(int avatarId, int themeId) const
{
    return {m_Profile.GetAvatarDataById(avatarId).Avatar, m_Profile.GetThemeColorById(themeId)};
}

// The catalogue's counts bound the draws, so its last ids are never drawn, as stored opponents expect.
int CoinsRushFaces::RandomAvatarId() const
{
    return Profile::DrawAvatarId(m_Profile);
}

int CoinsRushFaces::RandomThemeId() const
{
    return Profile::DrawThemeId(m_Profile);
}

CoinsRushIconViewPresenter::CoinsRushIconViewPresenter(CoinsRushGeneralDataProvider& general,
    CoinsRushSnapshotsProvider& snapshots, CoinsRushConditionsProcessor& conditions,
    CoinsRushCleverCommandsProcessor& rules)
    : CoinsRushDisplayDataPresenterBase(general, snapshots, conditions, rules)
{
    // The provider's events are passed on, so that the view has to know only its presenter.
    general.OnEventStateChanged.Subscribe(this, [this] { OnEventStateChanged.SafeInvoke(); });
    general.OnEventStepChanged.Subscribe(this, [this] { OnEventStepChanged.SafeInvoke(); });
}

bool CoinsRushMainViewPresenter::IsCanShowCoinsRushProgressView() const
{
    // A run that was just won or lost still counts, so its outcome can be shown. The mask is 4 +
    // 32 + 64 = 100: a state of 20 (InGame and FailStep) matches by the 4, a state of 2
    // (InCooldown) does not.
    constexpr int run = Flags(EventState::InGame) | Flags(EventState::WinGame) | Flags(EventState::FailGame);
    // An unseen snapshot decides alone, even when its answer is no; the live conditions are asked
    // only without one.
    if (const auto state = SnapshotFirst(Kind::EventState, ViewerId))
        return HasAny(*state, run);
    return Live<CoinsRushInEventStateInGameCondition>() || Live<CoinsRushInEventStateWinGameCondition>()
        || Live<CoinsRushInEventStateFailGameCondition>();
}

CoinsRushProgressViewPresenter::CoinsRushProgressViewPresenter(CoinsRushOpponentsProvider& opponents,
    CoinsRushGeneralDataProvider& general, CoinsRushSnapshotsProvider& snapshots,
    CoinsRushConditionsProcessor& conditions, CoinsRushCleverCommandsProcessor& rules, IProfileSystem& profile,
    ICoinsRushSystem& system)
    : CoinsRushDisplayDataPresenterBase(general, snapshots, conditions, rules),
      m_OpponentsProvider(opponents),
      m_Faces(profile),
      m_CoinsRushSystem(system)
{
    general.OnEventStateChanged.Subscribe(this, [this] { OnEventStateChanged.SafeInvoke(); });
}

// The condition and the flag must name the same state, here and in the two methods below, as one
// describes the live state and the other the snapshot.
bool CoinsRushProgressViewPresenter::IsEventStateInGame() const
{
    return StateFirst<CoinsRushInEventStateInGameCondition>(Flags(EventState::InGame), ViewerId);
}

bool CoinsRushProgressViewPresenter::IsEventStateWinStep() const
{
    return StateFirst<CoinsRushInEventStateWinStepCondition>(Flags(EventState::WinStep), ViewerId);
}

bool CoinsRushProgressViewPresenter::IsEventStateFailStep() const
{
    return StateFirst<CoinsRushInEventStateFailStepCondition>(Flags(EventState::FailStep), ViewerId);
}

int CoinsRushProgressViewPresenter::GetCurrentStep() const
{
    return SnapshotFirst(Kind::CurrentStep, ViewerId).value_or(GeneralDataProvider.CurrentStep());
}

// The player is not among the opponents, so one is added to the snapshot and to the live count
// alike: 4 opponents show as 5 players.
int CoinsRushProgressViewPresenter::GetCurrentPlayersCount() const
{
    return SnapshotFirst(Kind::CurrentOpponents, ViewerId).value_or(m_OpponentsProvider.CurrentOpponents) + 1;
}

int CoinsRushProgressViewPresenter::GetPreviousPlayersCount() const
{
    return SnapshotFirst(Kind::PreviousOpponents, ViewerId).value_or(m_OpponentsProvider.PreviousOpponents) + 1;
}

// Hands out the shared list itself, not a copy, so removing an opponent from it is seen by whoever
// else holds it. The list may be null.
CoinsRushOpponents CoinsRushProgressViewPresenter::GetAliveOpponents() const
{
    if (IsUnseen(Kind::AliveOpponents, ViewerId)) {
        if (auto list = SnapshotsProvider.TryGetAliveOpponents())
            return *list;
    }
    return m_OpponentsProvider.AliveOpponents;
}

// Keeps the ids and their order as given. Looks are drawn separately for each id with no check for
// repeats, so two opponents may look the same.
CoinsRushOpponents CoinsRushProgressViewPresenter::CreateOpponents(const std::vector<int>& ids) const
{
    auto opponents = std::make_shared<std::vector<CoinsRushOpponentModel>>();
    for (const int id : ids) {
        const int avatar = m_Faces.RandomAvatarId();
        opponents->push_back({.OpponentsId = id, .AvatarId = avatar, .ThemeId = m_Faces.RandomThemeId()});
    }
    return opponents;
}

// The command is given no list, so the provider has to hold the new one before it runs.
void CoinsRushProgressViewPresenter::SaveAliveOpponents(CoinsRushOpponents opponents)
{
    m_OpponentsProvider.AliveOpponents = std::move(opponents);
    CleverCommandsProcessor.ExecuteCommand<CoinsRushCleverCommandsInGame::SaveAliveOpponents>();
}

void CoinsRushProgressViewPresenter::SetCanShowTutor()
{
    // Step 0 means that no level of the run has been started. An unseen snapshot of the step
    // decides here before the live one.
    if (GetCurrentStep() == 0)
        m_CoinsRushSystem.SetIsCanShowTutorial(true);
}

void CoinsRushProgressViewPresenter::MarkAllSnapshotValueAsSeen() const
{
    for (const Kind kind : {Kind::EventState, Kind::CurrentStep, Kind::CurrentOpponents, Kind::AliveOpponents})
        Mark(kind, ViewerId);
}

CoinsRushSystemDisplayDataPresenter::CoinsRushSystemDisplayDataPresenter(CoinsRushViewConfigProvider& viewConfig,
    CoinsRushGeneralDataProvider& general, CoinsRushSnapshotsProvider& snapshots,
    CoinsRushConditionsProcessor& conditions, CoinsRushCleverCommandsProcessor& rules)
    : CoinsRushDisplayDataPresenterBase(general, snapshots, conditions, rules), m_ViewConfigProvider(viewConfig)
{
    general.OnEventStateChanged.Subscribe(this, [this] { OnEventStateChanged.SafeInvoke(); });
}

// Asks in the name of the progress view, so it stays true until the state is marked as seen for
// that view.
bool CoinsRushSystemDisplayDataPresenter::IsHaveUnreplayedChange() const
{
    return IsUnseen(Kind::EventState, CoinsRushProgressViewPresenter::ViewerId);
}

bool CoinsRushSystemDisplayDataPresenter::IsCanBeDisplayedByDisplayPlace(const std::string& displayPlace) const
{
    const auto places = m_ViewConfigProvider.AutomaticDisplayPlaces();
    // No list allows every place, while an empty list allows none.
    return !places || std::ranges::find(*places, displayPlace) != places->end();
}

// Besides collecting, this marks the run's values as seen for the main and the progress view, so
// that neither replays the finished run afterwards. The marks follow the command, so they also
// cover a snapshot it might take. SaveTogether gets all of it as one unit.
void CoinsRushWellDoneViewPresenter::CollectRewards()
{
    Preferences::SaveTogether([this] {
        CleverCommandsProcessor.ExecuteCommand<CoinsRushCleverCommandsInGame::CollectReward>();
        Mark(Kind::EventState, CoinsRushMainViewPresenter::ViewerId);
        for (const Kind kind : {Kind::EventState, Kind::CurrentStep, Kind::CurrentOpponents, Kind::AliveOpponents})
            Mark(kind, CoinsRushProgressViewPresenter::ViewerId);
    });
}

// Opponents only: unlike the progress view's count, the player is not added.
int CoinsRushWellDoneViewPresenter::GetCurrentOpponentsCount() const
{
    return SnapshotFirst(Kind::CurrentOpponents, ViewerId).value_or(m_OpponentsProvider.CurrentOpponents);
}

CoinsRushOpponents CoinsRushWellDoneViewPresenter::GetOpponentsWinners() const
{
    if (IsUnseen(Kind::AliveOpponents, ViewerId)) {
        if (auto list = SnapshotsProvider.TryGetAliveOpponents())
            return *list;
    }
    // Without an unseen snapshot the result is a new empty list, not the live one, so changing it
    // touches nothing shared.
    return std::make_shared<std::vector<CoinsRushOpponentModel>>();
}

// Covers the two kinds this presenter reads under its own id; the marks for the other views are
// made in CollectRewards.
void CoinsRushWellDoneViewPresenter::MarkAllSnapshotValueAsSeen() const
{
    Mark(Kind::CurrentOpponents, ViewerId);
    Mark(Kind::AliveOpponents, ViewerId);
}

} // namespace Features::CoinsRush
