/*
 * Keeps the screen in step with the tutorial service. The service moves on at once when a trigger
 * finishes a stage, while the screen follows later: TriggerStageFinish queues each change, and the
 * single Show flow takes them off one by one, cleaning up the old stage before it shows the next.
 * Each shown tutorial has a cancellation token, which stops its flow and makes late failures of
 * its steps harmless to a later tutorial. When the last stage is gone, the flow shows whatever
 * tutorial the service has running by then.
 */
#include "kestrel/template/tutorial/TutorialSystem.h"

namespace Kestrel::Template::Features::Tutorial {

// The scene manager gets a callback into this object and drops the reaction, as it has no use for
// it here.
TutorialSystem::TutorialSystem(Logger logger, Container& container, ITutorialService& service)
    : m_Logger(std::move(logger)),
      m_Service(service),
      m_TutorialSceneManager(std::make_unique<Internal::TutorialSystemSceneManager>(container, m_ObserversContainer,
          [this](const ITutorialStageFinishTrigger& trigger) { TriggerStageFinish(trigger); }))
{
}

void TutorialSystem::SetView(const Ref<ITutorialSystemView>& view)
{
    m_View.SetView(view);
    // The combined view is passed on, not the given one, so the scene manager sees all the open
    // screens as one.
    m_TutorialSceneManager->SetView(m_View);
}

void TutorialSystem::StartTutorial(const ITutorialLaunchData* launchData)
{
    if (m_Service.StartTutorial(launchData))
        SetupTutorialView();
}

void TutorialSystem::TerminateTutorial()
{
    if (m_Service.TerminateTutorial())
        TerminateTutorialView();
}

bool TutorialSystem::SetupTutorialView()
{
    if (m_View.IsNull()) {
        m_Logger.Warning("Tutorial has no view assigned");
        return false;
    }
    // A second call while a tutorial is shown changes nothing. Callers that want the next one
    // shown must forget the current one first.
    if (m_ActiveTutorial || !m_Service.HasStage())
        return false;

    m_ActiveTutorial = m_Service.CurrentTutorial();
    m_ActiveStage = m_Service.CurrentTutorialStage();
    const CancellationToken over = m_Shown.Restart();
    TerminateOnError(Show(over), over);
    return true;
}

void TutorialSystem::TerminateTutorialView()
{
    // Copies are needed because ForgetShownTutorial clears both fields before the scene manager is
    // told what to take down. Clearing first also makes a nested call return early.
    const TutorialLevelPtr tutorial = m_ActiveTutorial;
    const TutorialStagePtr stage = m_ActiveStage;
    if (!tutorial)
        return;
    ForgetShownTutorial();
    m_TutorialSceneManager->Terminate(tutorial, stage);
}

TutorialStageTriggerReaction TutorialSystem::TriggerStageFinish(const ITutorialStageFinishTrigger& finishTrigger)
{
    // While a finished tutorial is being taken down, the service may be running the next, which nobody has seen yet.
    if (!m_ActiveTutorial || m_ActiveTutorial != m_Service.CurrentTutorial())
        return TutorialStageTriggerReaction::NoReaction;

    auto [reaction, finishedStages] = m_Service.TriggerStageFinish(finishTrigger);
    if (reaction == TutorialStageTriggerReaction::Finished) {
        // The change must be in the queue before the waiting flow is woken, or the flow would find
        // nothing and wait again.
        m_StageChanges.push_back({m_Service.CurrentTutorialStage(), std::move(finishedStages)});
        // A fresh source takes the old one's place before the old one completes, so a flow that
        // wakes and waits again waits for the next change.
        std::exchange(m_StageChangeQueued, {}).SetResult();
    }
    return reaction;
}

// One flow for the whole tutorial, so that its stage changes run one after another however fast the triggers come.
Task<> TutorialSystem::Show(CancellationToken over)
{
    // The general decorations belong in the first stage's view.
    m_View.SwitchToConcrete(m_ActiveStage->ConcreteTutorialViewId());
    // Not awaited: the first stage is set up while the tutorial's own setup may still be going on.
    // The check after it covers a setup that has already failed, since m_ActiveStage would then be
    // null.
    TerminateOnError(m_TutorialSceneManager->SetupTutorial(m_ActiveTutorial), over);
    over.ThrowIfCancellationRequested();
    ShowStage(m_ActiveStage, nullptr);

    while (true) {
        over.ThrowIfCancellationRequested();
        // The queue is looked at before waiting because triggers may come during a clean-up. If
        // two stages finish in that time, both changes are handled here in turn without a wait.
        if (m_StageChanges.empty()) {
            co_await m_StageChangeQueued;
            continue;
        }
        const StageChange change = std::move(m_StageChanges.front());
        m_StageChanges.pop_front();

        // This is the stage on screen, which ShowStage will overwrite. The service may already be
        // several stages ahead of it.
        const TutorialStagePtr finishedStage = m_ActiveStage;
        co_await m_TutorialSceneManager->CleanUpStageAndOrTutorial(
            change.NewStage, finishedStage, change.FinishedStages);
        if (!change.NewStage)
            break;
        ShowStage(change.NewStage, finishedStage);
    }

    // Must come before SetupTutorialView, which refuses to start while m_ActiveTutorial is set.
    ForgetShownTutorial();
    if (m_Service.HasStage())
        SetupTutorialView();
}

void TutorialSystem::ShowStage(TutorialStagePtr stage, const TutorialStagePtr& previousStage)
{
    // The setup is watched but not awaited, so a trigger that comes before it ends can still move
    // the flow on to the next stage.
    const CancellationToken over = m_Shown.Token();
    m_ActiveStage = stage;
    m_View.SwitchToConcrete(stage->ConcreteTutorialViewId());
    TerminateOnError(m_TutorialSceneManager->SetupStage(stage, previousStage), over);
}

Task<> TutorialSystem::TerminateOnError(Task<> step, CancellationToken over)
{
    // Taken before the wait, as the active tutorial may be null or another one by the time the
    // step fails.
    const std::string id = m_ActiveTutorial ? m_ActiveTutorial->Id() : "";
    try {
        co_await step;
    } catch (const Internal::TutorialParticipantsMissing& error) {
        // Not passed: it runs again where its screen is. A stage that was finished before its screen went is not.
        if (!m_StageChanges.empty())
            co_return;
        m_Logger.Warning("Tutorial {0} is terminated: {1}", id, error.what());
        Terminate(over);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Tutorial {0} failed and is terminated", id);
        Terminate(over);
    }
}

void TutorialSystem::Terminate(const CancellationToken& over)
{
    // A cancelled token means the step belonged to a tutorial that has already left the screen, so
    // its failure must not end the one running now.
    if (!over.IsCancellationRequested()) {
        m_Service.TerminateTutorial();
        TerminateTutorialView();
    }
}

void TutorialSystem::ForgetShownTutorial()
{
    m_Shown.Cancel();
    m_ActiveTutorial = nullptr;
    m_ActiveStage = nullptr;
    m_StageChanges.clear();
    // Releases a flow that is still waiting for a change, and leaves a new source for the next
    // tutorial.
    std::exchange(m_StageChangeQueued, {}).SetCanceled();
}

} // namespace Kestrel::Template::Features::Tutorial
