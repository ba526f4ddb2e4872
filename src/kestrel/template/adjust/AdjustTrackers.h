/*
 * Declares small trackers that each listen to one source, such as ad callbacks, purchases or SDK
 * session results, and forward it as an attribution or analytics event. Each has an init command
 * that binds it in the container and then starts it; constructors only store references, so
 * nothing is heard before that start. The authorisation tracker differs in that it subscribes to
 * nothing and sends once, guarded by a saved flag. The condition provider asks for its id on
 * construction and is handed to the conditions service.
 */
#pragma once

#include "kestrel/platform/adjust/AdjustInstallerEvents.h"
#include "kestrel/platform/adjust/AdjustInstallerSettings.h"
#include "kestrel/platform/advertising/IAdvertisingManager.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/deleteuser/IDeleteUserService.h"
#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::Adjust {

using Platform::Adjust::IAdjustTrackerService;

namespace AdjustTrackerEvents {
// Event and parameter names are sent as they stand, so a renamed one no longer matches data
// collected earlier.
inline constexpr auto AttTrackerName = "att_authorization_status";
inline constexpr auto AttParamName = "status";
inline constexpr auto SessionEventName = "adjust_session_callback";
inline constexpr auto SuccessParameterName = "is_success";
inline constexpr auto WillRetryParameterName = "will_retry";
inline constexpr auto TimestampParameterName = "first_callback_timestamp";
inline constexpr auto TransactionIdParameterName = "store_transaction_id";
inline constexpr auto PaymentListenerId = "Adjust";
} // namespace AdjustTrackerEvents

/// Sends an attribution event; an event that fails, such as one sent before the service has started, is logged, so
/// that it never breaks what raised it.
void TrackSafely(IAdjustTrackerService& tracker, const std::string& name,
    std::optional<Platform::Adjust::AdjustTrackerParams> params = std::nullopt);

/// Ad revenue, in US dollars.
class AdjustAdRevenueTracker final : public Owner {
public:
    AdjustAdRevenueTracker(Platform::Advertising::IAdvertisingManagerCallbacks& callbacks,
        Platform::Advertising::IAsyncAdvertisingManager& manager, IAdjustTrackerService& tracker)
        : m_Callbacks(callbacks), m_Manager(manager.OriginalManager()), m_Tracker(tracker)
    {
    }

    void Init();

private:
    void OnRevenue(const std::string& adUnitId, Platform::Advertising::AdvertisingType type, double revenue);

    Platform::Advertising::IAdvertisingManagerCallbacks& m_Callbacks;
    // The manager behind the asynchronous one, taken once in the constructor; it is asked for the
    // cached info of a unit.
    Platform::Advertising::IAdvertisingManager& m_Manager;
    IAdjustTrackerService& m_Tracker;
};

/// "rewarded_ad" for each display that a place of the game's (not a system one) asks for.
class AdjustRewardedAdTracker final : public Owner {
public:
    AdjustRewardedAdTracker(Platform::Advertising::IAdvertisingManagerCallbacks& callbacks,
        Advertising::IAdvertisingService& ads, IAdjustTrackerService& tracker)
        : m_Callbacks(callbacks), m_Ads(ads), m_Tracker(tracker)
    {
    }

    // Subscribes to display requests, not to completed displays, so the event counts an ad that
    // was asked for even when it then fails to show.
    void Init();

private:
    Platform::Advertising::IAdvertisingManagerCallbacks& m_Callbacks;
    Advertising::IAdvertisingService& m_Ads;
    IAdjustTrackerService& m_Tracker;
};

/// "purchase" with its revenue, for every purchase delivered, new or restored.
class AdjustPaymentTracker final {
public:
    AdjustPaymentTracker(Payments::Guarantor::IPaymentEventGuarantor& guarantor,
        Platform::Payments::IPaymentService& payments, UserData::IUserModelData& user, IAdjustTrackerService& tracker)
        : m_Guarantor(guarantor), m_Payments(payments), m_User(user), m_Tracker(tracker)
    {
    }

    // Registers a lambda that holds this. The class is no Owner, so the tracker has to live as
    // long as the guarantor can call it.
    void Init();
    void OnPurchase(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase);

private:
    Payments::Guarantor::IPaymentEventGuarantor& m_Guarantor;
    Platform::Payments::IPaymentService& m_Payments;
    UserData::IUserModelData& m_User;
    IAdjustTrackerService& m_Tracker;
};

/// "delete_account" once the account is gone.
class AdjustDeleteUserTrackerService final : public Owner {
public:
    AdjustDeleteUserTrackerService(DeleteUser::IDeleteUserService& deletion, IAdjustTrackerService& tracker)
        : m_Deletion(deletion), m_Tracker(tracker)
    {
    }

