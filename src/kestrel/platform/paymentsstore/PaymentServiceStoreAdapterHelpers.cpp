/*
 * Holds the parts of the store adapter that deal with one concern each: reading an order id from a
 * receipt, fetching products late, Apple promotional purchases, Google connection hooks and
 * switching between subscriptions. The hooks are put into the store configuration before the store
 * starts, while fetching, promotion visibility and subscription purchases need a store that is
 * already initialized. The subscription part calls back into the adapter to learn what the user
 * currently owns.
 */
#include "kestrel/platform/paymentsstore/PaymentServiceStoreAdapterHelpers.h"

namespace Kestrel::Platform::PaymentsStore::Internal {

using namespace Hosted::Store;
using namespace Payments;

// For a receipt {"Payload": P}, the first pass makes P the text, the second parses P and takes its
// "json" string, and the third parses that and takes "orderId". A level that does not parse, or
// whose member is missing or null, ends the search with no id.
std::optional<std::string> TryExtractOrderId(const std::string& receipt)
{
    // Each level is JSON text inside a string of the one above.
    std::string text = receipt;
    for (const char* name : {"Payload", "json", "orderId"}) {
        const auto json = Json::TryParse(text);
        const Json* member = json ? json->Find(name) : nullptr;
        if (!member || member->IsNull())
            return std::nullopt;
        text = member->ToString();
    }
    return text;
}

PaymentServiceStoreAdapterFetchAdditionalProductsHelper::PaymentServiceStoreAdapterFetchAdditionalProductsHelper(
    IStore& store, Logger logger)
    : m_Store(store), m_Logger(std::move(logger))
{
}

Task<> PaymentServiceStoreAdapterFetchAdditionalProductsHelper::FetchNewProducts(
    std::vector<ProductDefinition> definitions)
{
    // The wait comes before the check for an empty list, so a caller with nothing new still waits
    // for a fetch that is under way.
    co_await AsyncUtils::WaitUntil([this] { return !m_FetchInProgress; });
    if (definitions.empty())
        co_return;

    m_FetchInProgress = true;
    // Set before the request, because a callback that ran inside FetchAdditionalProducts would
    // otherwise have its false overwritten and the wait below would not end.
    m_RequestingProducts = true;
    // Frees the next caller on each way out, an exception included. m_RequestingProducts is
    // separate, as it only tracks the store's answer to this request.
    ScopeGuard done([this] { m_FetchInProgress = false; });
    const auto onSuccess = [this] {
        m_Logger.Information("FetchAdditionalProductsHelper: Fetch successful");
        m_RequestingProducts = false;
    };
    const auto onFailure = [this](InitializationFailureReason reason, const std::string& message) {
        m_Logger.Error(
            "FetchAdditionalProductsHelper: Error during fetch, reason = {0}, message = {1}", reason, message);
        // Cleared on failure too, or the wait below would go on forever and block later fetches.
        m_RequestingProducts = false;
    };
    m_Store.FetchAdditionalProducts(std::move(definitions), onSuccess, onFailure);
    co_await AsyncUtils::WaitUntil([this] { return !m_RequestingProducts; });
}

PaymentServiceStoreAdapterIosPromotionalPurchaseHelper::PaymentServiceStoreAdapterIosPromotionalPurchaseHelper(
    IPaymentServiceStoreAdapterIosPromoPurchase& iosPromoPurchase, IStore& store, Logger logger)
    : m_IosPromoPurchase(iosPromoPurchase), m_Store(store), m_Logger(std::move(logger))
{
}

void PaymentServiceStoreAdapterIosPromotionalPurchaseHelper::SetupBuilder(StoreConfiguration& configuration)
{
    configuration.Apple.PromotionalPurchaseInterceptor = [this](const Product& product) {
        OnApplePromotionalPurchase(product.Definition.Id);
    };
}

// An id that is in both lists ends up with Default, because the disabling pass runs second. A list
// that is not supplied leaves the visibility of its products as it was.
void PaymentServiceStoreAdapterIosPromotionalPurchaseHelper::RegisterProducts()
{
    if (const auto storeIds = m_IosPromoPurchase.GetPromotionalStoreIds()) {
        m_Logger.Information("PromotionalPurchase: try register {0} products", storeIds->size());
        SetVisibility(*storeIds, PromotionVisibility::Show);
    }
    if (const auto storeIds = m_IosPromoPurchase.GetPromotionalStoreIdsToDisable()) {
        m_Logger.Information("PromotionalPurchase: try disable {0} products", storeIds->size());
        SetVisibility(*storeIds, PromotionVisibility::Default);
    }
}

void PaymentServiceStoreAdapterIosPromotionalPurchaseHelper::SetVisibility(
    const std::vector<std::string>& storeIds, PromotionVisibility visibility)
{
    for (const std::string& storeId : storeIds) {
        // Ids that the store does not know, or cannot sell at present, are passed over without a
        // log entry.
        if (const auto product = m_Store.ProductWithId(storeId); product && product->AvailableToPurchase())
            m_Store.Apple().SetStorePromotionVisibility(*product, visibility);
    }
}

// Takes the id by value, since the coroutine outlasts the interceptor call that started it. The
// store is told to continue only after the game's own processing has ended.
Task<> PaymentServiceStoreAdapterIosPromotionalPurchaseHelper::OnApplePromotionalPurchase(std::string storeId)
{
    m_Logger.Information("PromotionalPurchase: OnApplePromotionalPurchase for storeId = {0}", storeId);
    co_await m_IosPromoPurchase.ProcessPromotionalPurchase(storeId);
    m_Store.Apple().ContinuePromotionalPurchases();
}

// The hook is asked once, at setup, which events it wants, so a later change of its answer has no
// effect on this configuration. It is captured by reference and must outlive the store's use of
// the callbacks, while the logger is copied into them.
void SetupGoogleCallbacks(
    StoreConfiguration& configuration, IPaymentServiceStoreAdapterGoogleCallbacks& hook, Logger logger)
{
    if (hook.ListenToServiceDisconnect()) {
        configuration.Google.ServiceDisconnectAtInitialization = [&hook, logger] {
            logger.Information("GoogleCallbacks: Unable to connect to the Google Play Billing service. User may not "
                               "have a Google account on their device.");
            hook.OnServiceDisconnect();
        };
    }
    if (hook.ListenToProductQueryFailed()) {
        configuration.Google.QueryProductDetailsFailed = [&hook, logger](int retryCount) {
            logger.Information("GoogleCallbacks: Failed to query product details {0} times", retryCount);
            hook.OnProductQueryFailed(retryCount);
        };
    }
}

void PaymentServiceStoreAdapterSubscriptionHelper::PurchaseSubscription(const PaymentProduct& product) const
{
    Log.Information(
        "PurchaseSubscription: purchase of subscription product with group = {0}", product.SubscriptionGroup);
    const auto active = FindActive(product);
    if (!active)
        return Store.InitiatePurchase(product.StoreId());

    const bool isGoogleStore = Store.Platform() == StorePlatform::GooglePlay;
    Log.Information("PurchaseSubscription: {0}: has previously active subscription, storeId = {1}, linkId = {2}",
        isGoogleStore ? "Google" : "iOS", active->StoreId(), active->LinkId);
    // Only Google Play gets an explicit replacement of the old subscription; elsewhere a plain
    // purchase of the new one is enough for this code.
    if (!isGoogleStore)
        return Store.InitiatePurchase(product.StoreId());

    // Going from a price of 5 to 10 is an upgrade, which is charged pro rata and takes effect at
    // once. Going from 10 to 5 is deferred, and so is a change between equal prices.
    const bool isUpgrade = active->VirtualPrice < product.VirtualPrice;
    Log.Information(
        "PurchaseSubscription: Google: subscription will be {0} to a new one", isUpgrade ? "upgraded" : "downgraded");
    Store.Google().UpgradeDowngradeSubscription(active->StoreId(), product.StoreId(),
        isUpgrade ? ReplacementMode::ImmediateAndChargeProratedPrice : ReplacementMode::Deferred);
}

std::optional<PaymentProduct> PaymentServiceStoreAdapterSubscriptionHelper::FindActive(
    const PaymentProduct& product) const
{
    auto group = Database.GetProducts();
    if (!group) {
        Log.Information("PurchaseSubscription: products database is null");
        return std::nullopt;
    }
    std::erase_if(*group, [&](const PaymentProduct& other) {
        return other.ProductType != PaymentProductType::Subscription
            || other.SubscriptionGroup != product.SubscriptionGroup;
    });
    // With the cheapest first, the search below returns the lowest-priced active subscription if
    // several are active. The stable sort keeps the database order among equal prices.
    std::ranges::stable_sort(*group, {}, &PaymentProduct::VirtualPrice);
    Log.Information("PurchaseSubscription: amount of subscriptions of the same group = {0}", group->size());

    for (const PaymentProduct& member : *group) {
        // Goes through the adapter rather than the store, so a failed lookup comes back empty and
        // the search moves on to the next member.
        const auto info = Adapter.GetSubscriptionInfo(member);
        if (info && info->IsSubscribed == PaymentSubscriptionBool::True)
            return member;
    }
    Log.Information("PurchaseSubscription: no previously active subscription, initiate purchase");
    return std::nullopt;
}

} // namespace Kestrel::Platform::PaymentsStore::Internal
