/*
 * Moves a timed, multi-step event run between its states, both during play and when a saved run is
 * picked up at launch. Small condition objects each answer one question about the stored model,
 * the live state or the clock, and small command objects each carry out one action. A rule pairs a
 * list of condition keys with a list of command keys and adds no logic of its own. Conditions and
 * commands work through a context whose model has to be given before they run. Because commands
 * save into the model that the stored conditions read, running one rule can change whether another
 * one passes.
 */
#include "game/features/events/coinsrush/CoinsRushRules.h"

namespace Features::CoinsRush {

using namespace CoinsRushCommandsInGame;
using namespace CoinsRushCommandsSetFromUserModel;

namespace {

// The conditions and commands here take the current time from this one place. It is local time, so
// the saved dates they compare it with have to be local too; a date saved in UTC would shift each
// cooldown and run end by the zone's offset.
DateTime Now()
{
    return Time::LocalNow();
}

// The states are turned into ints because they are tested as bit flags, and several can be set
// together. The crash rules, for instance, look for InGame and FailStep at once, and the cooldown
// rules for InCooldown together with FailGame or WinGame.
constexpr int None = Flags(EventState::None);
constexpr int ReadyToLaunch = Flags(EventState::ReadyToLaunch);
constexpr int InCooldown = Flags(EventState::InCooldown);
constexpr int InGame = Flags(EventState::InGame);
constexpr int WinStep = Flags(EventState::WinStep);
constexpr int FailStep = Flags(EventState::FailStep);
constexpr int WinGame = Flags(EventState::WinGame);
constexpr int FailGame = Flags(EventState::FailGame);
constexpr int LastChance = Flags(EventState::LastChance);

} // namespace

// Commands fetch the model through here before doing anything, even those that never use it, so
// none of them can run before Init. Conditions come here only when they read a stored value; those
// on the live state or the counts work without a model.
CoinsRushUserModel& CoinsRushRuleContext::Model() const
{
    // Stopping here keeps a rule from dereferencing a null model or from changing live values that
    // could then not be saved.
    if (!m_Model)
        throw InvalidOperationException("The coins rush's rules ran before its model was given");
    return *m_Model;
}

// Conditions. The stored model's are what the last save left; the live ones read the providers.

#define CONDITION(Name, ...) \
    bool Name::TryPass() \
    { \
        [[maybe_unused]] const auto& general = m_Context.General; \
        [[maybe_unused]] const auto& timers = m_Context.Timers; \
        return __VA_ARGS__; \
    }
// Goes back to the model at each use instead of keeping a copy, so a condition checked after a
// command sees what that command has just saved.
#define MODEL m_Context.Model()

// None is tested by equality, since it stands for the absence of the other flags, while those are
// bit tests that ignore whatever else is set. The time conditions come in complementary pairs, so
// that a boundary falls on one side only: at the exact end a run counts as over and a cooldown as
// finished. With a run ending at 12:00 and a fail cooldown of 30 minutes, 12:10 is still in
// cooldown (10 < 30), while 12:30 is not (30 >= 30).
CONDITION(CoinsRushAlwaysTrueCondition, true)
CONDITION(CoinsRushModelEventStateNoneCondition, MODEL.m_EventState == None)
CONDITION(CoinsRushModelEventStateReadyToLaunchCondition, HasAny(MODEL.m_EventState, ReadyToLaunch))
CONDITION(CoinsRushModelEventStateInGameCondition, HasAny(MODEL.m_EventState, InGame))
CONDITION(CoinsRushModelEventStateFailStepCondition, HasAny(MODEL.m_EventState, FailStep))
CONDITION(CoinsRushModelEventStateWinStepCondition, HasAny(MODEL.m_EventState, WinStep))
CONDITION(CoinsRushModelEventStateOnCooldownCondition, HasAny(MODEL.m_EventState, InCooldown))
CONDITION(CoinsRushModelEventStateFailGameCondition, HasAny(MODEL.m_EventState, FailGame))
CONDITION(CoinsRushModelEventStateWinGameCondition, HasAny(MODEL.m_EventState, WinGame))
CONDITION(CoinsRushModelEventStateDontHaveFailStepCondition, !HasAny(MODEL.m_EventState, FailStep))
CONDITION(CoinsRushModelEventStateDontHaveWinStepCondition, !HasAny(MODEL.m_EventState, WinStep))
CONDITION(CoinsRushModelNotInGameByTimeCondition, MODEL.m_GameEndDateTime - Now() <= TimeSpan())
CONDITION(CoinsRushModelInGameByTimeCondition, MODEL.m_GameEndDateTime - Now() > TimeSpan())
CONDITION(CoinsRushModelNotAtCooldownByTimeGameTimeEndedCondition,
    MODEL.m_GameEndDateTime - Now() <= TimeSpan() && Now() - MODEL.m_GameEndDateTime >= timers.FailCooldownDuration())
CONDITION(CoinsRushModelAtCooldownByTimeGameTimeEndedCondition,
    MODEL.m_GameEndDateTime - Now() <= TimeSpan() && Now() - MODEL.m_GameEndDateTime < timers.FailCooldownDuration())
CONDITION(CoinsRushModelNotAtCooldownByTimeAfterGameCrashedCondition,
    Now() - MODEL.m_LastLevelStartDateTime >= timers.FailCooldownDuration())
CONDITION(CoinsRushModelAtCooldownByTimeAfterGameCrashedCondition,
    Now() - MODEL.m_LastLevelStartDateTime < timers.FailCooldownDuration())
CONDITION(CoinsRushModelNotAtCooldownByTimeCondition, Now() >= MODEL.m_CooldownEndDateTime)
CONDITION(CoinsRushModelAtCooldownByTimeCondition, Now() < MODEL.m_CooldownEndDateTime)
CONDITION(CoinsRushModelNewCycleStartedCondition, timers.TodayEventResetDateTime() > MODEL.m_LastCycleStartDateTime)
CONDITION(CoinsRushModelNewCycleNotStartedCondition, timers.TodayEventResetDateTime() <= MODEL.m_LastCycleStartDateTime)
CONDITION(CoinsRushInEventStateReadyToLaunchCondition, HasAny(general.State(), ReadyToLaunch))
CONDITION(CoinsRushInEventStateInGameCondition, HasAny(general.State(), InGame))
CONDITION(CoinsRushInEventStateWinStepCondition, HasAny(general.State(), WinStep))
CONDITION(CoinsRushInEventStateFailStepCondition, HasAny(general.State(), FailStep))
CONDITION(CoinsRushInEventStateWinGameCondition, HasAny(general.State(), WinGame))
CONDITION(CoinsRushInEventStateOnCooldownCondition, HasAny(general.State(), InCooldown))
CONDITION(CoinsRushInEventStateFailGameCondition, HasAny(general.State(), FailGame))
CONDITION(CoinsRushInEventStateLastChanceCondition, HasAny(general.State(), LastChance))
// At least, not only equal: a run whose step went past the stages still wins.
CONDITION(CoinsRushIsCurrentStepEqualWinStep, general.CurrentStep() >= general.WinStep())
CONDITION(CoinsRushFailCountAchievedCondition, general.IsFailCountAchieved())
CONDITION(CoinsRushWinCountAchievedCondition, general.IsWinCountAchieved())
CONDITION(CoinsRushFailCountNotAchievedCondition, !general.IsFailCountAchieved())
CONDITION(CoinsRushWinCountNotAchievedCondition, !general.IsWinCountAchieved())
CONDITION(CoinsRushAliveOpponentsIdsIsActiveCondition, MODEL.m_AliveOpponentsIds && !MODEL.m_AliveOpponentsIds->empty())

#undef CONDITION

// Commands: each changes one value and, unless it only restores, saves it into the stored model at once.

#define COMMAND(Name, ...) \
    void Name::Execute() \
    { \
        [[maybe_unused]] auto& general = m_Context.General; \
        [[maybe_unused]] auto& opponents = m_Context.Opponents; \
        [[maybe_unused]] auto& timers = m_Context.Timers; \
        [[maybe_unused]] auto& model = m_Context.Model(); \
        __VA_ARGS__; \
    }

COMMAND(SetCurrentStepFromUserModel, general.SetCurrentStep(model.m_CurrentStep))
COMMAND(SetWinCountFromUserModel, general.SetWinCount(model.m_WinCount))
COMMAND(SetFailCountFromUserModel, general.SetFailCount(model.m_FailCount))
COMMAND(SetCurrentOpponentsFromUserModel, opponents.CurrentOpponents = model.m_CurrentOpponents)
COMMAND(SetPreviousOpponentsFromUserModel, opponents.PreviousOpponents = model.m_PreviousOpponents)
COMMAND(SetAliveOpponentsFromUserModel, opponents.AliveOpponents = model.m_AliveOpponents)
COMMAND(LaunchGameStartTimerFromLastGameStartDateTime,
    timers.LaunchGameStartTimer(model.m_GameEndDateTime - timers.GameDuration()))
// Its end is saved, as when the cooldown counts from a level's start, so that the next start does not end it at once.
COMMAND(CoinsRushCommandsSetFromUserModel::LaunchGameFailCooldownFromGameEndDateTime,
    timers.LaunchGameFailCooldown(model.m_GameEndDateTime), timers.SaveCooldownEndDateTime(model))
COMMAND(LaunchGameFailCooldownFromLastLevelStartDateTime, timers.LaunchGameFailCooldown(model.m_LastLevelStartDateTime),
    timers.SaveCooldownEndDateTime(model))
COMMAND(LaunchGameFailCooldownFromLastFailCooldownStartDateTime,
    timers.LaunchGameFailCooldown(model.m_CooldownEndDateTime - timers.FailCooldownDuration()))
COMMAND(LaunchGameWinCooldownFromLastWinCooldownStartDateTime,
    timers.LaunchGameWinCooldown(model.m_CooldownEndDateTime - timers.WinCooldownDuration()))

COMMAND(SaveLastLevelStartDateTime, model.m_LastLevelStartDateTime = Now(), model.Save())
// A run begun before today's reset does not count, but the count is saved either way.
COMMAND(IncreaseFailCount,
    if (model.m_GameEndDateTime - timers.GameDuration() > timers.TodayEventResetDateTime())
        general.SetFailCount(general.FailCount() + 1);
    general.SaveFailCount(model))
COMMAND(IncreaseWinCount, general.SetWinCount(general.WinCount() + 1), general.SaveWinCount(model))
COMMAND(ResetCycleFailCount, general.SetFailCount(0), general.SaveFailCount(model))
COMMAND(ResetCycleWinCount, general.SetWinCount(0), general.SaveWinCount(model))
COMMAND(ResetCurrentStep, general.SetCurrentStep(0), general.SaveCurrentStep(model))
COMMAND(MarkEventAsWinStep, general.MarkEventAsWinStep(), general.SaveEventState(model))
COMMAND(MarkEventAsFailStep, general.MarkEventAsFailStep(), general.SaveEventState(model))
COMMAND(MarkEventAsReadyToLaunch, general.MarkEventAsReadyToLaunch(), general.SaveEventState(model))
COMMAND(MarkEventAsFailGame, general.MarkEventAsFailGame(), general.SaveEventState(model))
COMMAND(MarkEventAsWinGame, general.MarkEventAsWinGame(), general.SaveEventState(model))
COMMAND(MarkEventAsInCooldown, general.MarkEventAsInCooldown(), general.SaveEventState(model))
COMMAND(MarkEventAsInGame, general.MarkEventAsInGame(), general.SaveEventState(model))
COMMAND(MarkEventAsLastChance, general.MarkEventAsLastChance(), general.SaveEventState(model))
COMMAND(IncreaseCurrentStep, general.SetCurrentStep(general.CurrentStep() + 1), general.SaveCurrentStep(model))
COMMAND(LaunchCycleTimer, timers.LaunchCycleTimer(), timers.SaveLastCycleStartDateTime(model))
COMMAND(LaunchGameStartTimerFromDateTimeNow, timers.LaunchGameStartTimer(Now()), timers.SaveGameEndDateTime(model))
COMMAND(CoinsRushCommandsInGame::LaunchGameFailCooldownFromGameEndDateTime,
    timers.LaunchGameFailCooldown(timers.GameEndDateTime()), timers.SaveCooldownEndDateTime(model))
COMMAND(
    LaunchGameFailCooldownFromNowDateTime, timers.LaunchGameFailCooldown(Now()), timers.SaveCooldownEndDateTime(model))
COMMAND(
    LaunchGameWinCooldownFromDateTimeNow, timers.LaunchGameWinCooldown(Now()), timers.SaveCooldownEndDateTime(model))
COMMAND(StopGameTimer, timers.StopGameTimer(), timers.SaveGameEndDateTime(model))
COMMAND(ResetCurrentOpponents, opponents.ResetCurrentOpponents(), opponents.SaveCurrentOpponents(model))
COMMAND(RecalculateCurrentOpponents, opponents.RecalculateCurrentOpponents(general.CurrentStep()),
    opponents.SaveCurrentOpponents(model))
COMMAND(UpdatePreviousOpponents, opponents.PreviousOpponents = opponents.CurrentOpponents,
    opponents.SavePreviousOpponents(model))
COMMAND(SaveAliveOpponents, opponents.SaveAliveOpponents(model))
COMMAND(ClearAliveOpponentsIds, opponents.AliveOpponentsIds.reset(), opponents.SaveAliveOpponentsIds(model))
// The player and the opponents left at the last level's start share the pot.
COMMAND(CollectReward,
    if (const auto count = m_Context.Snapshots.TryGetValue(CoinsRushSnapshotKind::CurrentOpponents))
        m_Context.Rewards.CollectReward(*count + 1))
COMMAND(CallDeclineEventAction, m_Context.Actions.DeclineEvent())
COMMAND(CallStartGameAction, m_Context.Actions.StartGame())
COMMAND(CallEndGameAction, m_Context.Actions.EndGame())
COMMAND(CallDeActivateEventAction, m_Context.Actions.DeactivateEvent())
COMMAND(MakeCurrentStepSnapshot, m_Context.Snapshots.MakeSnapshot(CoinsRushSnapshotKind::CurrentStep))
COMMAND(MakeEventStateSnapshot, m_Context.Snapshots.MakeSnapshot(CoinsRushSnapshotKind::EventState))
COMMAND(MakeCurrentOpponentsSnapshot, m_Context.Snapshots.MakeSnapshot(CoinsRushSnapshotKind::CurrentOpponents))
COMMAND(MakePreviousOpponentsSnapshot, m_Context.Snapshots.MakeSnapshot(CoinsRushSnapshotKind::PreviousOpponents))
COMMAND(MakeAliveOpponentsSnapshot, m_Context.Snapshots.MakeSnapshot(CoinsRushSnapshotKind::AliveOpponents))

#undef COMMAND
#undef MODEL

namespace {

// Picks the element type of the list from the parts themselves: ICondition if each part derives
// from it, otherwise ICommand. A condition slipped into a list of commands therefore does not
// compile, because its pointer cannot be converted to ICommand.
template <class... Parts,
    class Base = std::conditional_t<(std::is_base_of_v<Environment::ICondition, Parts> && ...), Environment::ICondition,
        Environment::ICommand>>
std::vector<std::shared_ptr<Base>> Build(CoinsRushRuleContext& context)
{
    // The pack expands in the order in which the types are written, and each object is constructed
    // with the same context, which is how they come to share the live values and the model.
    return {std::make_shared<Parts>(context)...};
}

} // namespace

// Builds one object for each command defined above. Two commands are called
// LaunchGameFailCooldownFromGameEndDateTime and both namespaces are in use, so they must stay
// qualified: one counts from the run end saved in the model, the other from the end the timers
// hold now. Within a command the comma-separated steps run from left to right, so a live value is
// changed before it is saved; swapping them would store the old one.
std::vector<std::shared_ptr<Environment::ICommand>> CoinsRushCommandsKeeper::GetCommands()
{
    return Build<SaveLastLevelStartDateTime, SetCurrentStepFromUserModel, SetWinCountFromUserModel,
        SetFailCountFromUserModel, SetCurrentOpponentsFromUserModel, SetPreviousOpponentsFromUserModel,
        SetAliveOpponentsFromUserModel, LaunchGameStartTimerFromLastGameStartDateTime,
        CoinsRushCommandsSetFromUserModel::LaunchGameFailCooldownFromGameEndDateTime,
        LaunchGameFailCooldownFromLastLevelStartDateTime, LaunchGameFailCooldownFromLastFailCooldownStartDateTime,
        LaunchGameWinCooldownFromLastWinCooldownStartDateTime, IncreaseFailCount, IncreaseWinCount, ResetCycleFailCount,
        ResetCycleWinCount, ResetCurrentStep, MarkEventAsWinStep, MarkEventAsFailStep, MarkEventAsReadyToLaunch,
        MarkEventAsFailGame, MarkEventAsWinGame, MarkEventAsInCooldown, MarkEventAsInGame, MarkEventAsLastChance,
        IncreaseCurrentStep, LaunchCycleTimer, LaunchGameStartTimerFromDateTimeNow,
        CoinsRushCommandsInGame::LaunchGameFailCooldownFromGameEndDateTime, LaunchGameFailCooldownFromNowDateTime,
        LaunchGameWinCooldownFromDateTimeNow, StopGameTimer, ResetCurrentOpponents, RecalculateCurrentOpponents,
        UpdatePreviousOpponents, SaveAliveOpponents, ClearAliveOpponentsIds, CollectReward, CallDeclineEventAction,
        CallStartGameAction, CallEndGameAction, CallDeActivateEventAction, MakeCurrentStepSnapshot,
        MakeEventStateSnapshot, MakeCurrentOpponentsSnapshot, MakePreviousOpponentsSnapshot,
        MakeAliveOpponentsSnapshot>(m_Context);
}

// A condition that a rule names by key has to be in this list as well, or this keeper does not
// hand it over. The order has no bearing on the outcome, as the conditions only read.
std::vector<std::shared_ptr<Environment::ICondition>> CoinsRushConditionsKeeper::GetConditions()
{
    return Build<CoinsRushAlwaysTrueCondition, CoinsRushModelEventStateNoneCondition,
        CoinsRushModelEventStateReadyToLaunchCondition, CoinsRushModelEventStateInGameCondition,
        CoinsRushModelEventStateFailStepCondition, CoinsRushModelEventStateWinStepCondition,
        CoinsRushModelEventStateOnCooldownCondition, CoinsRushModelEventStateFailGameCondition,
        CoinsRushModelEventStateWinGameCondition, CoinsRushModelEventStateDontHaveFailStepCondition,
        CoinsRushModelEventStateDontHaveWinStepCondition, CoinsRushModelNotInGameByTimeCondition,
        CoinsRushModelInGameByTimeCondition, CoinsRushModelNotAtCooldownByTimeGameTimeEndedCondition,
        CoinsRushModelAtCooldownByTimeGameTimeEndedCondition,
        CoinsRushModelNotAtCooldownByTimeAfterGameCrashedCondition,
        CoinsRushModelAtCooldownByTimeAfterGameCrashedCondition, CoinsRushModelNotAtCooldownByTimeCondition,
        CoinsRushModelAtCooldownByTimeCondition, CoinsRushModelNewCycleStartedCondition,
        CoinsRushModelNewCycleNotStartedCondition, CoinsRushInEventStateReadyToLaunchCondition,
        CoinsRushInEventStateInGameCondition, CoinsRushInEventStateWinStepCondition,
        CoinsRushInEventStateFailStepCondition, CoinsRushInEventStateWinGameCondition,
        CoinsRushInEventStateOnCooldownCondition, CoinsRushInEventStateFailGameCondition,
        CoinsRushInEventStateLastChanceCondition, CoinsRushIsCurrentStepEqualWinStep,
        CoinsRushFailCountAchievedCondition, CoinsRushWinCountAchievedCondition, CoinsRushFailCountNotAchievedCondition,
        CoinsRushWinCountNotAchievedCondition, CoinsRushAliveOpponentsIdsIsActiveCondition>(m_Context);
}

// Run this before any rule is executed: it is what gives the commands their model.
void CoinsRushCommandsProcessor::Init(CoinsRushUserModel& model)
{
    // The model goes in before the commands are handed over, so that none of them can be reached
    // while Model() would still throw.
    m_CommandsKeeper.Init(model);
    m_CommandsProcessor->AddCommands(m_CommandsKeeper);
}

// Has to run before CheckCondition can give a meaningful answer, and before the rules that test
// the stored model.
void CoinsRushConditionsProcessor::Init(CoinsRushUserModel& model)
{
    m_ConditionsKeeper.Init(model);
    m_ConditionsProcessor->AddConditions(m_ConditionsKeeper);
    // Set last, so that CheckCondition keeps answering false until both the model and the
    // conditions are in place.
    m_IsInit = true;
}

// Lets outside code ask about a condition through an enum value instead of the condition's type.
// False has three meanings here: the condition does not hold, Init has not run yet, or the value
// has no case in the switch. To expose another condition, add a case for it.
bool CoinsRushConditionsProcessor::CheckCondition(CoinsRushConditionType condition) const
{
    // Without this early exit, a question asked before Init would reach a processor that has not
    // been given its conditions.
    if (!m_IsInit)
        return false;
    switch (condition) {
    case CoinsRushConditionType::CoinsRushInEventStateWinGameCondition:
        return CheckCondition<CoinsRushInEventStateWinGameCondition>();
    }
    // Reached by enum values without a case above, which count as not fulfilled.
    return false;
}

// Joins the rules to the processors that the two Init methods above fill, so that the keys in a
// rule are looked up among those same conditions and commands.
void CoinsRushCleverCommandsProcessor::Init()
{
    m_CleverCommandsProcessor->Init(
        m_CommandsProcessor.CommandsProcessor(), m_ConditionsProcessor.ConditionsProcessor(), m_ConditionsKeeper);
}

// The rules.

CoinsRushCleverCommandsInGame::StartGameIfEventStateReadyToLaunch::StartGameIfEventStateReadyToLaunch()
    : CleverCommand(
          {KeyOf<CoinsRushInEventStateReadyToLaunchCondition>(), KeyOf<CoinsRushWinCountNotAchievedCondition>(),
              KeyOf<CoinsRushFailCountNotAchievedCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsInGame>(), KeyOf<CoinsRushCommandsInGame::ResetCurrentStep>(),
              KeyOf<CoinsRushCommandsInGame::ResetCurrentOpponents>(),
              KeyOf<CoinsRushCommandsInGame::UpdatePreviousOpponents>(),
              KeyOf<CoinsRushCommandsInGame::LaunchGameStartTimerFromDateTimeNow>(),
              KeyOf<CoinsRushCommandsInGame::CallStartGameAction>(),
              KeyOf<CoinsRushCommandsAnalytics::SendCoinsRushStartedAnalyticEvent>()})
{
}

// The level is marked as failed the moment it starts, and that state is saved at once. If the game
// dies during the level, the next launch finds InGame with FailStep and treats the run as lost;
// only a win replaces the mark. The order matters: the step goes up first because the new
// opponents are calculated from it, and the current opponents are copied to the previous ones
// before they are recalculated. Going from step 2 to 3, the previous opponents are those of step 2
// and the current ones those of step 3. The snapshots come last, to capture the finished values.
CoinsRushCleverCommandsInGame::StartLevelIfEventStateInGame::StartLevelIfEventStateInGame()
    : CleverCommand({KeyOf<CoinsRushInEventStateInGameCondition>()},
          {KeyOf<CoinsRushCommandsInGame::IncreaseCurrentStep>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsFailStep>(),
              KeyOf<CoinsRushCommandsInGame::UpdatePreviousOpponents>(),
              KeyOf<CoinsRushCommandsInGame::RecalculateCurrentOpponents>(),
              KeyOf<CoinsRushCommandsInGame::SaveLastLevelStartDateTime>(),
              KeyOf<CoinsRushCommandsInGame::MakeEventStateSnapshot>(),
              KeyOf<CoinsRushCommandsInGame::MakeCurrentStepSnapshot>(),
              KeyOf<CoinsRushCommandsInGame::MakePreviousOpponentsSnapshot>(),
              KeyOf<CoinsRushCommandsInGame::MakeCurrentOpponentsSnapshot>(),
              KeyOf<CoinsRushCommandsInGame::MakeAliveOpponentsSnapshot>()})
{
}

// Replaces the failure mark set at the level's start. Only the state and step snapshots are taken
// again; the opponents' snapshots stay as they were at that start, and CollectReward relies on
// this for its share.
CoinsRushCleverCommandsInGame::WinStepIfEventStateInGame::WinStepIfEventStateInGame()
    : CleverCommand({KeyOf<CoinsRushInEventStateInGameCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsWinStep>(),
              KeyOf<CoinsRushCommandsInGame::MakeEventStateSnapshot>(),
              KeyOf<CoinsRushCommandsInGame::MakeCurrentStepSnapshot>()})
{
}

// The step is raised when a level starts, not when it is won. With a win step of 7, the seventh
// level already gives 7 >= 7 while it is being played, so this rule belongs after the level's
// result is known. WinGame is marked before InCooldown because ContinueWinGameCooldown needs to
// find both flags after a restart. The analytics event goes out between the two, while the state
// is still that of a won game and the timer has not been stopped.
CoinsRushCleverCommandsInGame::WinGameIfCurrentStepEqualWinStep::WinGameIfCurrentStepEqualWinStep()
    : CleverCommand({KeyOf<CoinsRushInEventStateInGameCondition>(), KeyOf<CoinsRushIsCurrentStepEqualWinStep>()},
          {KeyOf<CoinsRushCommandsInGame::IncreaseWinCount>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsWinGame>(),
              KeyOf<CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent>(),
              KeyOf<CoinsRushCommandsInGame::StopGameTimer>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsInCooldown>(),
              KeyOf<CoinsRushCommandsInGame::LaunchGameWinCooldownFromDateTimeNow>(),
              KeyOf<CoinsRushCommandsInGame::CallEndGameAction>()})
{
}

// Works on the live count, so it has to be checked after IncreaseWinCount has run; before that,
// the win that reaches the limit is not yet included. It changes no state itself and leaves that
// to the action.
CoinsRushCleverCommandsInGame::DeActivatedEventByWinCountReached::DeActivatedEventByWinCountReached()
    : CleverCommand(
          {KeyOf<CoinsRushWinCountAchievedCondition>()}, {KeyOf<CoinsRushCommandsInGame::CallDeActivateEventAction>()})
{
}

// Covers a level that was left or lost while the game kept running; a crash is handled at launch
// by the rules on the stored model. IncreaseFailCount must come before StopGameTimer: it works out
// the run's start from the saved end, and stopping the timer writes that field again. The cooldown
// counts from now, because the player is present at the moment of failure.
CoinsRushCleverCommandsInGame::FailGameAfterLevelInterrupted::FailGameAfterLevelInterrupted()
    : CleverCommand({KeyOf<CoinsRushInEventStateInGameCondition>(), KeyOf<CoinsRushInEventStateFailStepCondition>()},
          {KeyOf<CoinsRushCommandsInGame::IncreaseFailCount>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsFailGame>(),
              KeyOf<CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent>(),
              KeyOf<CoinsRushCommandsInGame::StopGameTimer>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsInCooldown>(),
              KeyOf<CoinsRushCommandsInGame::LaunchGameFailCooldownFromNowDateTime>(),
              KeyOf<CoinsRushCommandsInGame::CallEndGameAction>()})
{
}

// The counterpart for losses, to be checked once IncreaseFailCount has run. That command may leave
// the count unchanged for a run begun before today's reset, and then this rule does not pass on
// account of that run.
CoinsRushCleverCommandsInGame::DeActivatedEventByFailCountReached::DeActivatedEventByFailCountReached()
    : CleverCommand(
          {KeyOf<CoinsRushFailCountAchievedCondition>()}, {KeyOf<CoinsRushCommandsInGame::CallDeActivateEventAction>()})
{
}

// Counts no failure and starts no cooldown; the run is only moved to the LastChance state, so its
// outcome is still left to other rules.
CoinsRushCleverCommandsInGame::GoToLastChanceAfterOnGameEndedInvoked::GoToLastChanceAfterOnGameEndedInvoked()
    : CleverCommand(
          {KeyOf<CoinsRushInEventStateInGameCondition>()}, {KeyOf<CoinsRushCommandsInGame::MarkEventAsLastChance>()})
{
}

// Tests only the live state and not the clock, so it relies on being run when the cooldown timer
// has finished. MakeGameAvailableAfterCooldown is the launch version, which does compare the saved
// end with the current time.
CoinsRushCleverCommandsInGame::CooldownEnded::CooldownEnded()
    : CleverCommand({KeyOf<CoinsRushInEventStateOnCooldownCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsReadyToLaunch>()})
{
}

// The rule and the command it runs share a name, so the key has to be qualified with the command's
// namespace; unqualified, the name would mean this rule. The condition that is always true makes
// the rule unconditional.
CoinsRushCleverCommandsInGame::SaveAliveOpponents::SaveAliveOpponents()
    : CleverCommand({KeyOf<CoinsRushAlwaysTrueCondition>()}, {KeyOf<CoinsRushCommandsInGame::SaveAliveOpponents>()})
{
}

// The rule itself never refuses, but its command pays nothing when there is no snapshot of the
// current opponents. With 4 opponents in the snapshot, the reward is collected for 5 sharers, the
// player being the fifth. Nothing here marks the reward as taken, so running the rule again calls
// the collection again.
CoinsRushCleverCommandsInGame::CollectReward::CollectReward()
    : CleverCommand({KeyOf<CoinsRushAlwaysTrueCondition>()}, {KeyOf<CoinsRushCommandsInGame::CollectReward>()})
{
}

// Passes the refusal on to the action and saves nothing in the model, so the run's state and both
// counts stay as they are.
CoinsRushCleverCommandsInGame::DeclineEvent::DeclineEvent()
    : CleverCommand({KeyOf<CoinsRushAlwaysTrueCondition>()}, {KeyOf<CoinsRushCommandsInGame::CallDeclineEventAction>()})
{
}

// Restores both counts for a launch within the same cycle. This has to happen before a launch rule
// that counts a failure, because IncreaseFailCount adds to the live value and saves the result: a
// stored 2 becomes 3, but if the live count were still 0, the 2 would be overwritten with 1.
CoinsRushCleverCommandsSetupLaunch::ContinueCycle::ContinueCycle()
    : CleverCommand({KeyOf<CoinsRushModelNewCycleNotStartedCondition>()},
          {KeyOf<CoinsRushCommandsSetFromUserModel::SetFailCountFromUserModel>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetWinCountFromUserModel>(),
              KeyOf<CoinsRushCommandsInGame::LaunchCycleTimer>()})
{
}

// Passes when today's reset is later than the last saved cycle start. With a reset at 08:00, a
// cycle saved yesterday at 20:00 is replaced, while one saved today at 09:00 goes on; equal times
// also count as the same cycle. Both counts are zeroed and saved. A run left over from before the
// reset does not spoil the new cycle, since IncreaseFailCount skips runs that did not start after
// it.
CoinsRushCleverCommandsSetupLaunch::ResetCycle::ResetCycle()
    : CleverCommand({KeyOf<CoinsRushModelNewCycleStartedCondition>()},
          {KeyOf<CoinsRushCommandsInGame::ResetCycleWinCount>(), KeyOf<CoinsRushCommandsInGame::ResetCycleFailCount>(),
              KeyOf<CoinsRushCommandsInGame::LaunchCycleTimer>()})
{
}

// Looks only at whether the stored ids are present and not empty, whatever the event state is, and
// puts the event back to ready. Clearing the ids belongs to the same rule: if they stayed in the
// model, it would pass again at the next launch and throw away a run in progress.
CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableBecauseNotValidVersion::MakeGameAvailableBecauseNotValidVersion()
    : CleverCommand({KeyOf<CoinsRushAliveOpponentsIdsIsActiveCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsReadyToLaunch>(),
              KeyOf<CoinsRushCommandsInGame::ClearAliveOpponentsIds>()})
{
}

// The stored state is not live until something marks it, so this brings the same state over to the
// live side. It is also harmless after another rule has just saved ReadyToLaunch, as it marks the
// same state once more.
CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableIfEventStateReadyToLaunch::
    MakeGameAvailableIfEventStateReadyToLaunch()
    : CleverCommand({KeyOf<CoinsRushModelEventStateReadyToLaunchCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsReadyToLaunch>()})
{
}

// For a launch long after a crash in a level. The cooldown is measured from the level's start, the
// last moment known for certain, and has already run out, so none is started. The failure still
// counts, and FailGame is marked just long enough for the analytics event to be sent in that state
// before ReadyToLaunch follows. FailGameAfterGameCrashedInLevel takes the case where the cooldown
// is still running.
CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableAfterGameCrashedInLevel::MakeGameAvailableAfterGameCrashedInLevel()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateInGameCondition>(), KeyOf<CoinsRushModelEventStateFailStepCondition>(),
              KeyOf<CoinsRushModelNotAtCooldownByTimeAfterGameCrashedCondition>()},
          {KeyOf<CoinsRushCommandsInGame::IncreaseFailCount>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsFailGame>(),
              KeyOf<CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent>(),
              KeyOf<CoinsRushCommandsInGame::MarkEventAsReadyToLaunch>()})
{
}