    void Init();

private:
    DeleteUser::IDeleteUserService& m_Deletion;
    IAdjustTrackerService& m_Tracker;
};

// Saved with the player's data, since the event has to stay limited to one across restarts; a flag
// in memory would send it on each start.
class AdjustAttTrackerData final : public BaseSaveModel<AdjustAttTrackerData> {
public:
    SAVED_PROPERTY(bool, AttEventTracked, false)

    RECORD(As("AttEventTracked", m_AttEventTracked))
};

/// The tracking authorisation's status, once a player.
class AdjustAttTracker final {
public:
    AdjustAttTracker(AdjustAttTrackerData& data, Platform::Adjust::IAdjustATTRequester& requester,
        Platform::Analytics::IAnalyticsManager& analytics)
        : m_Data(data), m_Requester(requester), m_Analytics(analytics)
    {
    }

    // Returns without sending once the flag is set; otherwise sends the status as a number in text
    // form and then sets the flag. The status is that of the moment of the call, and a later
    // change is not reported.
    void TrackAttStatus();

private:
    AdjustAttTrackerData& m_Data;
    Platform::Adjust::IAdjustATTRequester& m_Requester;
    Platform::Analytics::IAnalyticsManager& m_Analytics;
};

// Binds the saved data and the tracker and sends at once, so the place of this command among the
// others decides which status is recorded for good.
class AdjustAttTrackerInitCommand final : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// Each session result of the SDK, with the time of the first one in this run.
class AdjustSessionTrackerService final : public Owner {
public:
    AdjustSessionTrackerService(
        Platform::Analytics::IAnalyticsManager& analytics, Platform::AppTime::IAppTimeService& time)
        : m_Analytics(analytics), m_Time(time)
    {
    }

    void Init();
    void OnSessionTrackedResult(bool success, bool willRetry);

private:
    Platform::Analytics::IAnalyticsManager& m_Analytics;
    Platform::AppTime::IAppTimeService& m_Time;
    // -1 means that no result has come yet. It is not saved, so each run starts with a new first
    // time.
    std::int64_t m_FirstEventTimestamp = -1;
};

/// The condition variable "tracking_sys_id": the SDK's device id once it has come.
class AdjustConditionsTrackingSysIdProvider final : public Conditions::IConditionVariableProvider, public Owner {
public:
    explicit AdjustConditionsTrackingSysIdProvider(IAdjustTrackerService& tracker);

    std::string Name() const override { return "tracking_sys_id"; }
    Conditions::ConditionVariableTypes VariableType() const override
    {
        return Conditions::ConditionVariableTypes::String;
    }
    // Returns an empty value while the id is unknown and the string once it is there; it never
    // waits.
    Conditions::ConditionValue Value() const override;

private:
    Task<> Request(IAdjustTrackerService* tracker);

    std::optional<std::string> m_AdjustId;
};

// Registers a variable provider and has no service to start, so there is no InitServices step.
class AdjustConditionsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

// This command and the tracker commands below work in two steps: BindDependencies makes the
// tracker known to the container, and InitServices resolves it and calls Init. Resolving needs the
// binding, and without Init the tracker never hears an event.
class AdjustAdRevenueTrackerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<AdjustAdRevenueTracker>().ToSelf(); }
    Task<> InitServices() override
    {
        Resolve<AdjustAdRevenueTracker>().Init();
        return {};
    }
};

class AdjustRewardedAdTrackerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<AdjustRewardedAdTracker>().ToSelf(); }
    Task<> InitServices() override
    {
        Resolve<AdjustRewardedAdTracker>().Init();
        return {};
    }
};

class AdjustPaymentTrackerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<AdjustPaymentTracker>().ToSelf(); }
    Task<> InitServices() override
    {
        Resolve<AdjustPaymentTracker>().Init();
        return {};
    }
};

class AdjustDeleteUserTrackerInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<AdjustDeleteUserTrackerService>().ToSelf(); }
    Task<> InitServices() override
    {
        Resolve<AdjustDeleteUserTrackerService>().Init();
        return {};
    }
};

class AdjustSessionTrackerServiceInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override { Bind<AdjustSessionTrackerService>().ToSelf(); }
    Task<> InitServices() override
    {
        // Init throws when the attribution installer is missing, so this command has to run after
        // the installer is created.
        Resolve<AdjustSessionTrackerService>().Init();
        return {};
    }
};

} // namespace Kestrel::Template::Features::Adjust
