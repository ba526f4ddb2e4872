/*
 * Carries purchases and restores between the game and the store adapter. Opening a purchase saves
 * its offer as the pending entry under the store id and then asks the adapter, whose answer
 * arrives in one of the callbacks. The callback looks up the open purchase and the entry, settles
 * both and raises the events. The entry decides what is granted, so an answer can be attributed
 * even when no purchase is open any more. Awaiting callers poll results and flags that the
 * callbacks set.
 */
#include "kestrel/platform/payments/PaymentService.h"

#include "engine/device/Preferences.h"

#include <ranges>

namespace Kestrel::Platform::Payments {
namespace {

// A missing entry is printed with an empty virtualId and place, so the log line still names the
// store id.
std::string DescribeEntry(const std::string& storeId, const std::optional<ProcessingPayment>& entry)
{
    const ProcessingPayment payment = entry.value_or(ProcessingPayment());
    return Format("storeId = {0}, virtualId = {1}, place = {2}", storeId, payment.VirtualId, payment.Place);
}

// A null product counts as no subscription, so callers settle its entry the way they do for a
// one-time product.
bool IsSubscription(const PaymentProductForPlacePtr& product)
{
    return product && product->Product.ProductType == PaymentProductType::Subscription;
}

} // namespace

PaymentService::PaymentService(Logger logger, IPaymentServiceSettings settings, IPaymentServiceAdapter& adapter,
    IPaymentDatabase& database, IProcessingPaymentStorage& processingStorage,
    IPaymentServiceRewardsCallback& rewardsCallback)
    : m_Logger(std::move(logger)),
      m_Settings(settings),
      m_Adapter(adapter),
      m_Database(database),
      m_ProcessingStorage(processingStorage),
      m_RewardsCallback(rewardsCallback)
{
}

Task<> PaymentService::Init()
{
    if (CheckEnabled("Init"))
        co_await m_Adapter.Init(m_Settings, this);
}

void PaymentService::UpdateConfigs()
{
    if (Enabled())
        UpdateAdapter();
}

Task<> PaymentService::UpdateAdapter()
{
    co_await Wait::Until([this] { return m_OpenPurchases.empty(); });
    co_await Wait::While([this] { return m_RestoreInProgress; });
    co_await Wait::While([this] { return m_UpdateConfigsInProgress; });

    m_UpdateConfigsInProgress = true;
    // The guard clears the flag even if the adapter throws; otherwise the next update would wait
    // forever.
    ScopeGuard done([this] { m_UpdateConfigsInProgress = false; });
    co_await m_Adapter.UpdateConfigs();
}

void PaymentService::Purchase(PaymentProductForPlacePtr paymentProductForPlace, PaymentExtraArgs extraArgs)
{
    if (CheckEnabled("Purchase"))
        Open(paymentProductForPlace, extraArgs);
}

Task<std::optional<PaymentAsyncResult>> PaymentService::PurchaseAsync(
    PaymentProductForPlacePtr paymentProductForPlace, PaymentExtraArgs extraArgs)
{
    if (!CheckEnabled("PurchaseAsync"))
        co_return std::nullopt;

    // Close removes the purchase from the open list, but this shared pointer keeps its result
    // readable. If saving the entry failed, the result is already set here and the wait ends at
    // once.
    const OpenPurchasePtr purchase = Open(paymentProductForPlace, extraArgs);
    co_await Wait::Until([purchase] { return purchase->Result.has_value(); });
    co_return purchase->Result;
}

PaymentService::OpenPurchasePtr PaymentService::Open(
    const PaymentProductForPlacePtr& product, const PaymentExtraArgs& extraArgs)
{
    if (!product)
        throw ArgumentNullException("paymentProductForPlace");
    const std::string storeId = product->Product.StoreId();
    m_Logger.Information(
        "Start purchase: virtualId = {0}, place = {1}, storeId = {2}", product->VirtualId, product->Place, storeId);

    // The old entry has to be read before Add below replaces it, because ReleaseEntry may need to
    // put it back.
    const auto purchase = std::make_shared<OpenPurchase>(storeId, extraArgs, m_ProcessingStorage.Get(storeId));
    // Listed before the adapter is asked, so that an answer given during that very call already
    // finds its purchase.
    m_OpenPurchases.push_back(purchase);
    m_Events.PurchaseProcessStarted.SafeInvoke();

    try {
        // Saved before the store is asked, so that a later run can attribute the answer.
        m_ProcessingStorage.Add(storeId, {product->VirtualId, product->Place});
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Can't save the purchase of {0}", storeId);
        // The store is not asked for a purchase that could not be saved: its answer could not be
        // matched to an offer after a restart.
        Close(purchase, {PaymentAsyncResultState::Failed});
        return purchase;
    }

    m_Events.ProductPurchaseInitiated.SafeInvoke({product, extraArgs, false});
    m_Adapter.Purchase(product->Product);
    return purchase;
}

PaymentService::OpenPurchasePtr PaymentService::FindOpen(const std::string& storeId) const
{
    // The newest, because the pending entry is its own.
    for (const OpenPurchasePtr& purchase : m_OpenPurchases | std::views::reverse) {
        if (purchase->StoreId == storeId)
            return purchase;
    }
    return nullptr;
}

void PaymentService::Close(const OpenPurchasePtr& purchase, PaymentAsyncResult result)
{
    if (purchase) {
        purchase->Result = std::move(result);
        std::erase(m_OpenPurchases, purchase);
    }
    // With two purchases open, closing the first raises nothing; the event comes when the second
    // closes.
    if (m_OpenPurchases.empty())
        m_Events.PurchaseProcessEnded.SafeInvoke();
}

PaymentExtraArgs PaymentService::TakeExtraArgs(const std::string& storeId, const OpenPurchasePtr& purchase)
{
    // An open purchase brings its own arguments. Those kept for an earlier deferred purchase of
    // the same product stay in the container for that one's answer.
    if (purchase)
        return purchase->ExtraArgs;
    PaymentExtraArgs extraArgs = m_ExtraArgsContainer.GetOr(storeId);
    // Erased so that the arguments go with one answer only.
    m_ExtraArgsContainer.erase(storeId);
    return extraArgs;
}

void PaymentService::ReleaseEntry(const std::string& storeId, const std::optional<ProcessingPayment>& replaced)
{
    // Gives the entry back to the earlier purchase it belonged to, so that purchase's answer can
    // still be attributed.
    if (replaced)
        m_ProcessingStorage.Add(storeId, *replaced);
    else
        m_ProcessingStorage.Remove(storeId);
}

void PaymentService::OnPurchaseFinished(const std::string& storeId, bool purchaseRestored,
    const std::string& transactionId, const std::optional<std::string>& orderId)
{
    m_Logger.Information("OnPurchaseFinished = {0}, restoredFlag = {1}", storeId, purchaseRestored);
    const OpenPurchasePtr purchase = FindOpen(storeId);
    // An answer that comes after a deferral or a restart, with no new purchase of the product
    // open, counts as not initiated by the user.
    const bool isInitiatedByUser = purchase != nullptr;
    // The offer comes from the entry and not from the store id, because several offers can sell
    // the same store product with different rewards.
    const auto entry = m_ProcessingStorage.Get(storeId);
    const auto product = entry ? m_Database.GetProductForVirtualId(entry->VirtualId) : nullptr;
    const auto rewards = product ? product->Rewards : std::nullopt;
    // Runs when the method ends, also by an exception, so a PurchaseAsync caller is not left
    // waiting. Until then the purchase stays in the open list, which the count below relies on.
    ScopeGuard close(
        [&] { Close(purchase, {PaymentAsyncResultState::Purchased, rewards.value_or(PaymentRewardsList())}); });

    // The store delivers the purchase anew until this returns, and the pending entry is what grants it: a crash
    // between saving the rewards and saving the entry's release would grant it twice.
    Preferences::SaveTogether([&] {
        // With the entry gone, a known transaction id marks a repeated delivery: it is logged as
        // such and nothing is granted again.
        if (!product && !entry && m_ProcessingStorage.WasDelivered(transactionId)) {
            m_Logger.Information("Already delivered: {0}, transaction {1}", storeId, transactionId);
        } else if (!product) {
            m_Logger.Error("Can't find product for: {0}", DescribeEntry(storeId, entry));
        } else if (!rewards) {
            m_Logger.Error("Can't find reward for: {0}", DescribeEntry(storeId, entry));
        } else {
            m_Logger.Information("Providing rewards: {0}", DescribeEntry(storeId, entry));
            // A one-time product is granted on each answer that has an entry. A subscription is
            // granted only if the answer is not a restore and the entry is not yet rewarded: the
            // first ordinary answer grants, while a second one finds OnceRewarded true and does
            // not.
            if (!IsSubscription(product) || !(purchaseRestored || entry->OnceRewarded))
                m_RewardsCallback.ProvideRewards(entry->Place, *rewards, isInitiatedByUser);
        }

        const auto isSameProduct = [&](const OpenPurchasePtr& open) { return open->StoreId == storeId; };
        // The purchase being answered is still listed, so a count of 1 is only itself and 2 means
        // another buyer waits. A count above 1 also guarantees that FindOpen returned a purchase,
        // which makes the dereference of purchase below valid.
        const bool isAnotherBuyerWaiting = std::ranges::count_if(m_OpenPurchases, isSameProduct) > 1;
        if (IsSubscription(product)) {
            // The entry exists here, since a product is only looked up through one. It is marked
            // as rewarded even after a restore that granted nothing.
            m_ProcessingStorage.Add(storeId, {entry->VirtualId, entry->Place, true});
        } else {
            ReleaseEntry(storeId, isAnotherBuyerWaiting ? purchase->Replaced : std::nullopt);
            // Only a granted delivery is recorded, so an answer that ended in one of the errors
            // above is not taken for a delivered one later.
            if (rewards)
                m_ProcessingStorage.AddDelivered(transactionId);
        }
    });

    PaymentExtraArgs extraData = TakeExtraArgs(storeId, purchase);
    extraData[PaymentExtraArgsConstants::TransactionId] = transactionId;
    if (orderId)
        extraData[PaymentExtraArgsConstants::OrderId] = *orderId;
    // Raised after the save and before the guard closes the purchase, so listeners hear of it
    // ahead of PurchaseProcessEnded. The product is null if the offer could not be found.
    m_Events.ProductPurchased.SafeInvoke({product, extraData, isInitiatedByUser});
}

void PaymentService::OnPurchaseFailed(
    const std::string& storeId, bool canceled, int errorCode, const std::string& errorMessage)
{
    m_Logger.Information("OnPurchaseFailed = {0}, canceled = {1}, error = {2}", storeId, canceled, errorMessage);
    const OpenPurchasePtr purchase = FindOpen(storeId);
    const auto entry = m_ProcessingStorage.Get(storeId);
    const auto product = entry ? m_Database.GetProductForVirtualId(entry->VirtualId) : nullptr;
    // Closing waits until the method ends, so the failure event below is raised while the purchase
    // is still open.
    ScopeGuard close(
        [&] { Close(purchase, {canceled ? PaymentAsyncResultState::Canceled : PaymentAsyncResultState::Failed}); });

    if (!product)
        m_Logger.Warning("OnPurchaseFailed: Can't find product for: {0}", DescribeEntry(storeId, entry));
    // A subscription's entry stays for a later answer. So does that of an earlier purchase, which may be paid already.
    if (!IsSubscription(product))
        ReleaseEntry(storeId, purchase ? purchase->Replaced : std::nullopt);

    m_Events.ProductPurchaseFailed.SafeInvoke(
        {product, canceled, errorCode, errorMessage, TakeExtraArgs(storeId, purchase)});
}

void PaymentService::OnPurchaseDeferred(const std::string& storeId)
{
    m_Logger.Information("OnPurchaseDeferred = {0}", storeId);
    const OpenPurchasePtr purchase = FindOpen(storeId);
    // Close drops the open purchase, so its arguments move to the container for the final answer
    // to take. They live in memory only and are gone after a restart, whereas the pending entry is
    // left untouched in storage.
    if (purchase)
        m_ExtraArgsContainer.insert_or_assign(storeId, purchase->ExtraArgs);
    Close(purchase, {PaymentAsyncResultState::Deferred});
}

void PaymentService::OnInitialized()
{
    m_Logger.Information("Initialized");
    m_Events.ServiceInitialized.SafeInvoke();
}

void PaymentService::OnInitializeFailed(int errorCode, const std::string& errorMessage)
{
    m_Logger.Information("Initialize failed: {0} {1}", errorCode, errorMessage);
    m_Events.ServiceInitializationFailed.SafeInvoke({errorCode, errorMessage});
}

void PaymentService::Restore()
{
    if (!CheckEnabled("Restore"))
        return;
    m_Logger.Information("Restore called");
    // Set before the adapter is called: RestoreAsync would otherwise return before the adapter
    // reports a start, and a restore finished within the call would leave the flag set for good.
    m_RestoreInProgress = true;
    m_Adapter.Restore();
}

Task<> PaymentService::RestoreAsync()
{
    if (!CheckEnabled("RestoreAsync"))
        co_return;
    Restore();
    co_await Wait::While([this] { return m_RestoreInProgress; });
}

void PaymentService::OnRestoreStarted(bool calledManually)
{
    m_Logger.Information("OnRestoreStarted, calledManually = {0}", calledManually);
    // A restore that did not come through Restore() is marked as running only here.
    m_RestoreInProgress = true;
    m_Events.RestoreProcessStarted.SafeInvoke({calledManually});
}

void PaymentService::OnRestoreFinished(bool calledManually)
{
    m_Logger.Information("OnRestoreFinished, calledManually = {0}", calledManually);
    m_RestoreInProgress = false;
    m_Events.RestoreProcessEnded.SafeInvoke({calledManually});
}

std::optional<PaymentProductLocalInfo> PaymentService::GetProductLocalInfo(const std::string& storeId) const
{
    const auto product = CheckEnabled("GetProductLocalInfo") ? FindProduct(storeId) : std::nullopt;
    return product ? m_Adapter.GetLocalInfo(*product) : std::nullopt;
}

std::optional<PaymentSubscriptionInfo> PaymentService::GetSubscriptionInfo(const std::string& storeId) const
{
    const auto product = CheckEnabled("GetSubscriptionInfo") ? FindProduct(storeId) : std::nullopt;
    return product ? m_Adapter.GetSubscriptionInfo(*product) : std::nullopt;
}

void PaymentService::SetPlatformSpecificFeature(const std::string& featureName, bool enabled)
{
    if (CheckEnabled("SetPlatformSpecificFeature"))
        m_Adapter.EnableFeature(featureName, enabled);
}

bool PaymentService::CheckEnabled(std::string_view operation) const
{
    if (!Enabled())
        m_Logger.Information("{0}: Service is disabled", operation);
    return Enabled();
}

std::optional<PaymentProduct> PaymentService::FindProduct(const std::string& storeId) const
{
    // value_or returns a vector of its own, which the loop keeps alive, and a missing product list
    // becomes an empty one. The id compared is the one for this build's store, with its override
    // applied.
    for (const PaymentProduct& product : m_Database.GetProducts().value_or(std::vector<PaymentProduct>())) {
        if (product.StoreId() == storeId)
            return product;
    }
    return std::nullopt;
}

} // namespace Kestrel::Platform::Payments
