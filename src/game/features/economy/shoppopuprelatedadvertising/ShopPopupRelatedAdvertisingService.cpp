/*
 * Answers whether an advertisement may stand in for a coin payment, from the settings, the coin
 * balance, the stored count of shop displays and the state of the advertising place. Counts run
 * either within an attempt or within a time window, and the settings choose which. Changes of a
 * count and news from the placement monitors raise CanUseAdsNowChanged, after which listeners have
 * to ask CanUseAdsForBooster again, as the event carries no answer.
 */
#include "game/features/economy/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingService.h"

#include "game/utils/LevelTable.h"

namespace Features::ShopPopupRelatedAdvertising {

void ShopPopupRelatedAdvertisingService::RegisterFeature(const std::string& featureId, const std::string& adPlace)
{
    // A second registration changes nothing: the first place and its monitor stay.
    if (m_Features.contains(featureId))
        return;
    m_Features.Add(featureId,
        {adPlace, std::make_unique<Ads::AdvertisingPlacementMonitor>(m_Advertising, m_Callbacks, m_Internet)});
    auto& monitor = *m_Features.at(featureId).Monitor;
    // The handlers go on before Start, so that events raised while starting are not missed.
    Watch(monitor);
    monitor.Start(adPlace);
}

void ShopPopupRelatedAdvertisingService::Watch(Ads::AdvertisingPlacementMonitor& monitor)
{
    // The monitor's chain stops at the first thing in the way, so each evaluation is reported once.
    const auto reportObstacle = [this](const std::string& adPlace, bool isClear, const auto&...) {
        // A passed check is not news yet, since the next one may still fail. Only the last check,
        // subscribed separately below, is reported whichever way it goes.
        if (!isClear)
            OnPlaceChanged(adPlace);
    };
    monitor.PlaceExistsStateEvent.Subscribe(this, reportObstacle);
    monitor.PlaceDailyViewsStateEvent.Subscribe(this, reportObstacle);
    monitor.PlaceTimeoutStateEvent.Subscribe(this, reportObstacle);
    monitor.PlaceLoadedStateEvent.Subscribe(this, reportObstacle);
    monitor.PlaceCanBeDisplayedStateEvent.Subscribe(
        this, [this](const std::string& adPlace, bool) { OnPlaceChanged(adPlace); });
    monitor.PlaceDisplayFailed.Subscribe(
        this, [this](const std::string& adPlace, const auto&...) { PlaceDisplayFailed.SafeInvoke(adPlace); });
}

void ShopPopupRelatedAdvertisingService::OnPlaceChanged(const std::string& adPlace)
{
    // Stops at the first feature with this place, so a feature needs a place of its own to be sure
    // of being told.
    const auto feature =
        std::ranges::find_if(m_Features, [&](const auto& entry) { return entry.second.AdPlace == adPlace; });
    if (feature != m_Features.end())
        CanUseAdsNowChanged.SafeInvoke(std::string(feature->first));
}

void ShopPopupRelatedAdvertisingService::SetActiveSettings(
    const std::string& featureId, std::optional<ShopPopupRelatedAdvertisingSettings> settings)
{
    if (settings)
        m_ActiveSettings[featureId] = std::move(*settings);
    else
        m_ActiveSettings.erase(featureId);
}

void ShopPopupRelatedAdvertisingService::IncreaseShopPopupDisplayedCount(const std::string& featureId)
{
    const auto* settings = m_ActiveSettings.TryGet(featureId);
    if (!settings || settings->AlwaysActivateForAds)
        return;

    const auto status = GetTimeWindowCounterStatus(featureId, *settings);
    // In attempt mode the window status plays no part. In window mode a display within the window
    // adds one, and the first display after it opens a new window with a count of 1. Without a
    // usable counter nothing is stored.
    if (!settings->TimeWindowCounterIsActive || status == TimeWindowStatus::WindowActive) {
        m_Storage.SetShopPopupDisplayedCount(featureId, m_Storage.GetShopPopupDisplayedCount(featureId) + 1);
        m_Storage.SaveStorage();
    } else if (status == TimeWindowStatus::WindowNotActive) {
        m_Storage.SetTimeWindowStartTime(featureId, m_Time.GetCurrentTimestamp());
        m_Storage.SetShopPopupDisplayedCount(featureId, 1);
        m_Storage.SaveStorage();
    }
    CanUseAdsNowChanged.SafeInvoke(featureId);
}

void ShopPopupRelatedAdvertisingService::ResetShopPopupDisplayedCount(const std::string& featureId)
{
    const auto* settings = m_ActiveSettings.TryGet(featureId);
    // A window ends by time alone, so a new attempt leaves its count as it is. A count of zero
    // needs neither a save nor an event.
    if ((settings && settings->TimeWindowCounterIsActive) || m_Storage.GetShopPopupDisplayedCount(featureId) == 0)
        return;
    m_Storage.SetShopPopupDisplayedCount(featureId, 0);
    m_Storage.SaveStorage();
    CanUseAdsNowChanged.SafeInvoke(featureId);
}

bool ShopPopupRelatedAdvertisingService::CanUseAdsForBooster(
    const std::string& featureId, int price, bool checkModesConditions)
{
    const auto* feature = m_Features.TryGet(featureId);
    const auto* settings = m_ActiveSettings.TryGet(featureId);
    if (!feature || !settings)
        return false;
    if (!settings->AlwaysActivateForAds) {
        // Having exactly the price is enough to be refused: at a price of 100, 99 coins pass and
        // 100 do not. Leaving out the mode conditions skips the count but not the coins.
        if (m_Coins.CoinsAmount() >= price || (checkModesConditions && !WasShopShownOftenEnough(featureId, *settings)))
            return false;
    }
    return m_Advertising.IsPlaceCanBeDisplayed(feature->AdPlace);
}

auto ShopPopupRelatedAdvertisingService::GetTimeWindowCounterStatus(
    const std::string& featureId, const ShopPopupRelatedAdvertisingSettings& settings) const -> TimeWindowStatus
{
    const auto& counter = settings.TimeWindowCounterSettings;
    if (!counter)
        return TimeWindowStatus::NoCounter;
    // The length is judged before the limit, so a counter with both at 0 is an InvalidTimeWindow.
    if (counter->TimeWindowSeconds < 1)
        return TimeWindowStatus::InvalidTimeWindow;
    if (counter->TimeWindowShopPopupDisplayLimit < 1)
        return TimeWindowStatus::InvalidDisplayLimit;
    // The end is exclusive: with a start of 1000 and a length of 60, the window is active at 1059
    // and over at 1060.
    const bool isActive =
        m_Time.GetCurrentTimestamp() - counter->TimeWindowSeconds < m_Storage.GetTimeWindowStartTime(featureId);
    return isActive ? TimeWindowStatus::WindowActive : TimeWindowStatus::WindowNotActive;
}

bool ShopPopupRelatedAdvertisingService::WasShopShownOftenEnough(
    const std::string& featureId, const ShopPopupRelatedAdvertisingSettings& settings) const
{
    const auto count = m_Storage.GetShopPopupDisplayedCount(featureId);
    if (!settings.TimeWindowCounterIsActive) {
        // With rows from attempt 0 (limit 2) and from attempt 3 (limit 1), one display is too few
        // at attempt 2 but enough at attempt 3. Without a matching row the answer is no.
        const auto* row = Game::Utils::LastRowFrom(settings.AttemptCounterSettings,
            &ShopPopupRelatedAdvertisingAttemptCounter::AttemptFrom, m_Progress.GetAttempt());
        return row && count >= row->AttemptShopPopupDisplayLimit;
    }

    const auto status = GetTimeWindowCounterStatus(featureId, settings);
    if (status == TimeWindowStatus::WindowActive)
        return count >= settings.TimeWindowCounterSettings->TimeWindowShopPopupDisplayLimit;
    // A window of valid length with no positive limit asks for no displays at all. An expired
    // window refuses until the next display opens a new one.
    return status == TimeWindowStatus::InvalidDisplayLimit;
}

} // namespace Features::ShopPopupRelatedAdvertising
