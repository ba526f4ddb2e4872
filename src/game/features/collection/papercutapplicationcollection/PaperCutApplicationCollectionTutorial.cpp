/*
 * Decides which tutorial keywords are active around the first visit to the collection. Init()
 * fixes whether the player still qualifies and then follows navigation to learn where the player
 * is and how the lobby was entered. AddKeys() combines this with the level, the star balance, the
 * preloaded first picture and the configured access type. It also counts its own calls on the
 * collection screen, so how often it is called affects which keyword comes out.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionTutorial.h"

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"
#include "game/features/shell/lobby/LobbyConstants.h"

namespace Features::PaperCutApplicationCollection {

using namespace PaperCutApplicationCollectionConstants;
using namespace Kestrel::Platform::Navigator;
using Access = PaperCutApplicationTutorialAccessType;

PaperCutApplicationTutorialAccessType PaperCutApplicationCollectionTutorialService::TutorialAccessType() const
{
    return m_Config.GetDataOrDefault<PaperCutApplicationTutorialRemoteConfig>(RemoteTutorialConfigKey)
        .TutorialAccessType;
}

void PaperCutApplicationCollectionTutorialService::Init()
{
    // Decided once: a player who has bought a step is past the first visit.
    m_TutorialAvailable =
        m_User.GetHistory().empty() && m_Collection.GetCurrentPaperApplicationStateInfo().TotalCurrentProgress() == 0;
    m_Navigator.OnNavigationProgressUpdated.Subscribe(
        this, [this](const INavigateState& state, NavigateProgress progress) {
            if (progress == NavigateProgress::NavigationLoaderCompleting
                && state.Name() == Lobby::LobbyConstants::Navigation::Name) {
                // A lobby entry without a reason leaves the former value of m_FirstEnter in place.
                if (const auto reason =
                        state.Params().Find<Lobby::EnterToLobbyReason>(Lobby::LobbyConstants::EnterToLobbyReasonParam))
                    m_FirstEnter = *reason == Lobby::EnterToLobbyReason::Preloader;
            }
            m_OnCollectionScreen = state.Name() == SceneName;
        });
}

void PaperCutApplicationCollectionTutorialService::AddKeys(int currentLevel, std::vector<std::string>& keywords)
{
    const auto pictures = m_Collection.GetAllPaperApplications();
    // The check for an empty list has to come before pictures[0] is read. Leaving here also leaves
    // the screen counter as it was.
    if (!m_TutorialAvailable || pictures.empty() || !m_System.IsAppliqueResourcesPreloaded(pictures[0].ResourcePath)
        || m_User.ApplicationPointsAmount() < MinApplicationPointsForTutorial)
        return;
    const int unlockLevel = m_User.MinLevel();
    // The first call on the collection screen gives 1 and the tutorial keyword, the second gives 2
    // and the exit keyword, as do later ones. A call made elsewhere resets the count to 0. The
    // count moves before the switch, even if the access type then adds nothing.
    m_ScreenCounter = m_OnCollectionScreen ? m_ScreenCounter + 1 : 0;
    const char* screenKeyword =
        m_ScreenCounter == 1 ? PaperApplicationTutorialKeyword : PaperApplicationTutorialExitScene;
    const bool unlocked = currentLevel >= unlockLevel;

    switch (TutorialAccessType()) {
    // The unlock level gates all three keywords here.
    case Access::Default:
        if (!unlocked)
            return;
        keywords.emplace_back(PaperApplicationEnterButtonTutorialKeyword);
        if (m_OnCollectionScreen)
            keywords.emplace_back(screenKeyword);
        if (m_MainTutorialCompleted)
            keywords.emplace_back(LevelButtonTutorialKeyword);
        break;
    // The lobby button is pointed out just after an entry from the preloader, while the screen's
    // own keywords don't wait for the level.
    case Access::NextLoginEntry:
        if (unlocked && m_FirstEnter)
            keywords.emplace_back(PaperApplicationEnterButtonTutorialKeyword);
        if (m_OnCollectionScreen)
            keywords.emplace_back(screenKeyword);
        if (unlocked && m_MainTutorialCompleted)
            keywords.emplace_back(LevelButtonTutorialKeyword);
        break;
    // The player has to find the screen alone, and there is no exit or level button keyword. The
    // counter plays no part.
    case Access::ManualEntry:
        if (unlocked && m_OnCollectionScreen)
            keywords.emplace_back(PaperApplicationTutorialKeyword);
        break;
    }
}

} // namespace Features::PaperCutApplicationCollection
