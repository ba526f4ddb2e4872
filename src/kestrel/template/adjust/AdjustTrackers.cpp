/*
 * Turns ad, payment, account and session callbacks into Adjust events or analytics events. The
 * named attribution events pass through TrackSafely, and ad revenue has its own guard, so a
 * tracker that throws a standard exception does not break the purchase, ad or deletion that raised
 * the event. The session and authorisation results go to the analytics manager instead. The
 * condition variable works the other way round: it asks the tracker for the id and offers it to
 * conditions.
 */
#include "kestrel/template/adjust/AdjustTrackers.h"

#include "engine/device/AppInfo.h"
#include "engine/device/Digests.h"

namespace Kestrel::Template::Features::Adjust {

using namespace Platform::Adjust;
using Platform::Advertising::AdvertisingType;

void TrackSafely(IAdjustTrackerService& tracker, const std::string& name, std::optional<AdjustTrackerParams> params)
{
    try {
        // Only exceptions derived from std::exception are caught here; anything else still reaches
        // the caller.
        tracker.Track(name, std::move(params));
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel("AdjustTracker").Error(error, "The event {0} could not be tracked", name);
    }
}

void AdjustAdRevenueTracker::Init()
{
    m_Callbacks.AdUnitRevenuePaidMainThreaded.Subscribe(this, &AdjustAdRevenueTracker::OnRevenue);
}

void AdjustAdRevenueTracker::OnRevenue(const std::string& adUnitId, AdvertisingType, double revenue)
{
    // The callback carries no network or placement, so both come from the manager's cached info
    // for the unit; without that info the revenue is not sent.
    const auto cache = m_Manager.GetCallbackModelsCache(adUnitId);
    if (!cache || !cache->Info)
        return;
    try {
        m_Tracker.TrackAdRevenue(AdjustTrackerAdRevenueSource::AppLovinMax,
            AdjustTrackerAdRevenueParams{.RevenueCurrency = "USD",
                .RevenueAmount = revenue,
                .RevenueNetwork = cache->Info->NetworkName,
                .RevenueUnit = adUnitId,
                .RevenuePlacement = cache->Info->Placement});
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel("AdjustTracker").Error(error, "The ad revenue could not be tracked");
    }
}

void AdjustRewardedAdTracker::Init()
{
    m_Callbacks.AdUnitDisplayRequested.Subscribe(
        this, [this](const std::string&, AdvertisingType, const std::string& trigger) {
            // The display trigger is used as the place's name. An unknown place and a system place
            // are both skipped.
            const auto place = m_Ads.GetPlaceFacade(trigger);
            if (place && !place->SystemPlace())
                TrackSafely(m_Tracker, AdjustTrackerConstants::StartToWatchVideoAd);
        });
}

void AdjustPaymentTracker::Init()
{
    m_Guarantor.RegisterProductPurchasedListener(
        AdjustTrackerEvents::PaymentListenerId, [this](const auto& purchase) { OnPurchase(purchase); }, false);
}

void AdjustPaymentTracker::OnPurchase(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase)
{
    // Purchases of developer accounts are left out in a release build; in a development build they
    // are still sent.
    if (!AppInfo::IsDevelopment() && m_User.IsDev())
        return;
    if (!purchase.Product)
        return;
    const auto& product = purchase.Product->Product;
    // The virtual price in dollars is the fallback. When local product info exists, currency and
    // amount are replaced together, so a price never stands beside the wrong currency: a fallback
    // of 5 USD becomes, say, 4.49 EUR as a pair.
    AdjustTrackerParams params{.RevenueCurrency = "USD", .Revenue = static_cast<double>(product.VirtualPrice)};
    if (const auto local = m_Payments.GetProductLocalInfo(product.StoreId())) {
        params.RevenueCurrency = local->IsoCurrencyCode;
        params.Revenue = local->LocalizedPrice;
    }
    if (const auto* transaction =
            purchase.ExtraData.TryGet(Platform::Payments::PaymentExtraArgsConstants::TransactionId))
        params.CallbackParameters =
            OrderedMap<std::string, std::string>{{AdjustTrackerEvents::TransactionIdParameterName, *transaction}};
    params.DeduplicateTransactionId =
        Format("{0}_{1}", NewGuid(), static_cast<std::int64_t>(Time::UtcNow().ToUnixSeconds()));
    TrackSafely(m_Tracker, AdjustTrackerConstants::Payment, std::move(params));
}

void AdjustDeleteUserTrackerService::Init()
{
    m_Deletion.UserDeleted.Subscribe(
        this, [this] { TrackSafely(m_Tracker, AdjustTrackerConstants::DeleteUserAccount); });
}

void AdjustAttTracker::TrackAttStatus()
{
    if (m_Data.AttEventTracked())
        return;
    m_Analytics.GetNewEvent(AdjustTrackerEvents::AttTrackerName)
        ->AddParameter(AdjustTrackerEvents::AttParamName, std::to_string(m_Requester.GetAttStatus()))
        .Send();
    // Set only after sending, so that an exception on the way leaves the flag false and a later
    // call tries again.
    m_Data.SetAttEventTracked(true);
}

Task<> AdjustAttTrackerInitCommand::ExecuteInternal()
{
    // The tracker takes the saved data in its constructor, so the model and the tracker both have
    // to be bound before Resolve.
    BindUserModel<AdjustAttTracker, AdjustAttTrackerData>();
    Bind<AdjustAttTracker>().ToSelf();
    Resolve<AdjustAttTracker>().TrackAttStatus();
    return {};
}

void AdjustSessionTrackerService::Init()
{
    auto* installer = IAdjustInstaller::Instance();
    if (!installer)
        throw InvalidOperationException("There is no attribution installer");
    installer->AdjustSessionTrackedStatus.Subscribe(
        this, [this](bool success, bool willRetry) { OnSessionTrackedResult(success, willRetry); });
}

void AdjustSessionTrackerService::OnSessionTrackedResult(bool success, bool willRetry)
{
    // Only the first result sets the time: with results at 1000 and 1060, both events carry 1000.
    if (m_FirstEventTimestamp == -1)
        m_FirstEventTimestamp = static_cast<std::int64_t>(m_Time.GetCurrentTime());
    m_Analytics.GetNewEvent(AdjustTrackerEvents::SessionEventName)
        ->AddParameter(AdjustTrackerEvents::SuccessParameterName, success)
        .AddParameter(AdjustTrackerEvents::WillRetryParameterName, willRetry)
        .AddParameter(AdjustTrackerEvents::TimestampParameterName, m_FirstEventTimestamp)
        .Send();
}

AdjustConditionsTrackingSysIdProvider::AdjustConditionsTrackingSysIdProvider(IAdjustTrackerService& tracker)
{
    Request(&tracker);
}

Task<> AdjustConditionsTrackingSysIdProvider::Request(IAdjustTrackerService* tracker)
{
    m_AdjustId = co_await tracker->GetAdjustId();
}

Conditions::ConditionValue AdjustConditionsTrackingSysIdProvider::Value() const
{
    // The condition sees no value until the id has arrived, and also when the tracker answers
    // without one.
    if (!m_AdjustId)
        return std::monostate();
    return *m_AdjustId;
}

void AdjustConditionsInitCommand::BindDependencies()
{
    Resolve<Conditions::IConditionsService>().RegisterVariableProvider(Create<AdjustConditionsTrackingSysIdProvider>());
}

} // namespace Kestrel::Template::Features::Adjust
