/*
 * Declares the parts by which a run of the event is checked and changed. Conditions answer through
 * TryPass, commands act through Execute, and rules derive from CleverCommand; the C++ type of a
 * part serves as its key. Keepers produce the lists of parts, and processors wrap the registries
 * that find a part by TypeKey. The event's conditions and run commands share their state through
 * CoinsRushRuleContext, whose model arrives by the keepers' Init, so that must happen before a
 * part asks for the model. The service initialises commands, then conditions, then rules, and from
 * then on sets off rules rather than single commands.
 */
#pragma once

#include "game/features/common/commandsenvironment/CommandsEnvironment.h"
#include "game/features/events/coinsrush/CoinsRushProviders.h"
#include "game/features/events/coinsrush/ICoinsRushConditionsProcessor.h"

/// The coins rush's whole behaviour: its conditions, its commands and the rules made of them. Everything is addressed
/// by its class; the rules change the run only through the commands, and the commands save each change at once.
namespace Features::CoinsRush {

namespace Environment = CommandsEnvironment;
using Environment::KeyOf;
using Environment::TypeKey;

/// What the conditions and commands act on: the providers, and the stored model once the service has it.
class CoinsRushRuleContext {
public:
    // Stores references and leaves the model unset, so the context and the parts built on it can
    // exist before the stored model is handed over.
    CoinsRushRuleContext(CoinsRushGeneralDataProvider& general, CoinsRushOpponentsProvider& opponents,
        CoinsRushTimersProvider& timers, CoinsRushRewardsProvider& rewards, CoinsRushEventActionsProvider& actions,
        CoinsRushSnapshotsProvider& snapshots)
        : General(general),
          Opponents(opponents),
          Timers(timers),
          Rewards(rewards),
          Actions(actions),
          Snapshots(snapshots)
    {
    }

    // Needs an earlier SetModel. The method is const but returns a mutable model: a const context
    // does not protect the stored data from change.
    CoinsRushUserModel& Model() const;
    // Keeps the address, not a copy, so the model must outlive the context, and changes made
    // through Model() land in the caller's own object. Calling it again with the same model
    // changes nothing.
    void SetModel(CoinsRushUserModel& model) { m_Model = &model; }

