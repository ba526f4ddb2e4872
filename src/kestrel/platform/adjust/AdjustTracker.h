/*
 * Declares how a game event gets from a name to the attribution service. Init fills the service's
 * rows from the entities provider; Track looks up the row by name, checks the saved list of
 * once-only events, lets the modifiers change the parameters and hands the row's token to the
 * adapter. Revenues, subscriptions and push tokens skip the table and go straight to the adapter.
 * Except for session callback parameters, the calls need Init first. The service holds its
 * collaborators by reference or raw pointer, so they must outlive it.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

namespace Kestrel::Platform::Adjust {

/// One row of the tracker table: a name that callers use, and the attribution service's token of each platform.
struct AdjustTrackerEntity {
    // Need not be unique: the lookup takes the first row with the name, so the order of the rows
    // matters.
    std::string TrackerName;
    std::string IosId;
    std::string AndroidId;
    // When true, the event is no longer sent once its name is in the save model, which holds
    // across restarts as long as the save succeeds.
    bool TrackOnce = false;

    /// The token of the running platform.
    const std::string& GetId() const { return AndroidId; }

    RECORD(TrackerName, IosId, AndroidId, TrackOnce)
};

/// The settings asset "Configs/Adjust/AdjustTrackerEntities".
struct AdjustTrackerEntities {
    static constexpr auto AssetKey = "Configs/Adjust/AdjustTrackerEntities";

    std::vector<AdjustTrackerEntity> Entities;

    RECORD(Entities)
};

namespace AdjustTrackerConstants {
// Event names are looked up by exact, case-sensitive match against TrackerName, so a changed name
// needs a row of the same name.
inline constexpr auto StartToWatchVideoAd = "rewarded_ad";
inline constexpr auto Payment = "purchase";
inline constexpr auto DeleteUserAccount = "delete_account";
inline constexpr auto FirstGameAction = "first_game_action";
inline constexpr auto ActivationPoint = "activation_point";
inline constexpr auto ThresholdPoint = "threshold_point";
inline constexpr auto AdjustUserIdParameter = "user_id";
inline constexpr auto ClientInstallIdParameter = "client_install_id";
} // namespace AdjustTrackerConstants

// Extras of one event, each left out unless set. Revenue counts only together with
// RevenueCurrency, and PartnerName only together with PartnerValue: the adapter drops a
// half-filled pair without a word.
struct AdjustTrackerParams {
    std::optional<std::string> RevenueCurrency;
    std::optional<double> Revenue;
    std::optional<std::string> PartnerName;
    std::optional<std::string> PartnerValue;
    std::optional<std::string> AdRevenueSource;
    std::optional<std::string> DeduplicateTransactionId;
    std::optional<std::string> CallbackId;
    std::optional<OrderedMap<std::string, std::string>> CallbackParameters;
};

// Unlike in AdjustTrackerParams, the two maps are plain values, so no parameters means an empty
// map. RevenueAmount and RevenueCurrency again go as a pair or not at all.
struct AdjustTrackerAdRevenueParams {
    std::optional<std::string> RevenueCurrency;
    std::optional<double> RevenueAmount;
    std::optional<int> ImpressionsCount;
    std::optional<std::string> RevenueNetwork;
    std::optional<std::string> RevenueUnit;
    std::optional<std::string> RevenuePlacement;
    OrderedMap<std::string, std::string> CallbackParameters;
    OrderedMap<std::string, std::string> PartnersParameters;
};

// A new value also needs its own branch in the adapter's TrackAdRevenue, which throws
// ArgumentOutOfRangeException for anything but AppLovinMax.
enum class AdjustTrackerAdRevenueSource { AppLovinMax = 0 };

struct AdjustTrackerSubscriptionParams {
    double Price = 0;
    std::string CurrencyCode;
    std::optional<std::int64_t> TransactionDateTimestamp;
    OrderedMap<std::string, std::string> CallbackParameters;
    OrderedMap<std::string, std::string> PartnersParameters;
    std::string TransactionIdForIos;
    std::string StoreIdForAndroid;
    std::string OrderIdForAndroid;
    std::string SignatureForAndroid;
    std::string PurchaseTokenForAndroid;
};

/// Where the install came from, as the SDK says.
struct AdjustCampaignAttributionData {
    std::string Network;
    std::string Campaign;

    bool operator==(const AdjustCampaignAttributionData&) const = default;
};

// Nothing and an empty list differ for the service: Init throws ArgumentNullException on nullopt
// but accepts an empty list, after which each Track ends in the unknown-name error.
class IAdjustTrackerEntitiesProvider {
public:
    virtual ~IAdjustTrackerEntitiesProvider() = default;

    /// A new list; empty without the asset.
    virtual std::optional<std::vector<AdjustTrackerEntity>> GetAvailable() = 0;
};

class AdjustTrackerEntitiesProvider final : public IAdjustTrackerEntitiesProvider {
public:
    std::optional<std::vector<AdjustTrackerEntity>> GetAvailable() override;
};

class IAdjustTrackOnceEventsSaveModel {
public:
    virtual ~IAdjustTrackOnceEventsSaveModel() = default;

    // The live list, not a copy: the service appends to it and then calls SaveData, without which
    // the change stays in memory.
    virtual std::vector<std::string>& TrackedOnceEvents() = 0;
    virtual void SaveData() = 0;
};

class AdjustTrackOnceEventsSaveModel final : public BaseSaveModel<AdjustTrackOnceEventsSaveModel>,
                                             public IAdjustTrackOnceEventsSaveModel {
public:
    std::vector<std::string>& TrackedOnceEvents() override { return m_TrackedOnceEvents; }
    void SaveData() override { Save(); }

    RECORD(As("TrackedOnceEvents", m_TrackedOnceEvents))

private:
    std::vector<std::string> m_TrackedOnceEvents;
};

class IAdjustTrackerParametersModifier {
public:
    virtual ~IAdjustTrackerParametersModifier() = default;

    // Takes the params over and returns what the next modifier, or the adapter, gets. The input
    // may be nullopt, as it is for a Track without params, so an implementation has to create the
    // struct before writing to it.
    virtual std::optional<AdjustTrackerParams> ModifyParams(std::optional<AdjustTrackerParams> params) = 0;
};

/// The only class that talks to the SDK.
class IAdjustTrackerAdapter {
public:
    virtual ~IAdjustTrackerAdapter() = default;

    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Track(const std::string& eventToken, const std::optional<AdjustTrackerParams>& params) = 0;
    virtual void TrackAdRevenue(AdjustTrackerAdRevenueSource source, const AdjustTrackerAdRevenueParams& params) = 0;
    virtual void TrackSubscription(const AdjustTrackerSubscriptionParams& params) = 0;
    virtual Task<std::optional<std::string>> GetAdjustId() = 0;
    virtual Task<std::optional<std::string>> GetAdvertisingId() = 0;
    virtual Task<std::optional<AdjustCampaignAttributionData>> GetAttributionData() = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

/// The game's gateway to the attribution service: events by tracker name, revenues, and the SDK's ids.
class IAdjustTrackerService {
public:
    virtual ~IAdjustTrackerService() = default;

    /// Works before `Init`.
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void Init() = 0;
    virtual void Track(const std::string& trackerName, std::optional<AdjustTrackerParams> params = std::nullopt) = 0;
    virtual void TrackAdRevenue(AdjustTrackerAdRevenueSource source, const AdjustTrackerAdRevenueParams& params) = 0;
    virtual void TrackSubscription(const AdjustTrackerSubscriptionParams& params) = 0;
    /// Waits for the SDK's answer to the request made at `Init`; it may be nothing.
    virtual Task<std::optional<std::string>> GetAdjustId() = 0;
    // Unlike with GetAdjustId, a missing id comes back as an empty string.
    virtual Task<std::string> GetAdvertisingId() = 0;
    /// Asks the SDK anew.
    virtual Task<std::optional<AdjustCampaignAttributionData>> GetAttributionData() = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

class AdjustTrackerService final : public IAdjustTrackerService, public Owner {
public:
    AdjustTrackerService(Logger logger, IAdjustTrackerAdapter& adapter, IAdjustTrackerEntitiesProvider& entities,
        IAdjustTrackOnceEventsSaveModel& trackOnce, std::vector<IAdjustTrackerParametersModifier*> modifiers)
        : m_Logger(std::move(logger)),
          m_Adapter(adapter),
          m_EntitiesProvider(entities),
          m_TrackOnceEventsSaveModel(trackOnce),
          m_Modifiers(std::move(modifiers))
    {
    }

    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override;
    void Init() override;
    void Track(const std::string& trackerName, std::optional<AdjustTrackerParams> params) override;
    void TrackAdRevenue(AdjustTrackerAdRevenueSource source, const AdjustTrackerAdRevenueParams& params) override;
    void TrackSubscription(const AdjustTrackerSubscriptionParams& params) override;
    Task<std::optional<std::string>> GetAdjustId() override;
    Task<std::string> GetAdvertisingId() override;
    Task<std::optional<AdjustCampaignAttributionData>> GetAttributionData() override;
    void SetPushToken(const std::string& token) override;

private:
    void CheckInitialized(std::string_view operation) const;
    Task<> RequestAdjustId();
    Task<> RequestAdvertisingId();

    Logger m_Logger;
    IAdjustTrackerAdapter& m_Adapter;
    IAdjustTrackerEntitiesProvider& m_EntitiesProvider;
    IAdjustTrackOnceEventsSaveModel& m_TrackOnceEventsSaveModel;
    // Not owned; applied in this order, each to the result of the one before.
    std::vector<IAdjustTrackerParametersModifier*> m_Modifiers;
    std::vector<AdjustTrackerEntity> m_Entities;
    bool m_Initialized = false;
    std::optional<std::string> m_AdjustId;
    // Kept apart from m_AdjustId because nullopt is also a valid answer: this flag, not the value,
    // ends the wait in GetAdjustId.
    bool m_AdjustIdObtained = false;
    std::string m_AdvertisingId;
    // Needed for the same reason: an empty m_AdvertisingId can mean not answered yet or answered
    // with none.
    bool m_AdvertisingIdObtained = false;
};

} // namespace Kestrel::Platform::Adjust
