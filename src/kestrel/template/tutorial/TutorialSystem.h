/*
 * Joins the tutorial service, which knows the progress, to the scene manager, which draws it.
 * Screens register their views here and observers register for news, while triggers go through to
 * the service and come back as queued stage changes. The active level and stage describe what is
 * on screen, which can lag behind the service until the queue is empty.
 */
#pragma once

#include "kestrel/template/tutorial/TutorialSystemCombinedView.h"
#include "kestrel/template/tutorial/TutorialSystemObserversContainer.h"
#include "kestrel/template/tutorial/views/TutorialSystemSceneManager.h"

#include <deque>

namespace Kestrel::Template::Features::Tutorial {

class TutorialSystem : public Owner, public ITutorialSystem {
public:
    TutorialSystem(Logger logger, Container& container, ITutorialService& service);

    void SetView(const Ref<ITutorialSystemView>& view) override;
    void UnsetView(const Ref<ITutorialSystemView>& view) override { m_View.UnsetView(view); }
    ITutorialSystemView& GetView() override { return m_View; }
    void AddObserver(ITutorialSystemObserver& observer) override { m_ObserversContainer.AddObserver(observer); }
    void RemoveObserver(ITutorialSystemObserver& observer) override { m_ObserversContainer.RemoveObserver(observer); }
    void StartTutorial(const ITutorialLaunchData* launchData) override;
    void TerminateTutorial() override;
    bool SetupTutorialView() override;
    void TerminateTutorialView() override;
    // Tells of the tutorial on screen, not of the service's: one that was started without a view
    // does not count.
    bool HasTutorial() const override { return m_ActiveTutorial && m_ActiveStage; }
    TutorialLevelPtr GetCurrentLevel() const override { return m_ActiveTutorial; }
    TutorialStagePtr GetCurrentStage() const override { return m_ActiveStage; }
    TutorialStageTriggerReaction TriggerStageFinish(const ITutorialStageFinishTrigger& finishTrigger) override;
    SceneObject SpawnAdditionalPointer() override { return m_TutorialSceneManager->SpawnAdditionalPointer(); }

private:
    struct StageChange {
        /// Null at the tutorial's end.
        TutorialStagePtr NewStage;
        // Can hold several stages, as one trigger may finish more than the stage on screen.
        TutorialStages FinishedStages;
    };

    Task<> Show(CancellationToken over);
    // The previous stage is null for the first stage of a tutorial.
    void ShowStage(TutorialStagePtr stage, const TutorialStagePtr& previousStage);
    /// A failed step would leave the blocker on for good.
    Task<> TerminateOnError(Task<> step, CancellationToken over);
    // Does nothing once the token is cancelled.
    void Terminate(const CancellationToken& over);
    void ForgetShownTutorial();

    Logger m_Logger;
    ITutorialService& m_Service;
    Internal::TutorialSystemCombinedView m_View;
    Internal::TutorialSystemObserversContainer m_ObserversContainer;
    // Declared after the view and the observers it works with, so that it is built after them and
    // destroyed before them.
    std::unique_ptr<Internal::TutorialSystemSceneManager> m_TutorialSceneManager;

    TutorialLevelPtr m_ActiveTutorial;
    TutorialStagePtr m_ActiveStage;
    /// What the service has done and the screen has yet to follow, oldest first.
    std::deque<StageChange> m_StageChanges;
    // Completes once for a change and is then replaced, as a completed source cannot be waited on
    // again.
    TaskCompletionSource<> m_StageChangeQueued;
    /// Cancelled when the shown tutorial has left the screen.
    CancellationTokenSource m_Shown;
};

} // namespace Kestrel::Template::Features::Tutorial
