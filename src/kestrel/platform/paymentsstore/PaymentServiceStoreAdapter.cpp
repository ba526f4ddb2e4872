/*
 * Drives an in-app store for a payment service: it starts the store with the products of a
 * database, forwards purchases, restores and queries to it, and reports outcomes through the
 * callbacks given to Init. Init fills one store configuration and calls the store's Initialize,
 * whose answer arrives in OnInitialized or OnInitializeFailed. After a success an automatic
 * restore runs on the App Store, and only then is the adapter ready; before that, purchases fail
 * with a not-ready error. While initialization is outstanding, a failure, a return to the
 * foreground or a purchase makes the assistant nudge the store.
 */
#include "kestrel/platform/paymentsstore/PaymentServiceStoreAdapter.h"

namespace Kestrel::Platform::PaymentsStore {

using namespace Hosted::Store;
using namespace Internal;
using namespace Payments;

namespace {

constexpr auto Environment = "production";

// Throws for a value outside the enum's known ones. FillBuilderWithProducts catches that, so one
// bad product is left out and the others still register.
ProductType ToStoreType(PaymentProductType type)
{
    switch (type) {
    case PaymentProductType::Consumable: return ProductType::Consumable;
    case PaymentProductType::Subscription: return ProductType::Subscription;
    case PaymentProductType::NonConsumable: return ProductType::NonConsumable;
    }
    throw ArgumentOutOfRangeException(Format("No store product has the type {0}", type));
}

// Unsupported stays a value of its own instead of becoming False. FindActive counts a subscription
// as active on True alone.
PaymentSubscriptionBool FromStoreType(Answer answer)
{
    switch (answer) {
    case Answer::True: return PaymentSubscriptionBool::True;
    case Answer::False: return PaymentSubscriptionBool::False;
    case Answer::Unsupported: return PaymentSubscriptionBool::Unsupported;
    }
    throw ArgumentOutOfRangeException("val");
}

PaymentSubscriptionInfo FromStoreType(const SubscriptionInfo& info)
{
    // Values are matched by position, so their order must follow the fields of
    // PaymentSubscriptionInfo. The first six share one type, and swapping two of them would still
    // compile.
    return {FromStoreType(info.IsSubscribed), FromStoreType(info.IsExpired), FromStoreType(info.IsCancelled),
        FromStoreType(info.IsFreeTrial), FromStoreType(info.IsAutoRenewing),
        FromStoreType(info.IsIntroductoryPricePeriod), info.ProductId, info.PurchaseDate, info.ExpireDate,
        info.CancelDate, info.RemainingTime, info.IntroductoryPrice, info.IntroductoryPricePeriod,
        info.IntroductoryPriceCycles, info.FreeTrialPeriod, info.SubscriptionPeriod};
}

} // namespace

// The store and the database are held by reference and must outlive the adapter. Each of the three
// pointers may be null, which leaves the matching feature out.
PaymentServiceStoreAdapter::PaymentServiceStoreAdapter(Logger logger, IStore& store, IPaymentDatabase& database,
    IPaymentServiceStoreAdapterForegroundMonitor* foregroundMonitor,
    IPaymentServiceStoreAdapterIosPromoPurchase* iosPromoPurchase,
    IPaymentServiceStoreAdapterGoogleCallbacks* googleCallbacks)
    : m_Logger(std::move(logger)),
      m_Store(store),
      m_Database(database),
      m_ForegroundMonitor(foregroundMonitor),
      m_GoogleCallbacks(googleCallbacks),
      m_StoreInitializationAssistant(StoreInitializationAssistantFactory::CreateAssistant(store)),
      m_FetchAdditionalProductsHelper(
          std::make_unique<PaymentServiceStoreAdapterFetchAdditionalProductsHelper>(store, m_Logger))
{
    if (iosPromoPurchase) {
        m_IosPromoPurchaseHelper = std::make_unique<PaymentServiceStoreAdapterIosPromotionalPurchaseHelper>(
            *iosPromoPurchase, store, m_Logger);
    }
}

// Ends once the store has been asked to initialize, not once it is ready. A call after a success
// does nothing, while a call after a failure goes through all the steps again.
Task<> PaymentServiceStoreAdapter::Init(
    IPaymentServiceAdapterSettings settings, IPaymentServiceAdapterCallbacks* callbacks)
{
    if (m_Initialized)
        co_return;
    // Stored before the first co_await, because a purchase or restore made while the services
    // start already uses the settings and the callbacks.
    m_Settings = settings;
    m_Callbacks = callbacks;

    m_Logger.Information("Init: prepare services");
    const bool hasServices = co_await InitServices();
    m_Logger.Information("Init: services initialization result = {0}", hasServices);
    if (!hasServices) {
        m_Logger.Error("Init: engine services are not initialized");
        // The store has not been asked to initialize on this path, so no nudge is scheduled, and
        // it takes another Init call to try again.
        m_Callbacks->OnInitializeFailed(PaymentErrors::NoStoreServicesErrorCode, PaymentErrors::NoStoreServicesError);
        co_return;
    }

    m_Logger.Information("Init: prepare builder");
    // The builder must hold the products and the platform hooks before Initialize receives it. In
    // a repeated Init, products already listed are skipped and the hooks are assigned anew.
    FillBuilderWithProducts();
    m_Logger.Information("Init: called, products.count = {0}", m_Builder.Products.size());
    RegisterAppleSpecificBuilderStuff();
    RegisterGoogleSpecificBuilderStuff();

    // Comes ahead of m_Store.Initialize, since a failure of that call leads to ScheduleAssistance,
    // which works with this logger and this delay limit.
    m_StoreInitializationAssistant->Init(m_Logger, settings.InitializationAssistanceMaximumDelaySeconds);
    if (m_ForegroundMonitor) {
        m_Logger.Information("Init: register in foreground monitor");
        // Unsubscribing first keeps a repeated Init from leaving two subscriptions, which would
        // nudge the store twice on each return to the foreground.
        m_ForegroundMonitor->AppEntersForeground.Unsubscribe(this);
        m_ForegroundMonitor->AppEntersForeground.Subscribe(this, &PaymentServiceStoreAdapter::OnAppEntersForeground);
    }

    m_Store.Initialize(*this, m_Builder);
    // NeedsAssistance answers false until this is set, so a purchase made while the services are
    // still starting fails as not ready at once, without a nudge or a wait.
    m_InitializationStarted = true;
}

// Turns an exception into false, so that Init can answer through OnInitializeFailed. Services that
// already run are not started again.
Task<bool> PaymentServiceStoreAdapter::InitServices()
{
    try {
        if (!m_Store.AreServicesInitialized())
            co_await m_Store.InitializeServices(Environment);
        co_return true;
    } catch (const std::exception& error) {
        m_Logger.Error("Exception while initializing Engine Services: {0}", error);
        co_return false;
    }
}

// Products are compared by store id, and entries stay in the builder even when they leave the
// database. With A in the builder and A, B, B in the database, A is skipped, the first B goes into
// both lists, the second B is then found in the builder, and the result is just B.
std::vector<ProductDefinition> PaymentServiceStoreAdapter::FillBuilderWithProducts()
{
    const auto products = m_Database.GetProducts();
    if (!products) {
        m_Logger.Warning("Init: no products in database");
        return {};
    }

    std::vector<ProductDefinition> added;
    for (const PaymentProduct& product : *products) {
        if (std::ranges::find(m_Builder.Products, product.StoreId(), &ProductDefinition::Id)
            != m_Builder.Products.end())
            continue;
        if (product.ProductType == PaymentProductType::Subscription && !product.SubscriptionGroup)
            m_Logger.Error("Found a subscription without a group, fix it. LinkId = {0}", product.LinkId);
        try {
            // ToStoreType throws before push_back runs, so a rejected product ends up in neither
            // list.
            added.push_back({product.StoreId(), ToStoreType(product.ProductType)});
            m_Builder.Products.push_back(added.back());
        } catch (const ArgumentOutOfRangeException& error) {
            m_Logger.Error(error, "Can't register the product {0}", product.LinkId);
        }
    }
    return added;
}

void PaymentServiceStoreAdapter::RegisterAppleSpecificBuilderStuff()
{
    // Revocations are written to the log and go no further.
    m_Builder.Apple.EntitlementsRevoked = [this](const std::vector<Product>& products) {
        m_Logger.Information("OnSubscriptionRevoked: total products = {0}", products.size());
        for (const Product& product : products)
            m_Logger.Information("OnSubscriptionRevoked: product storeId = {0}", product.Definition.Id);
    };
    if (m_IosPromoPurchaseHelper)
        m_IosPromoPurchaseHelper->SetupBuilder(m_Builder);
}

void PaymentServiceStoreAdapter::RegisterGoogleSpecificBuilderStuff()
{
    // The hook captures this, so the adapter must live for as long as the store may call it.
    m_Builder.Google.DeferredPurchase = [this](const Product& product) { OnDeferredPurchase(product); };
    if (m_GoogleCallbacks)
        SetupGoogleCallbacks(m_Builder, *m_GoogleCallbacks, m_Logger);
}

void PaymentServiceStoreAdapter::OnInitialized()
{
    m_Logger.Information("Listener.OnInitialized");
    // Not awaited, so the store's listener call can return while the restore inside Initialized is
    // still going on.
    Initialized();
}

// m_Initialized is set before the restore and m_Ready after it. In between, UpdateConfigs may
// already fetch products, but purchases are refused and Restore finishes at once, so no manual
// restore starts on top of the automatic one.
Task<> PaymentServiceStoreAdapter::Initialized()
{
    m_StoreInitializationAssistant->StopAssistance();
    RegisterAppleSpecificStuff();
    m_Initialized = true;

    co_await DoRestore(false);
    m_Ready = true;
    m_Callbacks->OnInitialized();
    m_Logger.Information("Init: finished");
}

// Has to wait for the store's success, because RegisterProducts looks up store products by id.
void PaymentServiceStoreAdapter::RegisterAppleSpecificStuff()
{
    m_Store.Apple().RegisterPurchaseDeferredListener([this](const Product& product) { OnDeferredPurchase(product); });
    if (m_IosPromoPurchaseHelper)
        m_IosPromoPurchaseHelper->RegisterProducts();
}

// Each failure is reported even though a later nudge may still bring the store up, so the service
// can receive OnInitializeFailed first and OnInitialized afterwards.
void PaymentServiceStoreAdapter::OnInitializeFailed(
    InitializationFailureReason reason, const std::optional<std::string>& message)
{
    if (message)
        m_Logger.Information("Listener.OnInitializeFailed: error = {0},  message = {1}", reason, *message);
    else
        m_Logger.Information("Listener.OnInitializeFailed: error = {0}", reason);

    m_Callbacks->OnInitializeFailed(static_cast<int>(reason), message.value_or(""));
    AssistInitializationDelayed();
}

void PaymentServiceStoreAdapter::AssistInitializationDelayed()
{
    if (NeedsAssistance())
        m_StoreInitializationAssistant->ScheduleAssistance();
}

void PaymentServiceStoreAdapter::OnAppEntersForeground()
{
    AssistInitializationRightNow();
}

// True only from the call to Initialize until its success, and only if the settings leave
// assistance on.
bool PaymentServiceStoreAdapter::NeedsAssistance() const
{
    return !m_Settings.DisableInitializationAssistance && m_InitializationStarted && !m_Initialized;
}

// True means that a nudge was made, not that the store is now initialized.
bool PaymentServiceStoreAdapter::AssistInitializationRightNow()
{
    return NeedsAssistance() && m_StoreInitializationAssistant->AssistNow();
}

// Before initialization this leaves the builder untouched, so products that appear in the meantime
// still count as new in a later call. Once a product is in the builder it is not requested again,
// whatever became of its fetch.
Task<> PaymentServiceStoreAdapter::UpdateConfigs()
{
    if (m_Initialized)
        co_await m_FetchAdditionalProductsHelper->FetchNewProducts(FillBuilderWithProducts());
}

// The product is taken by value because the coroutine can suspend in the wait below, when the
// reference given to Purchase may no longer be valid.
Task<> PaymentServiceStoreAdapter::RunPurchase(PaymentProduct product)
{
    const std::string storeId = product.StoreId();
    m_Logger.Information("Purchase: start, ready = {0}, linkId = {1}, storeId = {2}, type = {3}", m_Ready,
        product.LinkId, storeId, product.ProductType);
    // A nudge gives the store a set time to come up. m_Ready is read after the wait, so the
    // purchase goes on if initialization finished in time and is refused otherwise.
    if (AssistInitializationRightNow())
        co_await Wait::RealSeconds(m_Settings.AwaitInitializationAssistanceDuringPurchaseSeconds);

    if (!m_Ready) {
        m_Callbacks->OnPurchaseFailed(storeId, false, PaymentErrors::NotReadyErrorCode, PaymentErrors::NotReadyError);
        co_return;
    }

    try {
        if (product.ProductType == PaymentProductType::Subscription) {
            // The helper asks this adapter which subscription is active and gets no answer unless
            // m_Ready is set, so the check above must come first.
            PaymentServiceStoreAdapterSubscriptionHelper{m_Logger, m_Store, m_Database, *this}.PurchaseSubscription(
                product);
        } else {
            m_Logger.Information("Purchase: initiate purchase for non-subscription product");
            // This only starts the purchase. Its outcome arrives later in ProcessPurchase or
            // OnPurchaseFailed.
            m_Store.InitiatePurchase(storeId);
        }
    } catch (const std::exception& error) {
        // Unanswered, the purchase would block the screen for good.
        m_Logger.Error(error, "Purchase: failed for storeId = {0}", storeId);
        constexpr auto reason = PurchaseFailureReason::Unknown;
        m_Callbacks->OnPurchaseFailed(storeId, false, static_cast<int>(reason), EnumName(reason));
    }
}

PurchaseProcessingResult PaymentServiceStoreAdapter::ProcessPurchase(const Product& product)
{
    const std::string& storeId = product.Definition.Id;
    m_Logger.Information("Listener.ProcessPurchase: storeId = {0}", storeId);
    // A deferred purchase must not be reported as finished, so the store gets Pending and
    // OnPurchaseFinished is not called.
    if (m_Store.Google().IsPurchasedProductDeferred(product)) {
        m_Logger.Information("Listener.ProcessPurchase: purchase is deferred, storeId = {0}", storeId);
        return PurchaseProcessingResult::Pending;
    }

    // The service hears of the purchase before the store is told that it is complete. The order id
    // is empty for a receipt without the nested JSON that TryExtractOrderId reads.
    m_Callbacks->OnPurchaseFinished(
        storeId, product.AppleProductIsRestored, product.TransactionId, TryExtractOrderId(product.Receipt));
    return PurchaseProcessingResult::Complete;
}

void PaymentServiceStoreAdapter::OnPurchaseFailed(
    const Product& product, PurchaseFailureReason reason, const std::optional<std::string>& message)
{
    const std::string& storeId = product.Definition.Id;
    if (message) {
        m_Logger.Information("Listener.OnPurchaseFailed (with description): storeId = {0}, reason = {1}, message = {2}",
            storeId, reason, *message);
    } else {
        m_Logger.Information("Listener.OnPurchaseFailed: storeId = {0}, reason = {1}", storeId, reason);
    }

    // The flag singles out a cancellation by the user from real failures. The text is the reason's
    // name, or the reason and the message joined by a colon.
    m_Callbacks->OnPurchaseFailed(storeId, reason == PurchaseFailureReason::UserCancelled, static_cast<int>(reason),
        message ? Format("{0}:{1}", reason, *message) : EnumName(reason));
}

// Reached from both platforms: through the builder's Google hook and through the listener
// registered with Apple.
void PaymentServiceStoreAdapter::OnDeferredPurchase(const Product& product)
{
    m_Logger.Information("OnDeferredPurchase: storeId = {0}", product.Definition.Id);
    m_Callbacks->OnPurchaseDeferred(product.Definition.Id);
}

// Where nothing can be restored, OnRestoreFinished is still sent so that the caller is not left
// waiting, but no OnRestoreStarted precedes it.
void PaymentServiceStoreAdapter::Restore()
{
    if (m_Ready && HasRestore())
        DoRestoreNotWait(true);
    else
        m_Callbacks->OnRestoreFinished(true);
}

// A false result or an exception is only logged, and OnRestoreFinished follows either way, so it
// means that the restore has ended, not that it worked. Off the App Store no callback is sent.
Task<> PaymentServiceStoreAdapter::DoRestore(bool calledManually)
{
    m_Logger.Information("Restore: start, manually = {0}", calledManually);
    if (HasRestore()) {
        m_Callbacks->OnRestoreStarted(calledManually);
        const WaitObject finished;
        try {
            m_Store.Apple().RestoreTransactions([finished, logger = m_Logger](bool success, const std::string& error) {
                logger.Information("Restore: success = {0}, error = {1}", success, error);
                finished.Finish();
            });
            co_await finished;
        } catch (const std::exception& error) {
            m_Logger.Error(error, "Restore: failed");
        }
        m_Callbacks->OnRestoreFinished(calledManually);
    }
    m_Logger.Information("Restore: finish, manually = {0}", calledManually);
}

std::optional<PaymentProductLocalInfo> PaymentServiceStoreAdapter::GetLocalInfo(const PaymentProduct& product) const
{
    // The store is not asked before m_Ready, and a product without metadata is treated like an
    // unknown one.
    const auto storeProduct = m_Ready ? m_Store.ProductWithId(product.StoreId()) : std::nullopt;
    if (!storeProduct || !storeProduct->Metadata)
        return std::nullopt;
    const ProductMetadata& metadata = *storeProduct->Metadata;
    return PaymentProductLocalInfo{metadata.LocalizedPriceString, metadata.IsoCurrencyCode, metadata.LocalizedPrice};
}

// The result depends on the feature. The first gives back the state just set, or false before
// m_Ready; the second ignores enabled and tells whether payments can be made; other names give
// false.
bool PaymentServiceStoreAdapter::EnableFeature(const std::string& featureName, bool enabled)
{
    if (featureName == AskToBuyFeatureName && m_Ready) {
        m_Store.Apple().SetSimulateAskToBuy(enabled);
        return enabled;
    }
    return featureName == AppleCheckPaymentAvailableFeatureName && m_Store.Apple().CanMakePayments();
}

// An empty result covers an adapter that is not ready, a product of another type, one the store
// does not know, missing info and an exception. FindActive treats them all as not active.
std::optional<PaymentSubscriptionInfo> PaymentServiceStoreAdapter::GetSubscriptionInfo(
    const PaymentProduct& product) const
{
    if (!m_Ready || product.ProductType != PaymentProductType::Subscription
        || !m_Store.ProductWithId(product.StoreId()))
        return std::nullopt;
    try {
        if (const auto info = m_Store.GetSubscriptionInfo(product.StoreId()))
            return FromStoreType(*info);
    } catch (const std::exception& error) {
        m_Logger.Error("Exception while getting subscription info, ex = {0}", error);
    }
    return std::nullopt;
}

} // namespace Kestrel::Platform::PaymentsStore
