/*
 * Builds the text that tells the tutorial system what situation the player is in. GetActiveLevelId
 * starts with the displayed level, adds keywords for the scene, the challenge and the coins rush,
 * lets the registered providers add theirs, and joins them with "|". At level 12 on the field,
 * with nothing else going on, the result is "12|[field]".
 */
#include "game/features/common/gametutorial/GameTutorialActiveTutorialProvider.h"

#include "engine/core/AddOnce.h"
#include "game/features/shell/lobby/LobbyConstants.h"

#include <algorithm>

namespace Features::GameTutorial {

using namespace DailyWeeklyChallenge;

GameTutorialActiveTutorialProvider::GameTutorialActiveTutorialProvider(UserProgress::IUserProgressService& progress,
    Kestrel::Platform::Navigator::INavigator& navigator, IDailyWeeklyChallengeService& challengeService,
    IDailyWeeklyChallengeSystem& challengeSystem, IDailyWeeklyChallengeTutorialSystem& challengeTutorialSystem,
    CoinsRush::ICoinsRushSystem& coinsRushSystem, Kestrel::Platform::PopupManager::IPopupManager& popups)
    : m_Progress(progress),
      m_Navigator(navigator),
      m_ChallengeService(challengeService),
      m_ChallengeSystem(challengeSystem),
      m_ChallengeTutorialSystem(challengeTutorialSystem),
      m_CoinsRushSystem(coinsRushSystem),
      m_Popups(popups)
{
}

void GameTutorialActiveTutorialProvider::AddKeysProvider(IGameTutorialActiveTutorialKeysProvider& keysProvider)
{
    AddOnce(m_Participants, keysProvider);
}

std::string GameTutorialActiveTutorialProvider::GetActiveLevelId()
{
    const int level = m_Progress.GetDisplayedLevel();
    std::vector<std::string> keywords{std::to_string(level)};
    // An empty scene keyword is left out altogether, so the joined text gets no blank entry.
    if (std::string scene = SceneKeyword(); !scene.empty())
        keywords.push_back(std::move(scene));

    const bool isPopupOpen = m_ChallengeTutorialSystem.IsChallengePopupOpened();
    if (isPopupOpen)
        keywords.emplace_back(DailyWeeklyPopupKeyword);
    // Must be asked before the first entry is marked below, because access by GameEntry depends on
    // that mark still being unset.
    if (IsChallengeAvailable(level, isPopupOpen))
        keywords.emplace_back(DailyWeeklyAvailableKeyword);
    if (m_CoinsRushSystem.IsCanShowTutorial())
        keywords.emplace_back(InCoinsRushKeyword);
    // Marked whatever the answer above was, so the first call of this method uses up the entry
    // even if the challenge was not available.
    if (!m_ChallengeService.IsFirstTutorialEntry())
        m_ChallengeService.SetIsFirstTutorialEntry(true);

    // The providers come last, so the list they are given already holds the built-in keywords.
    for (IGameTutorialActiveTutorialKeysProvider* provider : m_Participants)
        provider->AddKeys(level, keywords);
    return Strings::Join("|", keywords);
}

std::string GameTutorialActiveTutorialProvider::SceneKeyword() const
{
    const std::string screen = m_Navigator.CurrentState()->Name();
    if (screen == Lobby::LobbyConstants::Navigation::Name)
        return m_Popups.HasPopups() ? "" : InLobbyKeyword;
    if (screen == "GameDailyWeekly")
        return OnDailyWeeklyFieldKeyword;
    if (screen == "PaperCutApplications")
        return InPaperCutApplicationsKeyword;
    // A screen not named above counts as the field, so a new screen on which field tutorials must
    // not start needs a case of its own.
    return OnFieldKeyword;
}

bool GameTutorialActiveTutorialProvider::IsChallengeAvailable(int level, bool isPopupOpen) const
{
    // These conditions bind even while the popup is open; the popup only stands in for the access
    // type further down.
    if (!m_ChallengeService.Enabled() || level < m_ChallengeService.MinLevel()
        || !m_ChallengeSystem.IsResourcesDownloaded())
        return false;
    // A week that lies ahead, as when the device's clock went back, has no day for the tutorial to lead to.
    if (m_ChallengeService.IsChallengeActive() && m_ChallengeService.GetUnlockedDays() < 1)
        return false;

    using enum DailyWeeklyChallengeTutorialAccessType;
    // With GameEntry and no popup, the first GetActiveLevelId call can give the keyword and the
    // second can't. With the popup open, or with Default, the mark doesn't matter.
    const auto access = m_ChallengeService.TutorialAccessType();
    return isPopupOpen || access == Default || (access == GameEntry && !m_ChallengeService.IsFirstTutorialEntry());
}

} // namespace Features::GameTutorial