    // The providers are borrowed, not owned: whoever builds the context must keep all six alive
    // for as long as a condition or command may run.
    CoinsRushGeneralDataProvider& General;
    CoinsRushOpponentsProvider& Opponents;
    CoinsRushTimersProvider& Timers;
    CoinsRushRewardsProvider& Rewards;
    CoinsRushEventActionsProvider& Actions;
    CoinsRushSnapshotsProvider& Snapshots;

private:
    // Null until a keeper's Init calls SetModel.
    CoinsRushUserModel* m_Model = nullptr;
};

// Base of the conditions. The generated classes inherit this constructor through `using
// Base::Base`, so each of them can be built from the context alone.
class CoinsRushCondition : public Environment::ICondition {
public:
    explicit CoinsRushCondition(CoinsRushRuleContext& context) : m_Context(context) {}

protected:
    // A reference to the context rather than to the model: a condition built before SetModel still
    // reaches the model that is set later.
    CoinsRushRuleContext& m_Context;
};

// Base of the commands that work on the run. It mirrors CoinsRushCondition, but what derives from
// it may write to the providers and the model, while a condition is there to answer.
class CoinsRushCommand : public Environment::ICommand {
public:
    explicit CoinsRushCommand(CoinsRushRuleContext& context) : m_Context(context) {}

protected:
    // Shared with the other parts built on the same context, so a value one command changes in a
    // provider is what the next part reads.
    CoinsRushRuleContext& m_Context;
};

// clang-format off
#define COINS_RUSH_RULE_PART(Name, Base) \
    class Name final : public Base { \
    public: \
        using Base::Base; \
        PART_OPERATION override; \
    };
// clang-format on

#define PART_OPERATION bool TryPass()

// PART_OPERATION is expanded where the outer macro is used, not where it is written. Here each
// line therefore declares a class with `bool TryPass() override`; after the redefinition further
// down, the same macro declares `void Execute() override`. A condition has to stay above that
// switch. A new line gives only the declaration: TryPass still needs its body, and the class must
// be among those GetConditions returns to be found by its key.
COINS_RUSH_RULE_PART(CoinsRushAlwaysTrueCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateNoneCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateReadyToLaunchCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateInGameCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateFailStepCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateWinStepCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateOnCooldownCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateFailGameCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateWinGameCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateDontHaveFailStepCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelEventStateDontHaveWinStepCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelNotInGameByTimeCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelInGameByTimeCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelNotAtCooldownByTimeGameTimeEndedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelAtCooldownByTimeGameTimeEndedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelNotAtCooldownByTimeAfterGameCrashedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelAtCooldownByTimeAfterGameCrashedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelNotAtCooldownByTimeCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelAtCooldownByTimeCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelNewCycleStartedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushModelNewCycleNotStartedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateReadyToLaunchCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateInGameCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateWinStepCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateFailStepCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateWinGameCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateOnCooldownCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateFailGameCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushInEventStateLastChanceCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushIsCurrentStepEqualWinStep, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushFailCountAchievedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushWinCountAchievedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushFailCountNotAchievedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushWinCountNotAchievedCondition, CoinsRushCondition)
COINS_RUSH_RULE_PART(CoinsRushAliveOpponentsIdsIsActiveCondition, CoinsRushCondition)
#undef PART_OPERATION
#define PART_OPERATION void Execute()

/// Restore live values from the stored model at start-up.
namespace CoinsRushCommandsSetFromUserModel {
// The namespace is part of the type and so of the key. LaunchGameFailCooldownFromGameEndDateTime
// exists both here and in CoinsRushCommandsInGame: two classes with two keys, each needing its own
// body and registration. A rule that names the wrong namespace still compiles but runs the other
// command.
COINS_RUSH_RULE_PART(SetCurrentStepFromUserModel, CoinsRushCommand)
COINS_RUSH_RULE_PART(SetWinCountFromUserModel, CoinsRushCommand)
COINS_RUSH_RULE_PART(SetFailCountFromUserModel, CoinsRushCommand)
COINS_RUSH_RULE_PART(SetCurrentOpponentsFromUserModel, CoinsRushCommand)
COINS_RUSH_RULE_PART(SetPreviousOpponentsFromUserModel, CoinsRushCommand)
COINS_RUSH_RULE_PART(SetAliveOpponentsFromUserModel, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameStartTimerFromLastGameStartDateTime, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameFailCooldownFromGameEndDateTime, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameFailCooldownFromLastLevelStartDateTime, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameFailCooldownFromLastFailCooldownStartDateTime, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameWinCooldownFromLastWinCooldownStartDateTime, CoinsRushCommand)
} // namespace CoinsRushCommandsSetFromUserModel

/// Used while the event runs.
namespace CoinsRushCommandsInGame {
// The order of this list has no effect on a run, since commands are looked up by type. What runs,
// and in which sequence, is settled by whoever passes the keys.
COINS_RUSH_RULE_PART(SaveLastLevelStartDateTime, CoinsRushCommand)
COINS_RUSH_RULE_PART(IncreaseFailCount, CoinsRushCommand)
COINS_RUSH_RULE_PART(IncreaseWinCount, CoinsRushCommand)
COINS_RUSH_RULE_PART(ResetCycleFailCount, CoinsRushCommand)
COINS_RUSH_RULE_PART(ResetCycleWinCount, CoinsRushCommand)
COINS_RUSH_RULE_PART(ResetCurrentStep, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsWinStep, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsFailStep, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsReadyToLaunch, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsFailGame, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsWinGame, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsInCooldown, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsInGame, CoinsRushCommand)
COINS_RUSH_RULE_PART(MarkEventAsLastChance, CoinsRushCommand)
COINS_RUSH_RULE_PART(IncreaseCurrentStep, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchCycleTimer, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameStartTimerFromDateTimeNow, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameFailCooldownFromGameEndDateTime, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameFailCooldownFromNowDateTime, CoinsRushCommand)
COINS_RUSH_RULE_PART(LaunchGameWinCooldownFromDateTimeNow, CoinsRushCommand)
COINS_RUSH_RULE_PART(StopGameTimer, CoinsRushCommand)
COINS_RUSH_RULE_PART(ResetCurrentOpponents, CoinsRushCommand)
COINS_RUSH_RULE_PART(RecalculateCurrentOpponents, CoinsRushCommand)
COINS_RUSH_RULE_PART(UpdatePreviousOpponents, CoinsRushCommand)
COINS_RUSH_RULE_PART(SaveAliveOpponents, CoinsRushCommand)
COINS_RUSH_RULE_PART(ClearAliveOpponentsIds, CoinsRushCommand)
COINS_RUSH_RULE_PART(CollectReward, CoinsRushCommand)
COINS_RUSH_RULE_PART(CallDeclineEventAction, CoinsRushCommand)
COINS_RUSH_RULE_PART(CallStartGameAction, CoinsRushCommand)
COINS_RUSH_RULE_PART(CallEndGameAction, CoinsRushCommand)
COINS_RUSH_RULE_PART(CallDeActivateEventAction, CoinsRushCommand)
COINS_RUSH_RULE_PART(MakeCurrentStepSnapshot, CoinsRushCommand)
COINS_RUSH_RULE_PART(MakeEventStateSnapshot, CoinsRushCommand)
COINS_RUSH_RULE_PART(MakeCurrentOpponentsSnapshot, CoinsRushCommand)
COINS_RUSH_RULE_PART(MakePreviousOpponentsSnapshot, CoinsRushCommand)
COINS_RUSH_RULE_PART(MakeAliveOpponentsSnapshot, CoinsRushCommand)
} // namespace CoinsRushCommandsInGame

#undef PART_OPERATION
#undef COINS_RUSH_RULE_PART

// A forward declaration is enough because the classes below hold just a reference, which keeps the
// analytics' headers out of everything that includes the rules.
class CoinsRushAnalyticsDataModelsProvider;

/// The two reports, registered by the analytics' own start-up command.
namespace CoinsRushCommandsAnalytics {

// Derives from ICommand directly, not from CoinsRushCommand: a report is built from the analytics'
// provider and gets no context, hence no direct way to the model through its base.
class AnalyticsBase : public Environment::ICommand {
public:
    explicit AnalyticsBase(CoinsRushAnalyticsDataModelsProvider& provider) : AnalyticsDataModelsProvider(provider) {}

protected:
    // Borrowed; it must outlive the registry entry of the report, since Execute may come long
    // after construction.
    CoinsRushAnalyticsDataModelsProvider& AnalyticsDataModelsProvider;
};

// Carries no data of its own. Whatever Execute reports has to be obtained at that moment, so its
// place in a sequence of commands decides which state it sees.
class SendCoinsRushStartedAnalyticEvent final : public AnalyticsBase {
public:
    using AnalyticsBase::AnalyticsBase;
    void Execute() override;
};

class SendCoinsRushCompletedAnalyticEvent final : public AnalyticsBase {
public:
    using AnalyticsBase::AnalyticsBase;
    void Execute() override;
};

} // namespace CoinsRushCommandsAnalytics

// A rule declares nothing but a constructor without parameters; how it runs is inherited from
// CleverCommand. As it receives neither context nor processor, it has to name its conditions and
// commands by key instead of holding them.
#define COINS_RUSH_RULE(Name) \
    class Name final : public Environment::CleverCommand { \
    public: \
        Name(); \
    };

/// The rules of a run while the app runs.
namespace CoinsRushCleverCommandsInGame {
// The service sets off part of these: the level launchers run the level, win and fail rules, and
// the timers' ends run GoToLastChanceAfterOnGameEndedInvoked and CooldownEnded. SaveAliveOpponents
// and CollectReward are also names of commands in CoinsRushCommandsInGame; they are different
// types with different keys, so code that opens both namespaces must qualify them.
COINS_RUSH_RULE(StartGameIfEventStateReadyToLaunch)
COINS_RUSH_RULE(StartLevelIfEventStateInGame)
COINS_RUSH_RULE(WinStepIfEventStateInGame)
COINS_RUSH_RULE(WinGameIfCurrentStepEqualWinStep)
COINS_RUSH_RULE(DeActivatedEventByWinCountReached)
COINS_RUSH_RULE(FailGameAfterLevelInterrupted)
COINS_RUSH_RULE(DeActivatedEventByFailCountReached)
COINS_RUSH_RULE(GoToLastChanceAfterOnGameEndedInvoked)
COINS_RUSH_RULE(CooldownEnded)
COINS_RUSH_RULE(SaveAliveOpponents)
COINS_RUSH_RULE(CollectReward)
COINS_RUSH_RULE(DeclineEvent)
} // namespace CoinsRushCleverCommandsInGame

/// The daily cycle, and the recovery of a run at start.
namespace CoinsRushCleverCommandsSetupLaunch {
// ContinueCycle and ResetCycle run each time the service is asked to make the event available; the
// others run in one fixed sequence in StartEvent. A new recovery rule must be added to that
// sequence as well, or nothing there will set it off.
COINS_RUSH_RULE(ContinueCycle)
COINS_RUSH_RULE(ResetCycle)
COINS_RUSH_RULE(MakeGameAvailableBecauseNotValidVersion)
COINS_RUSH_RULE(MakeGameAvailableIfEventStateReadyToLaunch)
COINS_RUSH_RULE(MakeGameAvailableAfterGameCrashedInLevel)
COINS_RUSH_RULE(MakeGameAvailableAfterCooldown)
COINS_RUSH_RULE(MakeGameAvailableAfterGameTimeOut)
COINS_RUSH_RULE(MakeGameAvailableIfEventStateNone)
COINS_RUSH_RULE(ContinueGame)
COINS_RUSH_RULE(ContinueWinGameCooldown)
COINS_RUSH_RULE(ContinueFailGameCooldown)
COINS_RUSH_RULE(FailGameBecauseGameTimeEnded)
COINS_RUSH_RULE(FailGameAfterGameCrashedInLevel)
} // namespace CoinsRushCleverCommandsSetupLaunch

#undef COINS_RUSH_RULE

// Source of the run's commands for a registry. It owns no state besides the reference to the
// context that its commands are built on.
class CoinsRushCommandsKeeper final : public Environment::ICommandsKeeper {
public:
    explicit CoinsRushCommandsKeeper(CoinsRushRuleContext& context) : m_Context(context) {}