// One rule serves both kinds of cooldown, because won and lost runs save their end in the same
// field. It is the opposite of the two cooldown rules below: at the exact end this one passes and
// they do not.
CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableAfterCooldown::MakeGameAvailableAfterCooldown()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateOnCooldownCondition>(), KeyOf<CoinsRushModelNotAtCooldownByTimeCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsReadyToLaunch>()})
{
}

// For a run whose time ran out between levels, with the cooldown counted from that end over as
// well. A run ending at 12:00 with a 30 minute cooldown comes here from 12:30 on; before that,
// FailGameBecauseGameTimeEnded applies. The absence of FailStep separates this from a crash within
// a level. The opponents are restored before the analytics event, so that the live values belong
// to the run being reported.
CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableAfterGameTimeOut::MakeGameAvailableAfterGameTimeOut()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateInGameCondition>(), KeyOf<CoinsRushModelEventStateDontHaveFailStepCondition>(),
              KeyOf<CoinsRushModelNotInGameByTimeCondition>(),
              KeyOf<CoinsRushModelNotAtCooldownByTimeGameTimeEndedCondition>()},
          {KeyOf<CoinsRushCommandsInGame::IncreaseFailCount>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsFailGame>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetPreviousOpponentsFromUserModel>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetCurrentOpponentsFromUserModel>(),
              KeyOf<CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent>(),
              KeyOf<CoinsRushCommandsInGame::MarkEventAsReadyToLaunch>()})
{
}

