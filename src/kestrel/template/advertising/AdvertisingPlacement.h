/*
 * Declares how one advertising place is driven: an interface for the service, a smaller one for
 * debugging, and the class that implements both. The service builds a placement from its
 * configuration, calls `InitTools`, then `Init`, then asks it about loading, limits and conditions
 * before it awaits `Display`. The flags for a display under way and for a standing banner are kept
 * apart, because a banner stays on screen after `Display` has finished. `Destroy` ends its use
 * when a new configuration replaces it.
 */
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
    // The members are references, so the containers must outlive every placement that holds this
    // struct, and the struct can be copied but not assigned.
    AdvertisingTimeoutsContainer& Timeouts;
    AdvertisingDailyViewsContainer& DailyViews;
    AdvertisingFailedLoadsRepeater& FailedLoads;
    AdvertisingSessionViewsContainer& SessionViews;
};

/// One configured place: whether it may be shown, which unit it shows, what a display costs, and the reloading of its
/// units. It refuses silently. Give it its tools, then the manager.
class IAdvertisingPlacement {
public:
    virtual ~IAdvertisingPlacement() = default;

    virtual const std::string& PlaceId() const = 0;
    virtual bool IsSystemPlace() const = 0;
    virtual void Init(IAsyncAdvertisingManager& manager) = 0;
    virtual void InitTools(const AdvertisingTools& tools) = 0;
    /// One of its units is.
    virtual bool IsLoaded() const = 0;
    /// One of its units is not loaded.
    virtual bool CanBeLoaded() const = 0;
    /// Ends with the first unit that loads.
    virtual Task<bool> Load(std::string loadTrigger) = 0;
    // The service asks this last, after `IsLoaded` and the timeouts, and displays nothing when it
    // is false.
    virtual bool CanBeDisplayed() const = 0;
    virtual Task<AsyncAdvertisingShowResult> Display() = 0;
    virtual bool IsDisplaying() const = 0;
    virtual bool IsBanner() const = 0;
    virtual bool IsBannerShowing() const = 0;
    virtual void HideBanner() = 0;
    virtual bool HasReward() const = 0;
    virtual RewardsList Rewards() const = 0;
    virtual bool HasAdUnit(const std::string& adUnitId) const = 0;
    virtual bool HasDailyViewsLimit() const = 0;
    // Zero means none left. `IsPlaceAvailableByLimits` wants more than zero and does not ask
    // `HasDailyViewsLimit` first.
    virtual int GetAvailableDailyViews() const = 0;
    // Whole seconds still to wait; zero or less lets the place through.
    virtual std::int64_t GetDisplayTimeout() const = 0;
    virtual bool IsPassedDisplayConditions() const = 0;
    /// Stops listening to its units. A display that is under way goes on to its end.
    virtual void Destroy() = 0;
    virtual AdvertisingPlacementInspection Inspect() const = 0;
};

class IAdvertisingPlaceDebugger {
public:
    virtual ~IAdvertisingPlaceDebugger() = default;

    virtual std::vector<std::string> GetAllAdUnits() const = 0;
    virtual std::string GetDebugString() const = 0;
};

// `shared_from_this` works only while a `std::shared_ptr` owns the object, so create placements
// through the factory, not on the stack.
class AdvertisingPlacement : public Owner,
                             public IAdvertisingPlacement,
                             public IAdvertisingPlaceDebugger,
                             public IAdvertisingPlacementFacade,
                             public std::enable_shared_from_this<AdvertisingPlacement> {
public:
    // The configuration and settings are held by value, but the two services by reference, so
    // these must outlive the placement. No member holds on to `unitsStorage`.
    AdvertisingPlacement(const AdvertisingConfigPlacement& config, const IAdvertisingUnitsStorage& unitsStorage,
        const AdvertisingSystemPlacementsSettings& systemPlacementsSettings,
        Conditions::IConditionsService& conditionsService,
        Platform::SessionCounter::ISessionCounterService& sessionCounterService);

    void InitTools(const AdvertisingTools& tools) override;
    void Init(IAsyncAdvertisingManager& manager) override;
    void Destroy() override;

    const std::string& PlaceId() const override { return m_Config.PlaceId; }
    bool IsSystemPlace() const override { return m_Config.IsSystemPlace; }
    bool SystemPlace() const override { return IsSystemPlace(); }
    bool IsBanner() const override { return m_IsBanner; }
    // A banner answers false even when its configuration lists rewards.
    bool HasReward() const override { return !m_IsBanner && !m_Config.Rewards.empty(); }
    RewardsList Rewards() const override;
    bool HasAdUnit(const std::string& adUnitId) const override;

    bool IsLoaded() const override;
    bool CanBeLoaded() const override;
    Task<bool> Load(std::string loadTrigger) override;

    bool CanBeDisplayed() const override;
    bool HasDailyViewsLimit() const override;
    int GetAvailableDailyViews() const override;
    std::int64_t GetDisplayTimeout() const override;
    bool IsPassedDisplayConditions() const override;

    Task<AsyncAdvertisingShowResult> Display() override;
    // Also true for a banner that merely stands on screen, so it does not tell whether `Display`
    // is still running.
    bool IsDisplaying() const override { return m_IsDisplaying || m_IsBannerShowing; }
    bool IsBannerShowing() const override { return m_IsBannerShowing; }
    void HideBanner() override;

    AdvertisingPlacementInspection Inspect() const override;
    std::vector<std::string> GetAllAdUnits() const override;
    std::string GetDebugString() const override;

private:
    // Takes the tasks by value, so they stay alive while it is suspended.
    Task<> WaitForFirstSuccess(std::vector<Task<bool>> loads);
    int GetTimeoutBetweenSystemPlaces() const;
    void ApplyProbability();
    float GetUnitWeight(const std::string& unitId) const;

    void OnUnitDisplayed(const std::string& unitId, AdvertisingType);
    void OnUnitHidden(const std::string& unitId, AdvertisingType);
    // Asks only whether a display is under way and the unit belongs here. With units A and B, it
    // is true for B while A is on screen.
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
    // Empty until `InitTools`, since references cannot be left unbound.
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