    // Only points the context at the model and creates no command. The conditions' keeper does the
    // same, so with a shared context the second call merely repeats the first.
    void Init(CoinsRushUserModel& model) { m_Context.SetModel(model); }
    // The commands come back as shared pointers, so a registry can keep them alive independently
    // of the keeper.
    std::vector<std::shared_ptr<Environment::ICommand>> GetCommands() override;

private:
    CoinsRushRuleContext& m_Context;
};

// Counterpart of the commands' keeper. It has its own Init so that conditions can be set up
// without relying on the commands having been set up first.
class CoinsRushConditionsKeeper final : public Environment::IConditionsKeeper {
public:
    explicit CoinsRushConditionsKeeper(CoinsRushRuleContext& context) : m_Context(context) {}

    void Init(CoinsRushUserModel& model) { m_Context.SetModel(model); }
    std::vector<std::shared_ptr<Environment::ICondition>> GetConditions() override;

private:
    CoinsRushRuleContext& m_Context;
};

// Needs no context and no Init, because the rules have parameterless constructors and reach the
// model through the parts they name.
class CoinsRushCleverCommandsKeeper final : public Environment::ICleverCommandsKeeper {
public:
    std::vector<std::shared_ptr<Environment::ICleverCommand>> GetCommands() override;
};

/// The coins rush's own registry of commands; the analytics add theirs.
class CoinsRushCommandsProcessor {
public:
    // The pointer must not be null: the methods below dereference it without a test.
    CoinsRushCommandsProcessor(
        std::shared_ptr<Environment::ICommandsProcessor> commandsProcessor, CoinsRushCommandsKeeper& commandsKeeper)
        : m_CommandsProcessor(std::move(commandsProcessor)), m_CommandsKeeper(commandsKeeper)
    {
    }

