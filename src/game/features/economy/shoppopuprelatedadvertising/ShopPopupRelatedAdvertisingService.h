/*
 * Declares the service that ties a feature id to an advertising place with its monitor, and to its
 * active settings. The two maps are filled by separate calls in whatever order, so one may know an
 * id that the other lacks, and an advertisement needs the id in both. Counts and window starts are
 * kept in the storage instead.
 */
#pragma once

#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/economy/shoppopuprelatedadvertising/IShopPopupRelatedAdvertisingService.h"
#include "game/features/economy/shoppopuprelatedadvertising/ShopPopupRelatedAdvertisingServiceStorage.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/advertising/AdvertisingPlacementMonitor.h"

namespace Features::ShopPopupRelatedAdvertising {

namespace Ads = Kestrel::Template::Advertising;

class ShopPopupRelatedAdvertisingService final : public IShopPopupRelatedAdvertisingService, public Owner {
public:
    // Keeps references to what it is given and owns none of it, so all of it must outlive the
    // service.
    ShopPopupRelatedAdvertisingService(ShopPopupRelatedAdvertisingServiceStorage& storage,
        Ads::IAdvertisingService& advertising, Ads::IAdvertisingManagerCallbacks* callbacks,
        UserProgress::IUserProgressService& progress, CurrencyCoins::ICurrencyCoinsService& coins,
        Ads::IInternetConnectionService& internet, Kestrel::Platform::AppTime::IAppTimeService& time)
        : m_Storage(storage),
          m_Advertising(advertising),
          m_Callbacks(callbacks),
          m_Progress(progress),
          m_Coins(coins),
          m_Internet(internet),
          m_Time(time)
    {
    }

    void RegisterFeature(const std::string& featureId, const std::string& adPlace) override;
    void SetActiveSettings(
        const std::string& featureId, std::optional<ShopPopupRelatedAdvertisingSettings> settings) override;
    void IncreaseShopPopupDisplayedCount(const std::string& featureId) override;
    void ResetShopPopupDisplayedCount(const std::string& featureId) override;
    bool CanUseAdsForBooster(const std::string& featureId, int price, bool checkModesConditions) override;

private:
    // Only the last two depend on the clock; the others describe the settings and are found first.
    enum class TimeWindowStatus { NoCounter, InvalidTimeWindow, InvalidDisplayLimit, WindowNotActive, WindowActive };

    struct FeatureMonitorData {
        std::string AdPlace;
        // Owned through a pointer, so the monitor's address stays the same even if the map moves
        // its entries.
        std::unique_ptr<Ads::AdvertisingPlacementMonitor> Monitor;
    };

    void Watch(Ads::AdvertisingPlacementMonitor& monitor);
    void OnPlaceChanged(const std::string& adPlace);
    TimeWindowStatus GetTimeWindowCounterStatus(
        const std::string& featureId, const ShopPopupRelatedAdvertisingSettings& settings) const;
    // Looks at the count only; coins and the state of the place are left to CanUseAdsForBooster.
    bool WasShopShownOftenEnough(
        const std::string& featureId, const ShopPopupRelatedAdvertisingSettings& settings) const;

    ShopPopupRelatedAdvertisingServiceStorage& m_Storage;
    Ads::IAdvertisingService& m_Advertising;
    Ads::IAdvertisingManagerCallbacks* m_Callbacks;
    UserProgress::IUserProgressService& m_Progress;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    Ads::IInternetConnectionService& m_Internet;
    Kestrel::Platform::AppTime::IAppTimeService& m_Time;
    // Entries are added by RegisterFeature and never taken out, so a monitor lasts as long as the
    // service.
    OrderedMap<std::string, FeatureMonitorData> m_Features;
    // A missing id means that no advertisement is allowed, which differs from an entry with
    // default settings.
    OrderedMap<std::string, ShopPopupRelatedAdvertisingSettings> m_ActiveSettings;
};

} // namespace Features::ShopPopupRelatedAdvertising
