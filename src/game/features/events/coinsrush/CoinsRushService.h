/*
 * Declares the event's service and the path by which level events reach its rules. A launcher
 * joins a list of rule keys to one kind of level listener; CoinsRushApplicationEventsProcessor
 * keeps the listeners in order and calls them; the service owns the launchers and holds the state
 * that says whether the event is on offer. Listeners are registered by bare pointer, so their
 * owner has to keep them alive while they are joined.
 */
#pragma once

#include "game/features/events/coinsrush/CoinsRushRules.h"
#include "game/features/events/coinsrush/ICoinsRushService.h"
#include "game/features/events/gameeventsmanager/IGameEventsManagerService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::CoinsRush {

/// Something that the coins rush does at a moment of a level; lower priorities first.
class ICoinsRushProcessorListenerBase {
public:
    // Virtual for two reasons: the service destroys its launchers through this type, and
    // dynamic_cast in the events processor needs a polymorphic class.
    virtual ~ICoinsRushProcessorListenerBase() = default;

    virtual int Priority() const = 0;
};

// The base is inherited virtually because a launcher reaches it twice, through
// CoinsRushCommandLauncher and through its listener interface. With one shared base, the
// launcher's Priority() also serves the listener side, and the conversion to the base is
// unambiguous.
class ICoinsRushLevelStartedListener : public virtual ICoinsRushProcessorListenerBase {
public:
    virtual void LevelStarted() = 0;
};

class ICoinsRushLevelWonListener : public virtual ICoinsRushProcessorListenerBase {
public:
    virtual void LevelWon() = 0;
};

class ICoinsRushLevelInterruptedListener : public virtual ICoinsRushProcessorListenerBase {
public:
    virtual void LevelInterrupted() = 0;
};

/// Turns the levels' starts, wins and interruptions into calls of the listeners, in the order of their priorities and,
/// at equal priority, of their joining.
class CoinsRushApplicationEventsProcessor : public Owner {
public:
    explicit CoinsRushApplicationEventsProcessor(Levels::ILevelsService& levels) : m_Levels(levels) {}

    // Subscribes to the levels. Listeners may be added before or after it, since the lists are
    // read when an event arrives.
    void Init();
    // Sorts the object into the lists by the interfaces it implements; adding the same object
    // again has no effect. Ownership stays with the caller.
    void AddListener(ICoinsRushProcessorListenerBase& listener);
    // To be called before a joined listener is destroyed, as the lists would otherwise keep its
    // address.
    void RemoveListener(ICoinsRushProcessorListenerBase& listener);

private:
    // One template for all three lists, so the rules on duplicates and order cannot differ between
    // them.
    template <class Listener>
    static void Insert(std::vector<Listener*>& listeners, ICoinsRushProcessorListenerBase& listener);

    Levels::ILevelsService& m_Levels;
    // One object may stand in several of these lists, each sorted separately by ascending
    // priority.
    std::vector<ICoinsRushLevelStartedListener*> m_Started;
    std::vector<ICoinsRushLevelWonListener*> m_Won;
    std::vector<ICoinsRushLevelInterruptedListener*> m_Interrupted;
};

/// Runs rules at one moment of a level.
class CoinsRushCommandLauncher : public virtual ICoinsRushProcessorListenerBase {
public:
    // Takes the rules as keys rather than objects, so a launcher can be built without the rules
    // themselves being at hand.
    CoinsRushCommandLauncher(CoinsRushCleverCommandsProcessor& rules, int priority, std::vector<TypeKey> sequence)
        : m_CleverCommandsProcessor(rules), m_Priority(priority), m_Sequence(std::move(sequence))
    {
    }

    int Priority() const override { return m_Priority; }

protected:
    // Protected: a derived class calls it from the one listener method it implements, and that
    // choice alone decides the moment at which the rules run.
    void Launch();

private:
    CoinsRushCleverCommandsProcessor& m_CleverCommandsProcessor;
    int m_Priority;
    // Run from front to back and fixed at construction.
    std::vector<TypeKey> m_Sequence;
};

class CoinsRushStartLevelCommandLauncher final : public CoinsRushCommandLauncher,
                                                 public ICoinsRushLevelStartedListener {
public:
    CoinsRushStartLevelCommandLauncher(CoinsRushCleverCommandsProcessor& rules, int priority);
    void LevelStarted() override { Launch(); }
};

