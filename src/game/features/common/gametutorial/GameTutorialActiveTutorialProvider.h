/*
 * Puts the player's present situation into keywords by asking the progress, navigation, popup,
 * challenge and coins rush services at the moment of the call. Nothing is cached between calls;
 * the provider itself keeps only its references and the list of extra key providers. Those
 * providers should be added before the first query that is to include their keys.
 */
#pragma once

#include "game/features/common/gametutorial/IGameTutorialActiveTutorialProvider.h"
#include "game/features/events/coinsrush/ICoinsRushSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeTutorialSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::GameTutorial {

class GameTutorialActiveTutorialProvider : public IGameTutorialActiveTutorialProvider {
public:
    // Takes its value from the constant of the namespace. The qualification is needed, because the
    // bare name would mean the member being declared.
    static constexpr auto InLobbyKeyword = GameTutorial::InLobbyKeyword;
    // SceneKeyword picks at most one of the lobby, field, daily-weekly field and applique
    // keywords, so these exclude one another.
    static constexpr auto OnFieldKeyword = "[field]";
    static constexpr auto OnDailyWeeklyFieldKeyword = "[daily-weekly-field]";
    static constexpr auto InPaperCutApplicationsKeyword = "[applique]";
    // Independent of the availability keyword below: an open popup gives this one even when the
    // challenge is not available, and both appear when it is.
    static constexpr auto DailyWeeklyPopupKeyword = "[daily-weekly]";
    static constexpr auto DailyWeeklyAvailableKeyword = "[daily-weekly-available]";
    static constexpr auto InCoinsRushKeyword = "[CoinsRush]";

    GameTutorialActiveTutorialProvider(UserProgress::IUserProgressService& progress,
        Kestrel::Platform::Navigator::INavigator& navigator,
        DailyWeeklyChallenge::IDailyWeeklyChallengeService& challengeService,
        DailyWeeklyChallenge::IDailyWeeklyChallengeSystem& challengeSystem,
        DailyWeeklyChallenge::IDailyWeeklyChallengeTutorialSystem& challengeTutorialSystem,
        CoinsRush::ICoinsRushSystem& coinsRushSystem, Kestrel::Platform::PopupManager::IPopupManager& popups);

    // Only the provider's address is kept, so it must stay alive as long as this object is
    // queried.
    void AddKeysProvider(IGameTutorialActiveTutorialKeysProvider& keysProvider) override;
    /// Also uses up the challenge's first entry.
    std::string GetActiveLevelId() override;

private:
    /// The lobby's holds only while no popup covers it: a tutorial that points at the lobby's controls would lift them
    /// over the popup, or into the popup's own tutorial layer, and take the player away from under it.
    std::string SceneKeyword() const;
    // Reads the first-entry mark but leaves it alone; GetActiveLevelId sets it afterwards.
    bool IsChallengeAvailable(int level, bool isPopupOpen) const;

    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    DailyWeeklyChallenge::IDailyWeeklyChallengeService& m_ChallengeService;
    DailyWeeklyChallenge::IDailyWeeklyChallengeSystem& m_ChallengeSystem;
    DailyWeeklyChallenge::IDailyWeeklyChallengeTutorialSystem& m_ChallengeTutorialSystem;
    CoinsRush::ICoinsRushSystem& m_CoinsRushSystem;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    // Not owned. GetActiveLevelId calls through these pointers each time.
    std::vector<IGameTutorialActiveTutorialKeysProvider*> m_Participants;
};

} // namespace Features::GameTutorial
