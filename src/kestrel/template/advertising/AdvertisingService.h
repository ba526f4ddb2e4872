/*
 * Declares the one object that answers both the game's ad interface and the debugger's, on top of
 * an awaitable manager. It comes to life in three steps: the constructor takes the manager,
 * `Construct` the other dependencies, and `Init` the configuration. Placements are kept by id as
 * shared pointers, and the state of the banner sits beside them in members of its own. A later
 * configuration comes in through `UpdateConfigs`.
 */
#pragma once

#include "kestrel/template/advertising/AdvertisingServiceConfigParser.h"
#include "kestrel/template/advertising/AdvertisingUserIdProvider.h"
#include "kestrel/template/advertising/IAdvertisingAnalytics.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Advertising {

/// Owns the placements, and adds the launch timeouts, the granting of rewards and the bookkeeping of the one banner.
class AdvertisingService final : public Owner, public IAdvertisingService, public IAdvertisingServiceDebugger {
public:
    // The manager is held by reference, so it must outlive the service. The other dependencies are
    // still null or empty after this call, so a new instance can't be started yet.
    explicit AdvertisingService(IAsyncAdvertisingManager& manager);

    /// What the service stands on besides the manager. `Init` refuses to start without it.
    void Construct(Logger logger, IAdvertisingUserIdProvider& userIdProvider, AdvertisingTools tools,
        IAdvertisingServiceConfigParser& configParser, std::vector<IAdvertisingAnalytics*> analytics,
        Platform::SessionCounter::ISessionCounterService& sessionCounter, Platform::AppTime::IAppTimeService& appTime,
        Features::RewardsService::IRewardsService& rewardsService);

    // The pointer may be null: at start the caller passes on whatever `ReadAdvertisingConfig` gave
    // it. An exception thrown by the task surfaces where it is awaited.
    Task<> Init(std::shared_ptr<const AdvertisingConfigModel> config) override;
    // Returns no task, so the caller can't wait for the change or learn its outcome from here.
    // Null can arrive here as well.
    void UpdateConfigs(std::shared_ptr<const AdvertisingConfigModel> config) override;
    bool IsInitialized() const override { return m_Initialized; }
    bool IsPlaceExists(const std::string& placeName) const override;
    bool IsPlaceLoaded(const std::string& placeName) const override;
    void InspectPlace(const std::string& placeName) override;
    // The name is taken by value because a coroutine can outlive the caller's string; a reference
    // could dangle after a suspension.
    Task<AsyncAdvertisingShowResult> ShowPlace(std::string placeName, CallbackWithReward callback = {}) override;
    Task<bool> ShowBanner() override;
    bool IsBannerShowing() const override;
    float GetBannerHeight() const override;
    void HideBanner() override;
    void SetMuted(bool muted) override;
    float GetScreenDensity() const override;
    bool IsAdUnitFromPlace(const std::string& adUnitId, const std::string& placeName) const override;
    bool IsPlaceCanBeDisplayed(const std::string& placeName) const override;
    bool IsPlaceAvailableByLimits(const std::string& placeName) const override;
    bool HasDailyViewsLimitForPlace(const std::string& placeName) const override;
    int GetDailyViewsForPlace(const std::string& placeName) const override;
    std::int64_t GetTimeoutForPlace(const std::string& placeName) const override;
    bool IsPassedDisplayConditionsForPlace(const std::string& placeName) const override;
    std::shared_ptr<const IAdvertisingPlacementFacade> GetPlaceFacade(const std::string& placeName) const override;

    Task<bool> LoadPlace(std::string placeName, std::string loadTrigger) override;
    Task<bool> LoadBanner(std::string loadTrigger) override;
    std::optional<std::string> GetBannerPlace() const override;
    // No value and an empty list are different answers, so callers must test the optional first.
    std::optional<std::vector<std::string>> GetAdUnitsForPlace(const std::string& placeName) const override;
    std::optional<std::vector<std::string>> GetAllPlaces() const override;
    std::optional<std::string> GetDetailedPlaceInfo(const std::string& placeName) const override;
    void ShowSdkDebugger() override;
    void ResetAllLimits() override;
    void HideBannerBecauseOfConsole(bool hide) override;

private:
    using PlacePtr = std::shared_ptr<AdvertisingPlacement>;

    /// Null for an unknown place, and until the service is ready.
    PlacePtr ReadyPlace(const std::string& placeName) const;
    AdvertisingPlaces BuildPlaces(const AdvertisingConfigModel* config);
    void CheckDependencies() const;
    Task<> Proceed(AdvertisingManagerConfig managerConfig);
    // Takes its own share of the configuration and its own token, so both stay valid across
    // suspensions.
    Task<> ReplacePlaces(std::shared_ptr<const AdvertisingConfigModel> config, CancellationToken superseded);
    void StartPlaces();
    void LoadAllUnits();
    bool IsAnyDisplayUnderWay() const;
    std::int64_t RemainingLaunchTimeout(int timeout) const;
    void GiveReward(const std::string& placeId, const RewardsList& rewards);

    IAsyncAdvertisingManager& m_Manager;
    Logger m_Logger;
    // This and the other raw pointers are borrowed. They start as null because they can be filled
    // only after construction.
    IAdvertisingUserIdProvider* m_UserIdProvider = nullptr;
    std::optional<AdvertisingTools> m_Tools;
    IAdvertisingServiceConfigParser* m_ConfigParser = nullptr;
    // The optional tells a list that was never supplied from one that is merely empty.
    std::optional<std::vector<IAdvertisingAnalytics*>> m_Analytics;
    Platform::SessionCounter::ISessionCounterService* m_SessionCounter = nullptr;
    Platform::AppTime::IAppTimeService* m_AppTime = nullptr;
    Features::RewardsService::IRewardsService* m_RewardsService = nullptr;

    bool m_Initialized = false;
    AdvertisingPlaces m_Places;
    CancellationTokenSource m_PendingUpdate;
    int m_LaunchTimeout = 0;
    int m_BannerLaunchTimeout = 0;

    // A share of its own keeps the banner's placement alive even if `m_Places` has let go of it.
    PlacePtr m_BannerPlacement;
    int m_BannerDisplaysUnderWay = 0;
    /// The banner is meant to be on screen, even if the console keeps it away.
    bool m_BannerShowing = false;
    /// Whether a banner that finishes appearing may stay.
    bool m_BannerIsNeeded = false;
    bool m_BannerHiddenByConsole = false;
};

} // namespace Kestrel::Template::Advertising