// Shares its moment with CoinsRushWinGameCommandLauncher. The two are separate so that their
// priorities, not their order of joining, decide which goes first.
class CoinsRushWinStepCommandLauncher final : public CoinsRushCommandLauncher, public ICoinsRushLevelWonListener {
public:
    CoinsRushWinStepCommandLauncher(CoinsRushCleverCommandsProcessor& rules, int priority);
    void LevelWon() override { Launch(); }
};

class CoinsRushWinGameCommandLauncher final : public CoinsRushCommandLauncher, public ICoinsRushLevelWonListener {
public:
    CoinsRushWinGameCommandLauncher(CoinsRushCleverCommandsProcessor& rules, int priority);
    void LevelWon() override { Launch(); }
};

// Reacts to an interrupted level; running out of game time takes another way, through the timers
// and the service.
class CoinsRushFailGameCommandLauncher final : public CoinsRushCommandLauncher,
                                               public ICoinsRushLevelInterruptedListener {
public:
    CoinsRushFailGameCommandLauncher(CoinsRushCleverCommandsProcessor& rules, int priority);
    void LevelInterrupted() override { Launch(); }
};

/// Takes its turns in the game events manager, restores a run at start and relays the timers' ends to the rules. It
/// decides only whether the event may be offered: every change of the run is a rule's.
class CoinsRushService final : public ICoinsRushService,
                               public GameEventsManager::IGameEventsManagerParticipant,
                               public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                               public Owner {
public:
    CoinsRushService(CoinsRushUserModel& model, CoinsRushApplicationEventsProcessor& levelEvents,
        CoinsRushCommandsProcessor& commands, CoinsRushConditionsProcessor& conditions,
        CoinsRushCleverCommandsProcessor& rules, CoinsRushTimersProvider& timers, CoinsRushGeneralDataProvider& general,
        CoinsRushOpponentsProvider& opponents, CoinsRushRewardsProvider& rewards,
        CoinsRushEventActionsProvider& actions, CoinsRushViewConfigProvider& viewConfig,
        CoinsRushSnapshotsProvider& snapshots, GameEventsManager::IGameEventsManagerService& eventsManager,
        Kestrel::Template::Conditions::IConditionsService& conditionsService,
        Kestrel::Template::Configs::IConfigService& configs,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    // Reports the flag alone, without checking the conditions again, so it may lag behind them
    // until the next call that changes the flag.
    bool IsAvailable() const override { return m_IsAvailable; }
    void Init() override;

    std::string EventId() const override;
    // Clears the flag without running a rule: the state of the run stays as it is, and a later
    // TryToMakeAvailable may offer the event again.
    void MakeUnavailable() override { m_IsAvailable = false; }
    // Answers whether this call made the event available, which is not the same as whether it is
    // available.
    bool TryToMakeAvailable() override;
    void StartEvent() override;

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    // Runs the named rules in the order given, for example Run<ContinueCycle, ResetCycle>().
    template <class... Rules>
    void Run();

    CoinsRushUserModel& m_Model;
    CoinsRushApplicationEventsProcessor& m_LevelEvents;
    CoinsRushCommandsProcessor& m_Commands;
    CoinsRushConditionsProcessor& m_Conditions;
    CoinsRushCleverCommandsProcessor& m_Rules;
    CoinsRushTimersProvider& m_Timers;
    CoinsRushGeneralDataProvider& m_General;
    CoinsRushOpponentsProvider& m_Opponents;
    CoinsRushRewardsProvider& m_Rewards;
    CoinsRushEventActionsProvider& m_Actions;
    CoinsRushViewConfigProvider& m_ViewConfig;
    CoinsRushSnapshotsProvider& m_Snapshots;
    GameEventsManager::IGameEventsManagerService& m_EventsManager;
    Kestrel::Template::Conditions::IConditionsService& m_ConditionsService;
    Kestrel::Template::Configs::IConfigService& m_Configs;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    /// None when "CoinsRush" is missing, damaged or lacks a part: the event then stays idle.
    std::optional<CoinsRushRemoteConfig> m_Config;
    // Kept in memory only and false at start. TryToMakeAvailable is the one place that sets it;
    // MakeUnavailable, a deactivation by the rules and Reinitialize clear it.
    bool m_IsAvailable = false;
    // Owns the launchers whose addresses m_LevelEvents holds. Each is allocated separately, so
    // those addresses stay valid when the vector grows.
    std::vector<std::unique_ptr<ICoinsRushProcessorListenerBase>> m_Launchers;
};

} // namespace Features::CoinsRush
