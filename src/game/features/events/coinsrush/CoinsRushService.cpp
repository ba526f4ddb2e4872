/*
 * Connects the event's rules to the game. Level events go through
 * CoinsRushApplicationEventsProcessor to launchers, which run their rules in order; timer ends run
 * rules directly; and the signals of the actions provider are passed on to the game events
 * manager. Init reads the config and wires all this, and without a usable config the remaining
 * entry points do little or nothing. TryToMakeAvailable decides whether the event is offered,
 * StartEvent runs the recovery rules, and Reinitialize clears the live state while keeping the
 * wiring.
 */
#include "game/features/events/coinsrush/CoinsRushService.h"

#include "game/features/events/coinsrush/CoinsRushConstants.h"

namespace Features::CoinsRush {

using namespace CoinsRushCleverCommandsInGame;
using namespace CoinsRushCleverCommandsSetupLaunch;

void CoinsRushApplicationEventsProcessor::Init()
{
    m_Levels.OnLevelStarted.Subscribe(this, [this](const auto&) {
        // Walks a copy, because a listener may add or remove listeners while it is called, which
        // would invalidate iterators into the member. A listener removed during the walk is still
        // called from the copy, so it must stay alive until the walk ends.
        for (auto* listener : std::vector(m_Started))
            listener->LevelStarted();
    });
    m_Levels.OnWinLevel.Subscribe(this, [this](const auto&) {
        for (auto* listener : std::vector(m_Won))
            listener->LevelWon();
    });
    m_Levels.OnLevelInterrupted.Subscribe(this, [this] {
        for (auto* listener : std::vector(m_Interrupted))
            listener->LevelInterrupted();
    });
}

// Adds the listener to one list if it implements that list's interface and is not in it yet. The
// list stays sorted by priority.
template <class Listener>
void CoinsRushApplicationEventsProcessor::Insert(
    std::vector<Listener*>& listeners, ICoinsRushProcessorListenerBase& base)
{
    // A cast across the hierarchy from the virtual base, which static_cast cannot do. It gives
    // null when the object does not implement this kind of listener.
    auto* listener = dynamic_cast<Listener*>(&base);
    if (!listener || std::ranges::find(listeners, listener) != listeners.end())
        return;
    // Finds the first entry with a strictly greater priority, so equals keep their order of
    // joining. With priorities 0 and 1 in the list, a new 0 goes between them; a new 1 finds no
    // greater one and goes to the end. Priority is read at insertion, so a later change would not
    // move the entry.
    const auto after = std::ranges::find_if(
        listeners, [&](const Listener* other) { return other->Priority() > listener->Priority(); });
    listeners.insert(after, listener);
}

void CoinsRushApplicationEventsProcessor::AddListener(ICoinsRushProcessorListenerBase& listener)
{
    // Offered to all three lists; an object that implements two of the interfaces joins both.
    Insert(m_Started, listener);
    Insert(m_Won, listener);
    Insert(m_Interrupted, listener);
}

void CoinsRushApplicationEventsProcessor::RemoveListener(ICoinsRushProcessorListenerBase& listener)
{
    // For a list the object does not belong to, the cast gives null. Insert lets no null in, so
    // such an erase removes nothing.
    std::erase(m_Started, dynamic_cast<ICoinsRushLevelStartedListener*>(&listener));
    std::erase(m_Won, dynamic_cast<ICoinsRushLevelWonListener*>(&listener));
    std::erase(m_Interrupted, dynamic_cast<ICoinsRushLevelInterruptedListener*>(&listener));
}

void CoinsRushCommandLauncher::Launch()
{
    // One after another, so a later rule meets the state that the earlier ones saved. This is why
    // a launcher's list puts the rule that ends the game before the one that deactivates the
    // event.
    for (const TypeKey& rule : m_Sequence)
        m_CleverCommandsProcessor.ExecuteCommand(rule);
}

CoinsRushStartLevelCommandLauncher::CoinsRushStartLevelCommandLauncher(
    CoinsRushCleverCommandsProcessor& rules, int priority)
    : CoinsRushCommandLauncher(rules, priority, {KeyOf<StartLevelIfEventStateInGame>()})
{
}

CoinsRushWinStepCommandLauncher::CoinsRushWinStepCommandLauncher(CoinsRushCleverCommandsProcessor& rules, int priority)
    : CoinsRushCommandLauncher(rules, priority, {KeyOf<WinStepIfEventStateInGame>()})
{
}

CoinsRushWinGameCommandLauncher::CoinsRushWinGameCommandLauncher(CoinsRushCleverCommandsProcessor& rules, int priority)
    : CoinsRushCommandLauncher(
          rules, priority, {KeyOf<WinGameIfCurrentStepEqualWinStep>(), KeyOf<DeActivatedEventByWinCountReached>()})
{
}

CoinsRushFailGameCommandLauncher::CoinsRushFailGameCommandLauncher(
    CoinsRushCleverCommandsProcessor& rules, int priority)
    : CoinsRushCommandLauncher(
          rules, priority, {KeyOf<FailGameAfterLevelInterrupted>(), KeyOf<DeActivatedEventByFailCountReached>()})
{
}

CoinsRushService::CoinsRushService(CoinsRushUserModel& model, CoinsRushApplicationEventsProcessor& levelEvents,
    CoinsRushCommandsProcessor& commands, CoinsRushConditionsProcessor& conditions,
    CoinsRushCleverCommandsProcessor& rules, CoinsRushTimersProvider& timers, CoinsRushGeneralDataProvider& general,
    CoinsRushOpponentsProvider& opponents, CoinsRushRewardsProvider& rewards, CoinsRushEventActionsProvider& actions,
    CoinsRushViewConfigProvider& viewConfig, CoinsRushSnapshotsProvider& snapshots,
    GameEventsManager::IGameEventsManagerService& eventsManager,
    Kestrel::Template::Conditions::IConditionsService& conditionsService,
    Kestrel::Template::Configs::IConfigService& configs,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Model(model),
      m_LevelEvents(levelEvents),
      m_Commands(commands),
      m_Conditions(conditions),
      m_Rules(rules),
      m_Timers(timers),
      m_General(general),
      m_Opponents(opponents),
      m_Rewards(rewards),
      m_Actions(actions),
      m_ViewConfig(viewConfig),
      m_Snapshots(snapshots),
      m_EventsManager(eventsManager),
      m_ConditionsService(conditionsService),
      m_Configs(configs),
      m_Reinitialization(reinitialization)
{
}

// The fold over the comma operator runs the rules strictly from left to right, so the order of the
// template arguments is the order of execution.
template <class... Rules>
void CoinsRushService::Run()
{
    (m_Rules.ExecuteCommand<Rules>(), ...);
}

void CoinsRushService::Init()
{
    // Read once, for the life of the game. A record that lacks a part it needs leaves the event idle: no provider,
    // timer or level rule is fed with it.
    auto config = m_Configs.GetDataOrDefault<CoinsRushRemoteConfig>(CoinsRushConstants::RemoteConfigKey);
    if (config.IsUsable())
        m_Config = std::move(config);

    m_Commands.Init(m_Model);
    m_Conditions.Init(m_Model);
    m_Rules.Init();
    m_Snapshots.Init(m_Model);
    // Joined before the early return, so that Reinitialize still resets the snapshots when there
    // is no config.
    m_Reinitialization.AddParticipant(*this);
    if (!m_Config)
        return;

    // The providers receive the config before the timers' events are subscribed and the launchers
    // join, so a rule set off by either finds them filled.
    m_LevelEvents.Init();
    m_Timers.Init(*m_Config);
    m_General.Init(*m_Config);
    m_Opponents.Init(*m_Config);
    m_Rewards.Init(*m_Config);
    m_ViewConfig.Init(*m_Config);
    m_EventsManager.RegisterParticipant(*this);

    m_Timers.OnGameEnded.Subscribe(this, [this] { Run<GoToLastChanceAfterOnGameEndedInvoked>(); });
    m_Timers.OnCooldownEnded.Subscribe(this, [this] { Run<CooldownEnded>(); });
    m_Actions.OnEventDeclined.Subscribe(this, [this] { m_EventsManager.DeclineEvent(EventId()); });
    m_Actions.OnGameStarted.Subscribe(this, [this] { m_EventsManager.StartGame(EventId()); });
    m_Actions.OnGameEnded.Subscribe(this, [this] { m_EventsManager.EndGame(EventId()); });
    m_Actions.OnEventDeactivated.Subscribe(this, [this] {
        // Cleared first, so that if the manager calls back during MakeEventUnavailable,
        // IsAvailable() is already false.
        m_IsAvailable = false;
        m_EventsManager.MakeEventUnavailable(EventId());
    });

    // Both launchers react to a won level, and their priorities fix the order: 0 counts the step,
    // then 1 compares the current step with the winning one. With the two swapped, the comparison
    // would come before the step was handled.
    m_Launchers.push_back(std::make_unique<CoinsRushWinStepCommandLauncher>(m_Rules, 0));
    m_Launchers.push_back(std::make_unique<CoinsRushWinGameCommandLauncher>(m_Rules, 1));
    m_Launchers.push_back(std::make_unique<CoinsRushFailGameCommandLauncher>(m_Rules, 0));
    m_Launchers.push_back(std::make_unique<CoinsRushStartLevelCommandLauncher>(m_Rules, 0));
    for (const auto& launcher : m_Launchers)
        m_LevelEvents.AddListener(*launcher);
}

std::string CoinsRushService::EventId() const
{
    return m_Config ? m_Config->EventId.value_or("") : "";
}

// Returns true only when the event changes from unavailable to available. If the conditions hold
// and neither count is reached, the first call returns true and a second returns false, although
// IsAvailable() is still true.
bool CoinsRushService::TryToMakeAvailable()
{
    if (!m_Config)
        return false;
    // Must precede the check below: these rules deal with the cycle, and the fail and win counts
    // should be read after they have run.
    Run<ContinueCycle, ResetCycle>();
    const bool available = !m_IsAvailable && m_ConditionsService.IsAnyConditionMet(m_Config->Conditions)
        && !m_General.IsFailCountAchieved() && !m_General.IsWinCountAchieved();
    if (available)
        m_IsAvailable = true;
    return available;
}

void CoinsRushService::StartEvent()
{
    if (!m_Config)
        return;
    // The whole list is run each time; a rule applies or not by its own conditions. Order matters,
    // since a state set by one rule can satisfy or block a later one. The deactivation by fail
    // count comes last, after the two rules that may fail the game.
    Run<MakeGameAvailableBecauseNotValidVersion, MakeGameAvailableIfEventStateReadyToLaunch,
        MakeGameAvailableAfterGameCrashedInLevel, MakeGameAvailableAfterCooldown, MakeGameAvailableAfterGameTimeOut,
        MakeGameAvailableIfEventStateNone, ContinueGame, ContinueWinGameCooldown, ContinueFailGameCooldown,
        FailGameBecauseGameTimeEnded, FailGameAfterGameCrashedInLevel, DeActivatedEventByFailCountReached>();
}

Task<> CoinsRushService::Reinitialize(ReinitializationProgress)
{
    m_IsAvailable = false;
    if (m_Config) {
        // The timers are stopped before any provider is reset, so that no running timer can end
        // and set off a rule on half-reset data.
        m_Timers.StopCycleTimer();
        m_Timers.StopGameTimer();
        m_Timers.StopCooldownTimer();
        // Reuses the config read in Init rather than fetching it again. Subscriptions, launchers
        // and the registration with the manager also stay as they are.
        m_Timers.ResetAndUpdateConfig(*m_Config);
        m_General.ResetAndUpdateConfig(*m_Config);
        m_Opponents.ResetAndUpdateConfig(*m_Config);
        m_Rewards.ResetAndUpdateConfig(*m_Config);
        m_ViewConfig.ResetAndUpdateConfig(*m_Config);
    }
    m_Snapshots.Reset();
    return {};
}

} // namespace Features::CoinsRush