// For a model in which no state has been marked yet, such as a player's first launch. Without it
// no other state rule would pass, and the event could not get to ReadyToLaunch.
CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableIfEventStateNone::MakeGameAvailableIfEventStateNone()
    : CleverCommand({KeyOf<CoinsRushModelEventStateNoneCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsReadyToLaunch>()})
{
}

// Resumes a run that has time left and was not interrupted within a level. The model holds only
// the run's end, so the start is worked out by subtracting the duration: an end at 13:00 and a
// duration of 60 minutes give 12:00. Starting the timer from there keeps the original end;
// starting it from now would grant a full new run at each launch. The counts are not restored
// here, as that is the cycle rules' task.
CoinsRushCleverCommandsSetupLaunch::ContinueGame::ContinueGame()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateInGameCondition>(), KeyOf<CoinsRushModelEventStateDontHaveFailStepCondition>(),
              KeyOf<CoinsRushModelInGameByTimeCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsInGame>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetCurrentStepFromUserModel>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetPreviousOpponentsFromUserModel>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetCurrentOpponentsFromUserModel>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetAliveOpponentsFromUserModel>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::LaunchGameStartTimerFromLastGameStartDateTime>()})
{
}

// Marks WinGame and then InCooldown, in the same order as when the run was won, so that the saved
// state passes this rule again after another restart. The cooldown's start is its saved end minus
// the win duration, which is why won and lost runs need separate rules: the fail duration would
// give a different start.
CoinsRushCleverCommandsSetupLaunch::ContinueWinGameCooldown::ContinueWinGameCooldown()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateOnCooldownCondition>(), KeyOf<CoinsRushModelEventStateWinGameCondition>(),
              KeyOf<CoinsRushModelAtCooldownByTimeCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsWinGame>(),
              KeyOf<CoinsRushCommandsInGame::MarkEventAsInCooldown>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::LaunchGameWinCooldownFromLastWinCooldownStartDateTime>()})
{
}

