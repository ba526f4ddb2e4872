#pragma once

#include "kestrel/platform/advertising/IAdvertisingManager.h"
#include "kestrel/platform/sessioncounter/ISessionCounterService.h"
#include "kestrel/template/advertising/AdvertisingContainers.h"
#include "kestrel/template/advertising/AdvertisingFailedLoadsRepeater.h"
#include "kestrel/template/advertising/AdvertisingUnitsStorage.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/conditions/IConditionsService.h"

namespace Kestrel::Template::Advertising {

/// What all placements share.
struct AdvertisingTools {
    AdvertisingTimeoutsContainer& Timeouts;
    AdvertisingDailyViewsContainer& DailyViews;
    AdvertisingFailedLoadsRepeater& FailedLoads;
    AdvertisingSessionViewsContainer& SessionViews;
};

/// One configured place: whether it may be shown, which unit it shows, what a display costs, and the reloading of its
/// units. It refuses silently. Give it its tools, then the manager.
class AdvertisingPlacement : public Owner,
                             public IAdvertisingPlacementFacade,
                             public std::enable_shared_from_this<AdvertisingPlacement> {
public:
    AdvertisingPlacement(const AdvertisingConfigPlacement& config, const AdvertisingUnitsStorage& unitsStorage,
        const AdvertisingSystemPlacementsSettings& systemPlacementsSettings,
        Conditions::IConditionsService& conditionsService,
        Platform::SessionCounter::ISessionCounterService& sessionCounterService);

    void InitTools(const AdvertisingTools& tools);
    void Init(IAsyncAdvertisingManager& manager);
    /// Stops listening to its units. A display that is under way goes on to its end.
    void Destroy();

    const std::string& PlaceId() const { return m_Config.PlaceId; }
    bool SystemPlace() const override { return m_Config.IsSystemPlace; }
    bool IsBanner() const { return m_IsBanner; }
    bool HasReward() const { return !m_IsBanner && !m_Config.Rewards.empty(); }
    RewardsList Rewards() const override;
    bool HasAdUnit(const std::string& adUnitId) const;

    /// One of its units is.
    bool IsLoaded() const;
    /// One of its units is not loaded.
    bool CanBeLoaded() const;
    /// Ends with the first unit that loads.
    Task<bool> Load(std::string loadTrigger);

    virtual bool CanBeDisplayed() const;
    bool HasDailyViewsLimit() const;
    int GetAvailableDailyViews() const;
    std::int64_t GetDisplayTimeout() const;
    bool IsPassedDisplayConditions() const;

    Task<AsyncAdvertisingShowResult> Display();
    bool IsDisplaying() const { return m_IsDisplaying || m_IsBannerShowing; }
    bool IsBannerShowing() const { return m_IsBannerShowing; }
    void HideBanner();

    AdvertisingPlacementInspection Inspect() const;
    std::vector<std::string> GetAllAdUnits() const;
    std::string GetDebugString() const;

private:
    Task<> WaitForFirstSuccess(std::vector<Task<bool>> loads);
    int GetTimeoutBetweenSystemPlaces() const;
    void ApplyProbability();
    float GetUnitWeight(const std::string& unitId) const;

    void OnUnitDisplayed(const std::string& unitId, AdvertisingType);
    void OnUnitHidden(const std::string& unitId, AdvertisingType);
    bool IsShowingUnit(const std::string& unitId) const { return m_IsDisplaying && HasAdUnit(unitId); }
    void RepeatLoad(const std::string& unitId, std::string loadTrigger);

    AdvertisingConfigPlacement m_Config;
    AdvertisingSystemPlacementsSettings m_SystemSettings;
    Conditions::IConditionsService& m_ConditionsService;
    Platform::SessionCounter::ISessionCounterService& m_SessionCounterService;
    /// In the order in which a display tries them.
    std::vector<AdvertisingUnitModel> m_AdUnits;
    std::string m_MainUnitId;
    float m_MainUnitWeight;
    std::optional<AdvertisingTools> m_Tools;
    /// Null until `Init`.
    IAsyncAdvertisingManager* m_Manager = nullptr;
    std::vector<Subscription> m_Subscriptions;
    bool m_IsBanner = false;
    bool m_IsBannerShowing = false;
    bool m_IsDisplaying = false;
    bool m_IsDestroyed = false;
};

} // namespace Kestrel::Template::Advertising