    Environment::ICommandsProcessor& CommandsProcessor() const { return *m_CommandsProcessor; }
    // Called by the service before the conditions' and the rules' Init.
    void Init(CoinsRushUserModel& model);
    void AddCommands(Environment::ICommandsKeeper& commandsKeeper) { m_CommandsProcessor->AddCommands(commandsKeeper); }
    void ExecuteCommands(TypeKey commandType) { m_CommandsProcessor->ExecuteCommands(commandType); }

private:
    std::shared_ptr<Environment::ICommandsProcessor> m_CommandsProcessor;
    CoinsRushCommandsKeeper& m_CommandsKeeper;
};

// Answers condition checks both by type, for code that knows the classes, and by
// CoinsRushConditionType, for callers that know only the interface.
class CoinsRushConditionsProcessor final : public ICoinsRushConditionsProcessor {
public:
    CoinsRushConditionsProcessor(std::shared_ptr<Environment::IConditionsProcessor> conditionsProcessor,
        CoinsRushConditionsKeeper& conditionsKeeper)
        : m_ConditionsProcessor(std::move(conditionsProcessor)), m_ConditionsKeeper(conditionsKeeper)
    {
    }

    Environment::IConditionsProcessor& ConditionsProcessor() const { return *m_ConditionsProcessor; }
    void Init(CoinsRushUserModel& model);
    // Goes straight to the registry without looking at m_IsInit. The promise of a plain false
    // before Init belongs to the enum overload alone.
    bool CheckCondition(TypeKey conditionType) const { return m_ConditionsProcessor->CheckCondition(conditionType); }
    // Spares the caller the key: CheckCondition<CoinsRushAlwaysTrueCondition>() calls the overload
    // above with KeyOf<CoinsRushAlwaysTrueCondition>(). A misspelt condition fails to compile
    // instead of failing at run time.
    template <class T>
    bool CheckCondition() const
    {
        return CheckCondition(KeyOf<T>());
    }
    /// False until `Init`.
    bool CheckCondition(CoinsRushConditionType condition) const override;

private:
    std::shared_ptr<Environment::IConditionsProcessor> m_ConditionsProcessor;
    CoinsRushConditionsKeeper& m_ConditionsKeeper;
    bool m_IsInit = false;
};

// Entry point for running a rule. It is built with the two other processors because a rule needs
// both conditions to test and commands to run.
class CoinsRushCleverCommandsProcessor {
public:
    CoinsRushCleverCommandsProcessor(std::shared_ptr<Environment::ICleverCommandsProcessor> cleverCommandsProcessor,
        CoinsRushCommandsProcessor& commandsProcessor, CoinsRushConditionsProcessor& conditionsProcessor,
        CoinsRushCleverCommandsKeeper& keeper)
        : m_CleverCommandsProcessor(std::move(cleverCommandsProcessor)),
          m_CommandsProcessor(commandsProcessor),
          m_ConditionsProcessor(conditionsProcessor),
          m_ConditionsKeeper(keeper)
    {
    }

    // The service calls this third, once the commands and the conditions have been through their
    // own Init.
    void Init();
    // Returns nothing, so a caller cannot tell from the call whether the rule's conditions passed.
    // Code that needs to know must check the resulting state.
    void ExecuteCommand(TypeKey commandType) { m_CleverCommandsProcessor->ExecuteCommand(commandType); }
    template <class T>
    void ExecuteCommand()
    {
        ExecuteCommand(KeyOf<T>());
    }

private:
    std::shared_ptr<Environment::ICleverCommandsProcessor> m_CleverCommandsProcessor;
    CoinsRushCommandsProcessor& m_CommandsProcessor;
    CoinsRushConditionsProcessor& m_ConditionsProcessor;
    // Holds the keeper of the clever commands; its type, not its name, tells what it supplies.
    CoinsRushCleverCommandsKeeper& m_ConditionsKeeper;
};

} // namespace Features::CoinsRush
