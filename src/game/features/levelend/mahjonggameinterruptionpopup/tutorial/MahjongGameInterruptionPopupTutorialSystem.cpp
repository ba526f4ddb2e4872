/*
 * Runs the hand tutorial when a hand overflows, and holds its task open until that tutorial
 * closes. It switches the keyword on, clears away a running tutorial, starts the tutorial system
 * and checks that the expected tutorial came up.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/MahjongGameInterruptionPopupTutorialSystem.h"

#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::MahjongGameInterruptionPopup {
namespace {

using namespace Kestrel::Template::Features::Tutorial;
using MahjongGameInterruptionPopupTutorialConstants::HandTutorId;

/// Notices the end of one tutorial, passed or not.
class MahjongGameInterruptionPopupTutorialObserver final : public ITutorialSystemObserver, public Owner {
public:
    explicit MahjongGameInterruptionPopupTutorialObserver(std::string tutorialId) : m_TutorialId(std::move(tutorialId))
    {
    }

    bool IsTutorialClosed() const { return m_IsTutorialClosed; }

    Task<> TutorialFinished(TutorialLevelPtr tutorial, ITutorialSystemView*) override
    {
        NoteClosed(tutorial);
        return {};
    }
    void TutorialTerminated(TutorialLevelPtr tutorial, TutorialStagePtr, ITutorialSystemView*) override
    {
        NoteClosed(tutorial);
    }

private:
    void NoteClosed(const TutorialLevelPtr& tutorial)
    {
        // Ends of other tutorials are ignored, as is a call without a tutorial.
        if (tutorial && tutorial->Id() == m_TutorialId)
            m_IsTutorialClosed = true;
    }

    std::string m_TutorialId;
    bool m_IsTutorialClosed = false;
};

} // namespace

void MahjongGameInterruptionPopupTutorialSystem::Init()
{
    // Adds a task on every overflow; ShowHandTutor itself decides whether there is anything to
    // show.
    m_PopupSystem.OnHandOverflowPreShowPopupActions.Subscribe(
        this, [this](std::vector<Task<>>& actions) { actions.push_back(ShowHandTutor()); });
}

Task<> MahjongGameInterruptionPopupTutorialSystem::ShowHandTutor()
{
    if (m_Service.IsTutorialPassed(HandTutorId))
        co_return;

    m_Service.SetCanShowTutorialHand();
    // Withdraws the keyword however the flow ends, so the tutorial cannot start outside it.
    ScopeGuard withdrawKeyword([this] { m_Service.SetCanNotShowTutorialHand(); });
    if (m_TutorialSystem.HasTutorial()) {
        m_Logger.Error("Terminate active tutorial by MahjongGameInterruptionPopupTutorialSystem!");
        // Comes before the observer is added, so the end of the old tutorial is not mistaken for
        // the end of the new one.
        m_TutorialSystem.TerminateTutorial();
    }

    // The tutorial system forgets the observer when it dies with this flow.
    const auto observer = std::make_unique<MahjongGameInterruptionPopupTutorialObserver>(HandTutorId);
    // Added before the start, so no end that follows can be missed.
    m_TutorialSystem.AddObserver(*observer);
    m_TutorialSystem.StartTutorial();

    const TutorialLevelPtr started = m_TutorialSystem.GetCurrentLevel();
    // Finishing and terminating both end the wait, so a tutorial that is broken off does not block
    // the flow.
    if (started && started->Id() == HandTutorId)
        co_await Wait::Until([&] { return observer->IsTutorialClosed(); });
    else // Whatever runs instead must not stand in the popup's way.
        m_TutorialSystem.TerminateTutorial();
}

} // namespace Features::MahjongGameInterruptionPopup
