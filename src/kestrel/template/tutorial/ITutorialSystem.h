#pragma once

#include "kestrel/template/tutorial/ITutorialService.h"
#include "kestrel/template/tutorial/ITutorialSystemView.h"

namespace Kestrel::Template::Features::Tutorial {

/// Follows the steps of the tutorial on the screen; override those that matter. Input stays blocked until the task
/// of a stage's step has ended, and an error in one terminates the tutorial.
class ITutorialSystemObserver {
public:
    virtual ~ITutorialSystemObserver() = default;

    virtual Task<> TutorialStarted(TutorialLevelPtr, ITutorialSystemView*) { return {}; }
    virtual Task<> StageStarted(TutorialLevelPtr, TutorialStagePtr, ITutorialSystemView*) { return {}; }
    virtual Task<> PointerSpawned(
        TutorialLevelPtr, TutorialStagePtr, SceneObject /*pointer*/, bool /*pointerJustCreated*/, ITutorialSystemView*)
    {
        return {};
    }
    virtual Task<> StageFinished(
        TutorialLevelPtr, TutorialStagePtr, TutorialStages /*allFinishedStagesByCurrentStage*/, ITutorialSystemView*)
    {
        return {};
    }
    virtual Task<> TutorialFinished(TutorialLevelPtr, ITutorialSystemView*) { return {}; }
    virtual void TutorialTerminated(TutorialLevelPtr, TutorialStagePtr, ITutorialSystemView*) {}
};

/// Shows the service's tutorial on the views that screens have set.
class ITutorialSystem {
public:
    virtual ~ITutorialSystem() = default;

    virtual void SetView(const Ref<ITutorialSystemView>& view) = 0;
    virtual void UnsetView(const Ref<ITutorialSystemView>& view) = 0;
    /// All views as one, the last one set on top.
    virtual ITutorialSystemView& GetView() = 0;

    /// An observer that is an `Owner` is forgotten when it dies; any other must be removed first.
    virtual void AddObserver(ITutorialSystemObserver& observer) = 0;
    virtual void RemoveObserver(ITutorialSystemObserver& observer) = 0;

    /// Starts the first tutorial that is not passed and matches where the player is, unless one is running.
    virtual void StartTutorial(const ITutorialLaunchData* launchData = nullptr) = 0;
    /// Ends the tutorial at once; it starts from its first stage next time.
    virtual void TerminateTutorial() = 0;
    /// Shows the service's running tutorial. False when there is none, no view, or one is shown already.
    virtual bool SetupTutorialView() = 0;
    virtual void TerminateTutorialView() = 0;

    /// These three tell what is on the screen, which trails the service while a stage is taken down.
    virtual bool HasTutorial() const = 0;
    virtual TutorialLevelPtr GetCurrentLevel() const = 0;
    virtual TutorialStagePtr GetCurrentStage() const = 0;

    virtual TutorialStageTriggerReaction TriggerStageFinish(const ITutorialStageFinishTrigger& finishTrigger) = 0;
    /// A copy of the stage's pointer that goes when it goes; empty when there is no pointer.
    virtual SceneObject SpawnAdditionalPointer() = 0;
};

} // namespace Kestrel::Template::Features::Tutorial
