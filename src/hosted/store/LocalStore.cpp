/*
 * Simulates a platform store whose purchases outlast the run in a ledger. Initialize connects and
 * then delivers the transactions left unfinished. A purchase goes through Sell, which checks it,
 * asks the player, records it in the ledger and delivers it to the listener. A transaction is
 * finished once the listener answers Complete; otherwise it stays open for a later connection.
 * Settings are consulted along the way, so a simulated fault can strike at several stages.
 */
#include "hosted/store/LocalStore.h"

#include "engine/core/Resources.h"
#include "engine/device/Network.h"

#include <cmath>

namespace Hosted::Store {
namespace {

/// Between the payment and its delivery.
constexpr double ProcessingSeconds = 0.1;

Task<> Latency()
{
    return Wait::RealSeconds(StoreSettings::Read().DelaySeconds);
}

// Being offline and the Unavailable fault look the same to callers.
bool IsReachable()
{
    return Network::IsOnline() && StoreSettings::Read().Fault != StoreFault::Unavailable;
}

Answer AnswerOf(bool value)
{
    return value ? Answer::True : Answer::False;
}

} // namespace

LocalStore::LocalStore(IStoreSheet& sheet) : m_Sheet(sheet)
{
}

Task<> LocalStore::InitializeServices(std::string environment)
{
    // The failure below arrives through the task on a later frame, not from the call itself.
    co_await Wait::NextFrame();
    if (StoreSettings::Read().Fault == StoreFault::NoServices)
        throw IOException("The services of the environment " + environment + " did not start");
    m_AreServicesInitialized = true;
}

void LocalStore::Initialize(IStoreListener& listener, StoreConfiguration configuration)
{
    // Both are stored before Connect, which reports to the listener and looks up the configured
    // products.
    m_Listener = &listener;
    m_Configuration = std::move(configuration);
    Connect();
}

void LocalStore::OnPause(bool isPaused)
{
    // Before Initialize there is no listener to report to, so a resume does nothing; once
    // connected, Connect returns at once.
    if (!isPaused && m_Listener)
        Connect();
}

Task<> LocalStore::Connect()
{
    if (m_IsConnected || m_IsConnecting)
        co_return;
    m_IsConnecting = true;
    // Clears the flag on every way out, including the early returns below; otherwise one failed
    // attempt would block all retries.
    ScopeGuard idle([this] { m_IsConnecting = false; });
    co_await Latency();

    // A stalled start tells the listener nothing, but a later resume can try again.
    if (StoreSettings::Read().Fault == StoreFault::Stall)
        co_return;
    if (!IsReachable())
        co_return ReportConnectionFailure(InitializationFailureReason::PurchasingUnavailable);
    ReadListings();
    const auto isListed = [this](const ProductDefinition& product) { return m_Listings.contains(product.Id); };
    // One listed product is enough to start. An empty product list counts as none listed and fails
    // too.
    if (std::ranges::none_of(m_Configuration.Products, isListed))
        co_return ReportConnectionFailure(InitializationFailureReason::NoProductsAvailable);

    m_IsConnected = true;
    // The listener hears of the start before any old transaction reaches it. The deliveries are
    // not awaited, so one that is still unpaid does not hold up the others.
    m_Listener->OnInitialized();
    for (const StoreTransaction& transaction : StoreLedger::Read().Transactions) {
        if (!transaction.IsFinished)
            DeliverWhenPaid(transaction);
    }
}

void LocalStore::ReportConnectionFailure(InitializationFailureReason reason)
{
    const auto& google = m_Configuration.Google;
    if (Platform() == StorePlatform::GooglePlay) {
        if (reason == InitializationFailureReason::PurchasingUnavailable && google.ServiceDisconnectAtInitialization)
            google.ServiceDisconnectAtInitialization();
        // The Google callbacks run on every failed attempt, with a rising count here, unlike the
        // listener's report below.
        if (reason == InitializationFailureReason::NoProductsAvailable && google.QueryProductDetailsFailed)
            google.QueryProductDetailsFailed(++m_FailedQueries);
    }
    // Retries that fail in the same way stay quiet.
    if (std::exchange(m_ReportedFailure, reason) != reason)
        m_Listener->OnInitializeFailed(reason, std::nullopt);
}

void LocalStore::ReadListings()
{
    // Starts from the built-in listings each time, then lets the settings replace or add whole
    // entries by id.
    m_Listings = Resources::Load<decltype(m_Listings)>("Store/Listings").value();
    for (const auto& [id, listing] : StoreSettings::Read().Listings)
        m_Listings.insert_or_assign(id, listing);
}

void LocalStore::FetchAdditionalProducts(
    std::vector<ProductDefinition> products, std::function<void()> onSuccess, FetchFailure onFailure)
{
    Fetch(std::move(products), std::move(onSuccess), std::move(onFailure));
}

Task<> LocalStore::Fetch(
    std::vector<ProductDefinition> products, std::function<void()> onSuccess, FetchFailure onFailure)
{
    co_await Latency();
    if (!IsReachable())
        co_return onFailure(InitializationFailureReason::PurchasingUnavailable, "The store can't be reached");
    // Listings are refreshed and products registered before onSuccess, so the callback can already
    // look them up. A repeated id is appended again, but ProductWithId keeps finding the first.
    ReadListings();
    m_Configuration.Products.insert(m_Configuration.Products.end(), products.begin(), products.end());
    onSuccess();
}

std::optional<Product> LocalStore::ProductWithId(const std::string& id) const
{
    const auto definition = std::ranges::find(m_Configuration.Products, id, &ProductDefinition::Id);
    if (definition == m_Configuration.Products.end())
        return std::nullopt;

    Product product{*definition};
    // A registered product without a listing is still returned, but without metadata, so it can't
    // be bought.
    if (const StoreListing* listing = m_Listings.TryGet(id)) {
        // Rounds to hundredths: 4.99 at a rate of 0.92 is 4.5908, which becomes 4.59.
        const double price = std::round(listing->Price * m_StartSettings.CurrencyPerDollar * 100) / 100;
        product.Metadata = {Format(m_StartSettings.PriceFormat, price), m_StartSettings.CurrencyCode, price};
    }
    return product;
}

void LocalStore::InitiatePurchase(const std::string& id)
{
    // Thrown straight at the caller, whereas the refusals in Sell go to the listener.
    if (StoreSettings::Read().Fault == StoreFault::Throw)
        throw InvalidOperationException("The store was told to throw");
    // An unregistered id becomes a product without metadata, which Sell refuses through the
    // listener.
    Sell(ProductWithId(id).value_or(Product{{id}}), std::nullopt);
}

void LocalStore::UpgradeDowngradeSubscription(const std::string& oldId, const std::string& newId, ReplacementMode mode)
{
    Sell(ProductWithId(newId).value_or(Product{{newId}}), Replacement{oldId, mode});
}

Task<> LocalStore::Sell(Product product, std::optional<Replacement> replacement)
{
    co_await Latency();
    if (const auto reason = ReasonToRefuse(product))
        co_return m_Listener->OnPurchaseFailed(product, *reason, std::nullopt);

    StoreTransaction transaction;
    // Errors from the sheet or the ledger become an Unknown failure. Delivery stays outside, so an
    // exception from the listener there is not reported as a failed purchase.
    try {
        if (!co_await Ask(product))
            co_return m_Listener->OnPurchaseFailed(product, PurchaseFailureReason::UserCancelled, std::nullopt);
        // Checked again because the connection may have gone while the sheet was open.
        if (!IsReachable() || StoreSettings::Read().Fault == StoreFault::Decline)
            co_return m_Listener->OnPurchaseFailed(product, PurchaseFailureReason::PaymentDeclined, "Not authorised");
        // Recorded before the processing delay: if the game ends during it, the next connection
        // finds the transaction and delivers it.
        transaction = Record(product, replacement);
    } catch (const std::exception& error) {
        co_return m_Listener->OnPurchaseFailed(product, PurchaseFailureReason::Unknown, error.what());
    }

    co_await Wait::RealSeconds(ProcessingSeconds);
    const ProductListener& onDeferred =
        Platform() == StorePlatform::AppStore ? m_AppleDeferredListener : m_Configuration.Google.DeferredPurchase;
    if (!transaction.IsPaid() && onDeferred)
        onDeferred(product);
    co_await DeliverWhenPaid(transaction);
}

std::optional<PurchaseFailureReason> LocalStore::ReasonToRefuse(const Product& product) const
{
    if (!IsReachable())
        return PurchaseFailureReason::PurchasingUnavailable;
    if (!product.AvailableToPurchase())
        return PurchaseFailureReason::ProductUnavailable;

    // Kept in a local because `latest` points into it.
    StoreLedger ledger = StoreLedger::Read();
    const StoreTransaction* latest = ledger.Latest(product.Definition.Id);
    // Comes before the duplicate check, so an unfinished non-consumable counts as pending, not as
    // a duplicate.
    if (m_IsSheetOpen || (latest && !latest->IsFinished))
        return PurchaseFailureReason::ExistingPurchasePending;
    if (latest && product.Definition.Type == ProductType::NonConsumable)
        return PurchaseFailureReason::DuplicateTransaction;
    return std::nullopt;
}

Task<bool> LocalStore::Ask(Product product)
{
    // While this is set, ReasonToRefuse turns other purchases away; the guard clears it even if
    // the sheet throws.
    m_IsSheetOpen = true;
    ScopeGuard closed([this] { m_IsSheetOpen = false; });
    // A copy, since a fetch may replace the listings while the sheet is open.
    const StoreListing listing = m_Listings.at(product.Definition.Id);
    const int days = product.Definition.Type == ProductType::Subscription ? listing.Days : 0;
    co_return co_await m_Sheet.Confirm({listing.Title, listing.Icon, product.Metadata->LocalizedPriceString, days});
}

StoreTransaction LocalStore::Record(const Product& product, const std::optional<Replacement>& replacement) const
{
    const StoreSettings settings = StoreSettings::Read();
    StoreLedger ledger = StoreLedger::Read();

    StoreTransaction transaction;
    // Numbers follow the ledger's length, so three entries make the next one 4. Deliver finds
    // entries by this number, so removing entries would lead to duplicates.
    transaction.Number = static_cast<int>(ledger.Transactions.size()) + 1;
    transaction.ProductId = product.Definition.Id;
    transaction.Type = product.Definition.Type;
    transaction.IsDeferred = settings.Fault == StoreFault::Defer || m_AsksToBuy;
    transaction.PaidAt = Time::UtcNow().AddSeconds(transaction.IsDeferred ? settings.DeferSeconds : 0);

    if (transaction.Type == ProductType::Subscription) {
        transaction.StartsAt = transaction.PaidAt;
        if (StoreTransaction* old = replacement ? ledger.Latest(replacement->OldId) : nullptr) {
            // A deferred change starts when the old period ends: with 10 days left, a 30-day plan
            // runs from day 10 to day 40. Other changes cut the old period short at the payment.
            if (replacement->Mode == ReplacementMode::Deferred)
                transaction.StartsAt = std::max(old->ExpiresAt, transaction.PaidAt);
            else
                old->ExpiresAt = transaction.PaidAt;
        }
        transaction.ExpiresAt = transaction.StartsAt.AddDays(m_Listings.at(transaction.ProductId).Days);
    }

    ledger.Transactions.push_back(transaction);
    ledger.Write();
    return transaction;
}

Task<> LocalStore::DeliverWhenPaid(StoreTransaction transaction)
{
    // On Google Play an unpaid transaction is delivered twice, now and after payment; on the App
    // Store only after payment.
    if (!transaction.IsPaid()) {
        if (Platform() == StorePlatform::GooglePlay)
            Deliver(transaction);
        co_await Wait::Until([transaction] { return transaction.IsPaid(); });
    }
    Deliver(transaction);
}

void LocalStore::Deliver(const StoreTransaction& transaction, bool isRestored)
{
    // What the game has not registered waits for a start at which it has.
    std::optional<Product> product = ProductWithId(transaction.ProductId);
    if (!product)
        return;
    product->Receipt = transaction.Receipt();
    product->TransactionId = transaction.Id();
    product->AppleProductIsRestored = isRestored;
    // A restored transaction is already finished, so the ledger needs no change.
    if (m_Listener->ProcessPurchase(*product) == PurchaseProcessingResult::Pending || transaction.IsFinished)
        return;

    // Read afresh, because other purchases may have been recorded while this one waited for its
    // payment.
    StoreLedger ledger = StoreLedger::Read();
    for (StoreTransaction& stored : ledger.Transactions)
        stored.IsFinished |= stored.Number == transaction.Number;
    ledger.Write();
}

bool LocalStore::IsPurchasedProductDeferred(const Product& product) const
{
    return std::ranges::any_of(StoreLedger::Read().Transactions, [&](const StoreTransaction& transaction) {
        // Needs the product as Deliver passed it on, with its TransactionId filled in.
        return transaction.Id() == product.TransactionId && !transaction.IsPaid();
    });
}

std::optional<SubscriptionInfo> LocalStore::GetSubscriptionInfo(const std::string& id) const
{
    const DateTime now = Time::UtcNow();
    std::optional<SubscriptionInfo> info;
    bool isRunning = false;
    for (const StoreTransaction& transaction : StoreLedger::Read().Transactions) {
        if (transaction.ProductId != id || !transaction.IsPaid())
            continue;
        // A period bought ahead follows the one that is running.
        isRunning |= transaction.StartsAt <= now && now < transaction.ExpiresAt;
        info.emplace();
        info->IsSubscribed = AnswerOf(isRunning);
        info->IsExpired = AnswerOf(transaction.ExpiresAt <= now);
        info->ProductId = id;
        info->PurchaseDate = transaction.PaidAt;
        info->ExpireDate = transaction.ExpiresAt;
        info->RemainingTime = std::max(transaction.ExpiresAt - now, TimeSpan());
        info->SubscriptionPeriod = transaction.ExpiresAt - transaction.StartsAt;
    }
    return info;
}

bool LocalStore::CanMakePayments() const
{
    // Ignores the network: a device that is offline may still make payments.
    return StoreSettings::Read().Fault != StoreFault::Unavailable;
}

void LocalStore::RestoreTransactions(std::function<void(bool, const std::string&)> done)
{
    Restore(std::move(done));
}

Task<> LocalStore::Restore(std::function<void(bool, const std::string&)> done)
{
    co_await Latency();
    const bool isReachable = IsReachable();
    // Runs when the coroutine ends, so `done` follows the deliveries below and is also called when
    // the store can't be reached.
    ScopeGuard answer([&] { done(isReachable, isReachable ? "" : "The store can't be reached"); });
    if (!isReachable)
        co_return;
    for (const StoreTransaction& transaction : StoreLedger::Read().Transactions) {
        // Unfinished transactions are left out, as Connect delivers those.
        if (transaction.IsFinished && transaction.Type != ProductType::Consumable)
            Deliver(transaction, true);
    }
}

void LocalStore::RegisterPurchaseDeferredListener(ProductListener listener)
{
    m_AppleDeferredListener = std::move(listener);
}

void LocalStore::SetStorePromotionVisibility(const Product& product, PromotionVisibility visibility)
{
    m_Promotions[product.Definition.Id] = visibility;
}

void LocalStore::BuyFromStorePage(const std::string& id)
{
    if (Platform() != StorePlatform::AppStore || m_Promotions.GetOr(id) != PromotionVisibility::Show)
        return;
    // Held before the interceptor runs, so that it may call ContinuePromotionalPurchases at once.
    m_HeldPromotions.push_back(id);
    if (const ProductListener& intercept = m_Configuration.Apple.PromotionalPurchaseInterceptor)
        intercept(ProductWithId(id).value());
    else
        ContinuePromotionalPurchases();
}

void LocalStore::ContinuePromotionalPurchases()
{
    // Emptied before buying, so a repeated call does not buy the same promotions again.
    for (const std::string& id : std::exchange(m_HeldPromotions, {}))
        InitiatePurchase(id);
}

} // namespace Hosted::Store
