/*
 * Ties the collection's screen to the tutorial system. One component asks for a tutorial and notes
 * each lesson that starts while it is observing, so that on destruction it can end a lesson of its
 * own and leave others alone. It has to be an observer before it asks, or it could miss the start
 * of its first lesson. Another component closes the tutorial and goes back to the lobby.
 */
#include "game/features/collection/papercutapplicationcollection/views/PaperCutApplicationTutorialViews.h"

#include "game/features/common/gametutorial/GameTutorialLevel.h"
#include "game/features/shell/lobby/LobbyConstants.h"

namespace Features::PaperCutApplicationCollection {

namespace Tutorial = Kestrel::Template::Features::Tutorial;

REGISTER_QML_TYPE(PaperCutApplicationCollectionTutorialComponent)
REGISTER_QML_TYPE(PaperCutApplicationCollectionTutorialLobbyAutoNavigation)
REGISTER_QML_TYPE(PaperCutApplicationCollectionTutorialTerminate)

void PaperCutApplicationCollectionTutorialComponent::OnStart()
{
    // The exchange sets the flag and returns its old value, so a second start neither observes
    // twice nor asks again.
    if (std::exchange(m_IsStarted, true))
        return;
    m_Tutorials->AddObserver(*this);
    m_Tutorials->StartTutorial();
}

void PaperCutApplicationCollectionTutorialComponent::OnDestroy()
{
    // Observing stops first, so ending the tutorial below does not call back into a component that
    // is being destroyed.
    m_Tutorials->RemoveObserver(*this);
    // What the service runs, not what the view still takes down: a lesson that has finished may be fading out.
    const auto running = m_Service->CurrentTutorial();
    if (running && std::ranges::find(m_Lessons, running) != m_Lessons.end())
        m_Tutorials->TerminateTutorial();
}

Task<> PaperCutApplicationCollectionTutorialComponent::TutorialStarted(
    Tutorial::TutorialLevelPtr level, Tutorial::ITutorialSystemView*)
{
    if (level)
        m_Lessons.push_back(std::move(level));
    return {};
}

Task<> PaperCutApplicationCollectionTutorialComponent::TutorialFinished(
    Tutorial::TutorialLevelPtr level, Tutorial::ITutorialSystemView*)
{
    // A null level, or one of another kind, gives null here and ends the chain of lessons.
    const auto* game = level ? level->Cast<GameTutorial::GameTutorialLevel>() : nullptr;
    if (game && game->CheckNextTutorialOnFinish())
        AskForTheNext();
    return {};
}

Task<> PaperCutApplicationCollectionTutorialComponent::AskForTheNext()
{
    // The tutorial that ended is taken down first.
    co_await Wait::NextFrame();
    m_Tutorials->StartTutorial();
}

void PaperCutApplicationCollectionTutorialLobbyAutoNavigation::OnStart()
{
    m_Tutorial->SetMainTutorialCompleted();
    m_Tutorials->TriggerStageFinish(Tutorial::TutorialStageAnyClickFinishTrigger());
    // Navigation comes last because it may take down the screen this component is on.
    m_Navigator->Navigate(Lobby::LobbyConstants::Navigation::Name);
}

} // namespace Features::PaperCutApplicationCollection
