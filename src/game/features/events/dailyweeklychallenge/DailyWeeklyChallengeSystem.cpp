/*
 * Drives the challenge's screens: it registers the scene, downloads its resources, opens the main
 * popup and leads the player into, through and out of a level. Control arrives from outside calls,
 * from navigation progress and from the event of a won level. Longer flows are coroutines that
 * wait for popups, animations or navigation and then go on to the next step. Paths come from the
 * graphics service, so a refreshed config calls for the screen to be registered and the resources
 * to be preloaded again.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeSystem.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using namespace Kestrel::Platform::PopupManager;
using namespace Kestrel::Platform::Navigator;
using namespace Kestrel::Template::Features::Downloading;

void DailyWeeklyChallengeSystem::Init()
{
    RegisterScreen();
    m_Reinitialization.AddParticipant(*this);
    // The task of `FinishLevel` is dropped on purpose: the event does not wait for the win
    // sequence.
    m_Levels.OnWinLevel.Subscribe(this, [this] { FinishLevel(); });
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this, &DailyWeeklyChallengeSystem::FollowNavigation);
    RegisterRewardVisuals();
    // Not awaited, so `Init` returns while the download goes on.
    if (m_Challenge.Enabled())
        Preload();
}

// Runs again after a config refresh, because the scene path may then point to another folder while
// the scene's name stays the same.
void DailyWeeklyChallengeSystem::RegisterScreen()
{
    m_Navigator.AddConfig({
        .Name = Resources::GameDailyWeeklySceneName,
        .SceneName = m_Graphics.GetScenePath(),
        .PreNavigationLoadType = LoadType::Silent,
        .NavigatedViewLoadType = LoadType::Silent,
    });
}

void DailyWeeklyChallengeSystem::RegisterRewardVisuals()
{
    using enum RewardSystemResourceType;
    // Boosters are registered one by one for the plain variant only. The other three variants have
    // one entry for coins and a default beside it.
    for (const char* booster : {"Magnet", "Undo", "EightCell", "Shuffle"})
        m_Rewards[Container].RegisterResource(booster, Currency::BoostersContainer, Currency::Variant);
    m_Rewards[Container].RegisterResource("Coins", Currency::CoinsContainer, Currency::Variant);
    m_Rewards[Icon].RegisterResource("Coins", Currency::CoinsIcon, Currency::Variant);
    m_Rewards[Container].RegisterResource("Coins", Currency::CoinsFinalPopupsContainer, Currency::VariantFinalPopup);
    m_Rewards[Container].RegisterDefault(Currency::BoostersFinalPopupContainer, Currency::VariantFinalPopup);
    m_Rewards[Container].RegisterResource("Coins", Currency::HintCoinsContainer, Currency::VariantProgressHint);
    m_Rewards[Container].RegisterDefault(Currency::HintBoostersContainer, Currency::VariantProgressHint);
    m_Rewards[Container].RegisterResource(
        "Coins", Currency::HintCollectedCoinsContainer, Currency::VariantProgressHintCollected);
    m_Rewards[Container].RegisterDefault(
        Currency::HintCollectedBoostersContainer, Currency::VariantProgressHintCollected);
    m_Rewards[Icon].RegisterResource(NoAdsCurrencyName, Currency::NoAdsIcon);
}

void DailyWeeklyChallengeSystem::FollowNavigation(const INavigateState& state, NavigateProgress progress)
{
    // Stored before the filter below, because `RestartChallengeScene` needs the progress of every
    // navigation, not just that of the config refresh.
    m_LastProgress = progress;
    if (!m_Challenge.Enabled() || state.Name() != RefreshRemoteConfigsScene
        || progress != NavigateProgress::NavigatedViewLoading)
        return;
    // The order matters: the registration and the preload both read their paths from the graphics
    // service, and would use the old folder if it were refreshed after them.
    m_Graphics.RefreshConfig();
    RegisterScreen();
    Preload();
}

Task<> DailyWeeklyChallengeSystem::Preload()
{
    // Takes a number to recognise itself by after the wait. If preload 1 is still downloading when
    // preload 2 starts, 1 no longer equals `m_Preload` and its result is dropped, whichever
    // finishes first.
    const int preload = ++m_Preload;
    // Cleared at once, so that success with an earlier set of paths does not vouch for the new
    // set.
    m_ResourcesDownloaded = false;
    DownloadingServiceSchemes schemes;
    for (const auto& key : {m_Graphics.GetMainPopupPath(), m_Graphics.GetBackgroundPath(),
             m_Graphics.GetLobbyIconPath(), m_Graphics.GetTimerPopupPath(), m_Graphics.GetInterruptionPopupPath(),
             m_Graphics.GetWinPopupPath(), m_Graphics.GetScenePath()})
        schemes.emplace_back(key, DownloadingServiceConstants::ContentTypes::AssetBundle);
    const auto result = co_await m_Downloading.Download(std::move(schemes));
    if (preload == m_Preload)
        m_ResourcesDownloaded = result.Succeeded();
}

void DailyWeeklyChallengeSystem::OpenChallengeSceneAfterPopups(DailyWeeklyChallengePopupReason reason)
{
    OpenAfterPopups(reason);
}

Task<> DailyWeeklyChallengeSystem::OpenAfterPopups(DailyWeeklyChallengePopupReason reason)
{
    // Waits for all popups to go, not for a particular one, so that the main popup does not open
    // over another.
    co_await Wait::While([this] { return m_Popups.HasPopups(); });
    OpenChallengeScene(reason, false);
}

void DailyWeeklyChallengeSystem::OpenChallengeScene(DailyWeeklyChallengePopupReason reason, bool isAutoOpen)
{
    // The reason travels to the popup as an integer under `GamePlaceParam`.
    const auto popup = m_Popups.ShowPopup(m_Graphics.GetMainPopupPath(),
        ShowParams::Silent(PopupLayers::Game, {{GamePlaceParam, static_cast<int>(reason)}}));
    m_Navigator.Navigate(Resources::GameDailyWeeklySceneName);
    // An automatic opening is reported as `EnterLobby`, whatever the reason; otherwise the reason
    // picks the place, such as "ExitLobbyVictory" for `WinGame`.
    DailyWeeklyOpened.SafeInvoke(popup, isAutoOpen ? AutoDisplayPlaces::EnterLobby : GetPopupGamePlace(reason));
}

void DailyWeeklyChallengeSystem::EnterGameLevel()
{
    m_Signals.Fire(DailyWeeklyChallengeSignals::EnterGame{});
}

Task<> DailyWeeklyChallengeSystem::WaitWhilePopupsOpen()
{
    // Looks every 0.3 seconds, so the flow may go on up to that long after the last popup has
    // closed.
    while (m_Popups.HasPopups())
        co_await Wait::Seconds(0.3);
}

Task<> DailyWeeklyChallengeSystem::ShowTimerPopupAndStartTheGame()
{
    co_await WaitWhilePopupsOpen();
    const auto popup = m_Popups.ShowPopup(m_Graphics.GetTimerPopupPath(), ShowParams::Silent(PopupLayers::Game));
    // If no popup came up, there is nothing to wait for and the game starts straight away.
    if (popup)
        co_await popup->WaitDisposed();
    m_Signals.Fire(DailyWeeklyChallengeSignals::StartGame{});
}

Task<> DailyWeeklyChallengeSystem::RestartChallengeScene()
{
    m_Navigator.Navigate(Resources::GameDailyWeeklySceneName);
    // The level starts on the screen that this navigation brings up, not on the one being left.
    const auto before = m_Navigator.CurrentState();
    // All the conditions count. The name alone would already fit when a level is restarted from
    // the same scene, and the completed progress alone could be left over from an earlier
    // navigation.
    co_await Wait::Until([this, before] {
        const auto current = m_Navigator.CurrentState();
        return current && current != before && current->Name() == Resources::GameDailyWeeklySceneName
            && m_LastProgress == NavigateProgress::NavigationLoaderCompleted;
    });
    co_await Wait::While([this] { return m_Popups.HasPopups(); });
    EnterGameLevel();
}

Task<> DailyWeeklyChallengeSystem::FinishLevel()
{
    if (!m_Challenge.Enabled())
        co_return;
    // Stopped before the waits, so that the time cannot run out during the closing animations of a
    // level already won.
    m_Time.Stop();
    co_await Wait::While([this] { return m_GameSystem.HandAnimationsInProgress(); });
    co_await Wait::While([this] { return m_Magnet.MagnetInProgress(); });
    co_await Wait::Seconds(1);
    m_Popups.ShowPopup(m_Graphics.GetWinPopupPath(), ShowParams::Silent(PopupLayers::Game));
    // The main popup follows once no popup is left, which includes ones opened from the win popup.
    co_await Wait::While([this] { return m_Popups.HasPopups(); });
    OpenChallengeScene(DailyWeeklyChallengePopupReason::WinGame, false);
}

Task<> DailyWeeklyChallengeSystem::Reinitialize(ReinitializationProgress)
{
    // The new download is started but not awaited, so reinitialization is not held up by it.
    if (m_Challenge.Enabled())
        Preload();
    return {};
}

void DailyWeeklyChallengeOfferSystem::Init()
{
    m_Popups.AddLayer(Layers::OffersLayer, Layers::OffersLayerPriority);
}

} // namespace Features::DailyWeeklyChallenge
