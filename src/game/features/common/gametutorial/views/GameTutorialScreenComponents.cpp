/*
 * Connects screens outside the board's tile logic to the tutorial system. The lobby component asks
 * for a tutorial after navigation has completed and again after popups close, with `m_IsUp`
 * blocking requests while a transition runs. Smaller components send an event or a scroll signal
 * at the start or end of their life. The layout component observes the tutorial's progress and
 * switches chosen components off during a matching tutorial or stage, then on again.
 */
#include "game/features/common/gametutorial/views/GameTutorialScreenComponents.h"

#include "engine/core/RunLogged.h"

namespace Features::GameTutorial {

using namespace Kestrel::Platform::Navigator;
using GameTutorialSignals::LobbyManualScrollState;

REGISTER_QML_TYPE(GameTutorialLocation)
REGISTER_QML_TYPE(GameTutorialParticipant)
REGISTER_QML_TYPE(GameTutorialEventTrigger)
REGISTER_QML_TYPE(GameTutorialLobbyComponent)
REGISTER_QML_TYPE(GameTutorialLobbyScrollStateChanger)
REGISTER_QML_TYPE(GameTutorialDisableLayoutForTutorialComponent)

void GameTutorialEventTrigger::TriggerEvent()
{
    RunLogged([this] { m_TutorialSystem->TriggerStageFinish(GameTutorialEventFinishTrigger(m_TutorialEvent)); });
}

void GameTutorialEventTrigger::OnStart()
{
    // Both flags may be set, in which case the same event is sent twice, at start and at
    // destruction.
    if (m_TriggerOnStart)
        TriggerEvent();
}

void GameTutorialEventTrigger::OnDestroy()
{
    if (m_TriggerOnDestroy)
        TriggerEvent();
}

void GameTutorialLobbyComponent::Construct(Tutorial::ITutorialSystem& tutorialSystem, INavigator& navigator,
    Kestrel::Platform::PopupManager::IPopupManager& popups,
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& display)
{
    m_TutorialSystem = &tutorialSystem;
    m_Navigator = &navigator;
    m_Popups = &popups;
    m_Display = &display;
}

void GameTutorialLobbyComponent::OnCreate()
{
    m_Navigator->OnNavigationProgressUpdated.Subscribe(this, [this](const INavigateState&, NavigateProgress progress) {
        // Popups that close during a transition must not start a tutorial on a screen that is
        // being left.
        if (progress == NavigateProgress::PreNavigated)
            m_IsUp = false;
        if (progress == NavigateProgress::NavigationLoaderCompleted) {
            m_IsUp = true;
            m_TutorialSystem->StartTutorial();
        }
    });
    m_Popups->OnAllPopupsClosed.Subscribe(this, [this] {
        // Before the loader completes nothing is asked here; its completion makes the request
        // itself.
        if (m_IsUp)
            AskOnceTheDisplayIsOver();
    });
}

Task<> GameTutorialLobbyComponent::AskOnceTheDisplayIsOver()
{
    // The display chose what it shows while no tutorial ran, and its next screen may cover the lobby in this very
    // frame: a tutorial started now would lift the lobby's buttons under it.
    if (std::exchange(m_IsWaiting, true))
        co_return;
    // Clears the flag however the coroutine ends, so that a failed wait does not block later
    // requests. Until then, further closings of popups join the wait already running instead of
    // adding a second start.
    const ScopeGuard waited([this] { m_IsWaiting = false; });
    co_await Wait::While([this] { return m_Display->IsDisplaying(); });
    // Checked again because the player may have navigated away during the wait.
    if (m_IsUp)
        m_TutorialSystem->StartTutorial();
}

void GameTutorialLobbyComponent::OnDestroy()
{
    m_Popups->OnAllPopupsClosed.Unsubscribe(this);
    if (m_TerminateTutorialOnDestroy)
        m_TutorialSystem->TerminateTutorial();
}

void GameTutorialLobbyScrollStateChanger::OnStart()
{
    if (!m_FireOnDestroy)
        m_SignalBus->Fire(LobbyManualScrollState{m_ScrollEnabled});
}

void GameTutorialLobbyScrollStateChanger::OnDestroy()
{
    if (m_FireOnDestroy)
        m_SignalBus->Fire(LobbyManualScrollState{m_ScrollEnabled});
}

void GameTutorialDisableLayoutForTutorialComponent::OnStart()
{
    m_TutorialSystem->AddObserver(*this);
    // Catches up with a tutorial that began before this component did, whose start it could not
    // observe. No stage is passed, so a component set to one stage does nothing yet.
    if (m_TutorialSystem->HasTutorial())
        Apply(m_TutorialSystem->GetCurrentLevel(), nullptr, false);
}

Task<> GameTutorialDisableLayoutForTutorialComponent::TutorialStarted(LevelPtr level, View*)
{
    m_LastFinishedStage = nullptr;
    Apply(level, nullptr, false);
    return {};
}

Task<> GameTutorialDisableLayoutForTutorialComponent::StageStarted(LevelPtr level, StagePtr stage, View*)
{
    // The order matters when both stages match, as with an empty stage id: enabling for the old
    // stage first and disabling for the new one second leaves the layouts off. The first stage has
    // no predecessor, and a null stage matches only an empty id.
    Apply(level, std::exchange(m_LastFinishedStage, nullptr), true);
    Apply(level, stage, false);
    return {};
}

Task<> GameTutorialDisableLayoutForTutorialComponent::StageFinished(
    LevelPtr, StagePtr finishedStage, Tutorial::TutorialStages, View*)
{
    // Enabling is put off until the next stage starts or the tutorial finishes, so the layouts
    // don't move things between two stages.
    m_LastFinishedStage = std::move(finishedStage);
    return {};
}

Task<> GameTutorialDisableLayoutForTutorialComponent::TutorialFinished(LevelPtr level, View*)
{
    Apply(level, std::exchange(m_LastFinishedStage, nullptr), true);
    return {};
}

void GameTutorialDisableLayoutForTutorialComponent::TutorialTerminated(LevelPtr level, StagePtr stage, View*)
{
    // The interrupted stage is passed in directly; a remembered one must not carry over into the
    // next tutorial.
    m_LastFinishedStage = nullptr;
    Apply(level, stage, true);
}

void GameTutorialDisableLayoutForTutorialComponent::Apply(const LevelPtr& level, const StagePtr& stage, bool isEnabled)
{
    // An empty id accepts anything, even a null step, while a set id needs a step with exactly
    // that id. A set tutorial id with an empty stage id therefore covers the whole of that
    // tutorial.
    const auto isMeant = [](const std::string& id, const auto& step) {
        return id.empty() || (step && step->Id() == id);
    };
    if (!isMeant(m_ConcreteTutorialIdToReact, level) || !isMeant(m_ConcreteStageIdToReact, stage))
        return;
    for (const Ref<Component>& layout : m_LayoutsToDisable) {
        if (layout)
            layout->SetEnabled(isEnabled);
    }
}

} // namespace Features::GameTutorial