// The same for a lost run, with the fail duration. If the saved end is 12:30 and the duration 30
// minutes, the timer is started as of 12:00, so a launch at 12:20 leaves 10 minutes. The end is
// not saved again, since it does not change.
CoinsRushCleverCommandsSetupLaunch::ContinueFailGameCooldown::ContinueFailGameCooldown()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateOnCooldownCondition>(), KeyOf<CoinsRushModelEventStateFailGameCondition>(),
              KeyOf<CoinsRushModelAtCooldownByTimeCondition>()},
          {KeyOf<CoinsRushCommandsInGame::MarkEventAsFailGame>(),
              KeyOf<CoinsRushCommandsInGame::MarkEventAsInCooldown>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::LaunchGameFailCooldownFromLastFailCooldownStartDateTime>()})
{
}

// For a launch soon after the run's time ran out between levels. The cooldown counts from the
// run's end, so the time spent away is deducted: with an end at 12:00, a 30 minute cooldown and a
// launch at 12:10, 20 minutes remain. The failure is counted here once, because the state saved
// afterwards is no longer a plain running game and later launches go to the cooldown rules.
CoinsRushCleverCommandsSetupLaunch::FailGameBecauseGameTimeEnded::FailGameBecauseGameTimeEnded()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateInGameCondition>(), KeyOf<CoinsRushModelEventStateDontHaveFailStepCondition>(),
              KeyOf<CoinsRushModelNotInGameByTimeCondition>(),
              KeyOf<CoinsRushModelAtCooldownByTimeGameTimeEndedCondition>()},
          {KeyOf<CoinsRushCommandsInGame::IncreaseFailCount>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsFailGame>(),
              KeyOf<CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent>(),
              KeyOf<CoinsRushCommandsInGame::MarkEventAsInCooldown>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::LaunchGameFailCooldownFromGameEndDateTime>(),
              KeyOf<CoinsRushCommandsInGame::CallEndGameAction>()})
{
}

