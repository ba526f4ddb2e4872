#pragma once

#include "kestrel/template/tutorial/TutorialContent.h"

namespace Kestrel::Template::Features::Tutorial {

enum class TutorialStageTriggerReaction { NoReaction, Finished, Failed };
enum class TutorialLaunchResult { Ignored, Launched, Skipped };

struct TutorialStageTriggerProcessorResult {
    TutorialStageTriggerReaction Reaction = TutorialStageTriggerReaction::NoReaction;
    int SelectedRoute = 0;
};

struct TutorialStageFinishResult {
    TutorialStageTriggerReaction TriggerReaction = TutorialStageTriggerReaction::NoReaction;
    /// In the order they finished; empty unless the reaction is Finished.
    TutorialStages FinishedStages = {};
};

class ITutorialLaunchData {
public:
    virtual ~ITutorialLaunchData() = default;
};

class ITutorialStageFinishProcessor {
public:
    virtual ~ITutorialStageFinishProcessor() = default;

    /// NoReaction passes the trigger on to the next processor.
    virtual TutorialStageTriggerProcessorResult ProcessFinishTrigger(const ITutorialLevel& level,
        const ITutorialLevelStage& stage, const ITutorialStageFinishCondition& condition,
        const ITutorialStageFinishTrigger& trigger) = 0;
};

class ITutorialLaunchProcessor {
public:
    virtual ~ITutorialLaunchProcessor() = default;

    /// Ignored asks the next processor; Skipped ends the whole request.
    virtual TutorialLaunchResult CheckLaunchData(
        const ITutorialLevel& level, const ITutorialLaunchData* launchData, const std::string& activeLevelId) = 0;
};

class ITutorialActiveLevelProvider {
public:
    virtual ~ITutorialActiveLevelProvider() = default;

    /// Describes where the player is now.
    virtual std::string GetActiveLevelId() = 0;
};

class ITutorialServiceLevelComparer {
public:
    virtual ~ITutorialServiceLevelComparer() = default;

    virtual bool IsLevelsMatched(const std::string& gameLevelId, const std::string& tutorialActivationLevel) = 0;
};

class ITutorialProgressStorage {
public:
    virtual ~ITutorialProgressStorage() = default;

    virtual bool IsTutorialPassed(const std::string& tutorialId) const = 0;
    virtual void SetTutorialPassed(const std::string& tutorialId, bool passed) = 0;
};

/// Decides which tutorial runs and walks it stage by stage. It knows nothing of the screen: start and trigger
/// tutorials through `ITutorialSystem`.
class ITutorialService {
public:
    virtual ~ITutorialService() = default;

    /// The order is the priority. Throws for a tutorial without stages and for an id that is used twice.
    virtual void LoadData(TutorialLevels levels) = 0;

    // A processor lives as long as the service, or until it is removed.
    virtual void AddFinishProcessor(ITutorialStageFinishProcessor& processor) = 0;
    virtual void RemoveFinishProcessor(ITutorialStageFinishProcessor& processor) = 0;
    virtual void AddLaunchProcessor(ITutorialLaunchProcessor& launchProcessor) = 0;
    virtual void RemoveLaunchProcessor(ITutorialLaunchProcessor& launchProcessor) = 0;

    /// True when a tutorial runs now, even if it did before.
    virtual bool StartTutorial(const ITutorialLaunchData* launchData = nullptr) = 0;
    /// Ends the tutorial without passing it. True when one was running.
    virtual bool TerminateTutorial() = 0;

    /// Ignores an id that names no loaded tutorial.
    virtual void RecordTutorialPassed(const std::string& tutorialId) = 0;
    virtual bool IsTutorialPassed(const std::string& tutorialId) const = 0;

    virtual bool HasStage() const = 0;
    virtual bool IsStageFinishedInLevel(const ITutorialLevel* level, const ITutorialLevelStage& stage) const = 0;
    virtual bool IsStageRouteFinished(const ITutorialLevelStageRoute& route) const = 0;
    virtual TutorialStageFinishResult TriggerStageFinish(const ITutorialStageFinishTrigger& finishTrigger) = 0;

    /// Null while none runs.
    virtual TutorialLevelPtr CurrentTutorial() const = 0;
    virtual TutorialStagePtr CurrentTutorialStage() const = 0;
    /// -1 without a stage.
    virtual int CurrentTutorialStageIndex() const = 0;
    virtual std::optional<std::string> CurrentTutorialStageRouteId() const = 0;
};

class ITutorialServiceTrackerEvents {
public:
    /// The tutorial's id, the stage's id and index, and the route's id or "".
    using TutorialTrackerDelegate = Event<std::string, std::string, int, std::string>;

    virtual ~ITutorialServiceTrackerEvents() = default;

    TutorialTrackerDelegate TrackTutorialStageStartedEvent;
    TutorialTrackerDelegate TrackTutorialStageFinishedEvent;
};

class ITutorialServiceCheatsEvents {
public:
    virtual ~ITutorialServiceCheatsEvents() = default;

    Event<TutorialLevelPtr> CheatTutorialLevelStartedEvent;
    Event<TutorialLevelPtr> CheatTutorialLevelFinishedEvent;
    Event<TutorialLevelPtr, TutorialStagePtr> CheatTutorialStageStartedEvent;
    /// With the stage followed by all stages of its routes.
    Event<TutorialLevelPtr, TutorialStagePtr, TutorialStages> CheatTutorialStageFinishedEvent;
};

class ITutorialServiceCheats : public ITutorialServiceCheatsEvents {
public:
    /// Clears the passed mark of the first tutorial whose activation level matches this active level id.
    virtual void RestartTutorialForLevel(const std::string& tutorialLevelId) = 0;
    virtual std::vector<std::string> GetAllTutorialLevels() const = 0;
    /// Passes every tutorial that comes before the one of that id.
    virtual void FinishAllTutorialLevelsUpToConcreteLevel(const std::string& tutorialLevelId) = 0;
};

} // namespace Kestrel::Template::Features::Tutorial
