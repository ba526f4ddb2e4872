/*
 * Declares the system that leads the player between the lobby, the challenge's main popup and its
 * levels, and a small one that sets up a popup layer. The first ties together services that do not
 * know each other here: challenge state, paths, levels, time, navigation, popups and downloads. It
 * talks to listeners through signals and the `DailyWeeklyOpened` event. Its own state is small:
 * the last navigation progress and the outcome of the newest preload. `Init` has to run first, as
 * it registers the scene that the opening methods navigate to.
 */
#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeLevelsService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/downloading/IDownloadingService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::DailyWeeklyChallenge {

class DailyWeeklyChallengeSystem final : public IDailyWeeklyChallengeSystem,
                                         public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                         public Owner {
public:
    // Keeps references to everything it is given. Its coroutines use them after waits, so these
    // objects must stay alive while a flow is still running.
    DailyWeeklyChallengeSystem(IDailyWeeklyChallengeService& challenge,
        IDailyWeeklyChallengeGraphicsOverrideService& graphics, IDailyWeeklyChallengeLevelsService& levels,
        IDailyWeeklyChallengeGameTimeService& time, Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Platform::PopupManager::IPopupManager& popups, SignalBus& signalBus,
        MahjongGame::IMahjongGameSystem& gameSystem, BoosterMagnet::IBoosterMagnetSystem& magnet,
        IRewardsSystem& rewards, Kestrel::Template::Features::Downloading::IDownloadingService& downloading,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Challenge(challenge),
          m_Graphics(graphics),
          m_Levels(levels),
          m_Time(time),
          m_Navigator(navigator),
          m_Popups(popups),
          m_Signals(signalBus),
          m_GameSystem(gameSystem),
          m_Magnet(magnet),
          m_Rewards(rewards),
          m_Downloading(downloading),
          m_Reinitialization(reinitialization)
    {
    }

    void Init() override;
    void OpenChallengeSceneAfterPopups(DailyWeeklyChallengePopupReason reason) override;
    // `isAutoOpen` changes only the place that is reported to listeners; the popup still receives
    // `reason`.
    void OpenChallengeScene(DailyWeeklyChallengePopupReason reason, bool isAutoOpen) override;
    // Only fires the `EnterGame` signal and does not navigate. The `StartGame` signal is a
    // separate one, sent after the timer popup has closed.
    void EnterGameLevel() override;
    Task<> ShowTimerPopupAndStartTheGame() override;
    Task<> RestartChallengeScene() override;
    // False before the first preload, while one is running and after a failed one. A true answer
    // can turn false again, since a config refresh or a reinitialization starts a new preload.
    bool IsResourcesDownloaded() const override { return m_ResourcesDownloaded; }

    Task<> Reinitialize(ReinitializationProgress progress) override;

private:
    void RegisterScreen();
    void RegisterRewardVisuals();
    // Called for every progress step of every navigation. It remembers the step and acts only when
    // the scene that refreshes the remote configs is loading its view and the challenge is
    // enabled.
    void FollowNavigation(const Kestrel::Platform::Navigator::INavigateState& state,
        Kestrel::Platform::Navigator::NavigateProgress progress);
    // Downloads the popups, the background, the lobby icon and the scene as one request, so the
    // outcome is shared: there is no record of which single resource failed.
    Task<> Preload();
    Task<> OpenAfterPopups(DailyWeeklyChallengePopupReason reason);
    // Does nothing when the challenge is disabled, since the win event may also arrive then.
    Task<> FinishLevel();
    Task<> WaitWhilePopupsOpen();

    IDailyWeeklyChallengeService& m_Challenge;
    IDailyWeeklyChallengeGraphicsOverrideService& m_Graphics;
    IDailyWeeklyChallengeLevelsService& m_Levels;
    IDailyWeeklyChallengeGameTimeService& m_Time;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    SignalBus& m_Signals;
    MahjongGame::IMahjongGameSystem& m_GameSystem;
    BoosterMagnet::IBoosterMagnetSystem& m_Magnet;
    IRewardsSystem& m_Rewards;
    Kestrel::Template::Features::Downloading::IDownloadingService& m_Downloading;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    // Belongs to whichever navigation reported last, so it must be read together with the current
    // state's name.
    Kestrel::Platform::Navigator::NavigateProgress m_LastProgress = {};
    bool m_ResourcesDownloaded = false;
    /// The newest preload alone decides.
    int m_Preload = 0;
};

/// Adds the layer in which offers appear above the challenge.
class DailyWeeklyChallengeOfferSystem final : public IDailyWeeklyChallengeOfferSystem {
public:
    explicit DailyWeeklyChallengeOfferSystem(Kestrel::Platform::PopupManager::IPopupManager& popups) : m_Popups(popups)
    {
    }

    void Init() override;

private:
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
};

} // namespace Features::DailyWeeklyChallenge