// For a launch soon after a crash in a level. The cooldown counts from the saved start of that
// level, as the moment of the crash is not known. A level begun at 15:00 with a 30 minute cooldown
// and a launch at 15:05 leaves 25 minutes. The opponents are restored before the analytics event
// and the end action, which would otherwise meet live values that do not belong to the lost run.
CoinsRushCleverCommandsSetupLaunch::FailGameAfterGameCrashedInLevel::FailGameAfterGameCrashedInLevel()
    : CleverCommand(
          {KeyOf<CoinsRushModelEventStateInGameCondition>(), KeyOf<CoinsRushModelEventStateFailStepCondition>(),
              KeyOf<CoinsRushModelAtCooldownByTimeAfterGameCrashedCondition>()},
          {KeyOf<CoinsRushCommandsInGame::IncreaseFailCount>(), KeyOf<CoinsRushCommandsInGame::MarkEventAsFailGame>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetPreviousOpponentsFromUserModel>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::SetCurrentOpponentsFromUserModel>(),
              KeyOf<CoinsRushCommandsAnalytics::SendCoinsRushCompletedAnalyticEvent>(),
              KeyOf<CoinsRushCommandsInGame::MarkEventAsInCooldown>(),
              KeyOf<CoinsRushCommandsSetFromUserModel::LaunchGameFailCooldownFromLastLevelStartDateTime>(),
              KeyOf<CoinsRushCommandsInGame::CallEndGameAction>()})
{
}

