/*
 * Translates the service's calls into those of the attribution SDK. The three tracking methods
 * copy what is set into an SDK record and send it. The three getters bridge the SDK's callbacks to
 * tasks: each makes a Holder, gives one reference to the callback and one to AwaitHolder, and the
 * task ends once the callback has set the flag.
 */
#include "kestrel/platform/adjust/AdjustTrackerAdapter.h"

#include <atomic>

namespace Kestrel::Platform::Adjust {
namespace {

using namespace Hosted::Attribution;

/// What a request's callback leaves for the main thread, which looks at every frame: the result first, then the flag.
template <class T>
struct Holder {
    T Result{};
    // The SDK may call back on another thread. The atomic store after Result is written makes the
    // result visible to whoever reads true here.
    std::atomic<bool> Obtained = false;
};

// Takes the shared_ptr by value, so the coroutine's frame keeps the holder alive across the wait;
// a reference could dangle once the getter has returned.
template <class T>
Task<T> AwaitHolder(std::shared_ptr<Holder<T>> holder)
{
    co_await Wait::Until([holder] { return holder->Obtained.load(); });
    co_return holder->Result;
}

Parameters ToParameters(const OrderedMap<std::string, std::string>& map)
{
    Parameters parameters;
    for (const auto& [key, value] : map)
        parameters.emplace_back(key, value);
    return parameters;
}

} // namespace

void AdjustTrackerAdapter::AddSessionCallbackParameter(const std::string& key, const std::string& value)
{
    m_Sdk.AddGlobalCallbackParameter(key, value);
}

void AdjustTrackerAdapter::Track(const std::string& eventToken, const std::optional<AdjustTrackerParams>& params)
{
    TrackedEvent event{.Token = eventToken};
    if (params) {
        // An amount means nothing without its currency, so both or neither are set: Revenue = 9.99
        // alone sends the event with no revenue.
        if (params->RevenueCurrency && params->Revenue) {
            event.Revenue = *params->Revenue;
            event.Currency = *params->RevenueCurrency;
        }
        if (params->PartnerName && params->PartnerValue)
            event.PartnerParameters.emplace_back(*params->PartnerName, *params->PartnerValue);
        if (params->DeduplicateTransactionId)
            event.DeduplicationId = *params->DeduplicateTransactionId;
        if (params->CallbackId)
            event.CallbackId = *params->CallbackId;
        if (params->CallbackParameters)
            event.CallbackParameters = ToParameters(*params->CallbackParameters);
    }
    m_Sdk.TrackEvent(std::move(event));
}

void AdjustTrackerAdapter::TrackAdRevenue(
    AdjustTrackerAdRevenueSource source, const AdjustTrackerAdRevenueParams& params)
{
    if (source != AdjustTrackerAdRevenueSource::AppLovinMax)
        throw ArgumentOutOfRangeException("source");
    AdRevenue revenue{.Source = "applovin_max_sdk"};
    if (params.RevenueCurrency && params.RevenueAmount) {
        revenue.Revenue = *params.RevenueAmount;
        revenue.Currency = *params.RevenueCurrency;
    }
    revenue.ImpressionsCount = params.ImpressionsCount;
    // A missing text goes as an empty string, while ImpressionsCount is passed on as the optional
    // it is.
    revenue.Network = params.RevenueNetwork.value_or("");
    revenue.Unit = params.RevenueUnit.value_or("");
    revenue.Placement = params.RevenuePlacement.value_or("");
    revenue.CallbackParameters = ToParameters(params.CallbackParameters);
    revenue.PartnerParameters = ToParameters(params.PartnersParameters);
    m_Sdk.TrackAdRevenue(std::move(revenue));
}

void AdjustTrackerAdapter::TrackSubscription(const AdjustTrackerSubscriptionParams& params)
{
    PlayStoreSubscription subscription{.Price = Format("{0}", params.Price),
        .Currency = params.CurrencyCode,
        .Sku = params.StoreIdForAndroid,
        .OrderId = params.OrderIdForAndroid,
        .Signature = params.SignatureForAndroid,
        .PurchaseToken = params.PurchaseTokenForAndroid};
    // The number goes over as decimal text, for example 1700000000 as "1700000000"; without one
    // the field keeps its default.
    if (params.TransactionDateTimestamp)
        subscription.PurchaseTime = std::to_string(*params.TransactionDateTimestamp);
    subscription.CallbackParameters = ToParameters(params.CallbackParameters);
    subscription.PartnerParameters = ToParameters(params.PartnersParameters);
    m_Sdk.TrackPlayStoreSubscription(std::move(subscription));
}

Task<std::optional<std::string>> AdjustTrackerAdapter::GetAdjustId()
{
    // Shared by the callback and the waiting task, because either may finish with it last.
    auto holder = std::make_shared<Holder<std::optional<std::string>>>();
    m_Sdk.GetAdid([holder](std::optional<std::string> id) {
        holder->Result = std::move(id);
        // Must stay after the write to Result: the waiting side reads Result as soon as it sees
        // the flag.
        holder->Obtained = true;
    });
    return AwaitHolder(holder);
}

Task<std::optional<std::string>> AdjustTrackerAdapter::GetAdvertisingId()
{
    auto holder = std::make_shared<Holder<std::optional<std::string>>>();
    m_Sdk.GetGoogleAdId([holder](std::optional<std::string> id) {
        holder->Result = std::move(id);
        holder->Obtained = true;
    });
    return AwaitHolder(holder);
}

Task<std::optional<AdjustCampaignAttributionData>> AdjustTrackerAdapter::GetAttributionData()
{
    auto holder = std::make_shared<Holder<std::optional<AdjustCampaignAttributionData>>>();
    m_Sdk.GetAttribution([holder](std::optional<AttributionRecord> record) {
        // Without a record Result stays nullopt, but the flag is still set, so the task ends with
        // nothing instead of waiting on.
        if (record)
            holder->Result = AdjustCampaignAttributionData{.Network = record->Network, .Campaign = record->Campaign};
        holder->Obtained = true;
    });
    return AwaitHolder(holder);
}

} // namespace Kestrel::Platform::Adjust