// A new rule takes effect only once it is added here. The rules need no context, unlike the
// conditions and commands, because they hold nothing but keys.
std::vector<std::shared_ptr<Environment::ICleverCommand>> CoinsRushCleverCommandsKeeper::GetCommands()
{
    // The cycle rules stand first, as the launch rules that count a failure need the win and fail
    // counts in place. The rules that continue a cooldown stand before those that begin one from a
    // failed run; the other way round, a cooldown just saved could match a continue rule as well
    // and be launched twice.
    return {
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::ResetCycle>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::ContinueCycle>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableAfterGameTimeOut>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableAfterCooldown>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableAfterGameCrashedInLevel>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableIfEventStateNone>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableIfEventStateReadyToLaunch>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::ContinueGame>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::ContinueFailGameCooldown>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::ContinueWinGameCooldown>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::FailGameBecauseGameTimeEnded>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::FailGameAfterGameCrashedInLevel>(),
        std::make_shared<CoinsRushCleverCommandsInGame::StartGameIfEventStateReadyToLaunch>(),
        std::make_shared<CoinsRushCleverCommandsInGame::StartLevelIfEventStateInGame>(),
        std::make_shared<CoinsRushCleverCommandsInGame::WinStepIfEventStateInGame>(),
        std::make_shared<CoinsRushCleverCommandsInGame::FailGameAfterLevelInterrupted>(),
        std::make_shared<CoinsRushCleverCommandsInGame::GoToLastChanceAfterOnGameEndedInvoked>(),
        std::make_shared<CoinsRushCleverCommandsInGame::WinGameIfCurrentStepEqualWinStep>(),
        std::make_shared<CoinsRushCleverCommandsInGame::CooldownEnded>(),
        std::make_shared<CoinsRushCleverCommandsInGame::SaveAliveOpponents>(),
        std::make_shared<CoinsRushCleverCommandsInGame::CollectReward>(),
        std::make_shared<CoinsRushCleverCommandsInGame::DeclineEvent>(),
        std::make_shared<CoinsRushCleverCommandsInGame::DeActivatedEventByFailCountReached>(),
        std::make_shared<CoinsRushCleverCommandsInGame::DeActivatedEventByWinCountReached>(),
        std::make_shared<CoinsRushCleverCommandsSetupLaunch::MakeGameAvailableBecauseNotValidVersion>(),
    };
}
} // namespace Features::CoinsRush
