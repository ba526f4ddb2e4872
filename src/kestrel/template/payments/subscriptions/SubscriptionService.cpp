/*
 * Compares the subscriptions the store reports as active with the cached models, and offers the
 * due daily rewards and the expired subscriptions to the subscribers. Initialize does this once
 * the store is ready: it reads the store, brings m_ModelsToSave up to date, sorts it into
 * m_NeedUpdateToday and m_AllExpired and serves the subscribers in turn. Their delegates take
 * handled models off those two lists, so the next subscriber sees just the rest. Later purchases
 * arrive through the guarantor and go straight into the cache. Changes that must be kept set
 * m_ModelsToSaveUpdated, and SaveIfChanged passes the models to the storage.
 */
#include "kestrel/template/payments/subscriptions/SubscriptionService.h"

#include "kestrel/platform/apptime/AppTimeUtils.h"

#include <ranges>

namespace Kestrel::Template::Features::Payments::Subscriptions {

using namespace Platform::Payments;

namespace {

DateTime ExpiryDay(const PaymentSubscriptionInfo& info)
{
    constexpr auto lastMoment = TimeSpan::FromTicks(TimeSpan::TicksPerDay - TimeSpan::TicksPerMillisecond);
    // The time of day is replaced by the day's last millisecond: an expiry at 14:30 becomes
    // 23:59:59.999 of the same day.
    return info.SubscriptionExpireDate.Date().WithKind(DateTimeKind::Unspecified) + lastMoment;
}

SubscriptionCachedModel FromInfo(
    const PaymentProductForPlace& product, const PaymentSubscriptionInfo& info, DateTime lastRewardDate)
{
    PaymentRewardsList rewards = product.Rewards.value_or(PaymentRewardsList());
    // The cached model keeps just the daily rewards; those with another purpose are dropped from
    // this copy, and the product stays as it is.
    std::erase_if(rewards, [](const PaymentReward& reward) {
        return reward.RewardPurpose != SubscriptionServiceConstants::DailyRewardsPurpose;
    });
    return {product.VirtualId, info.StoreId, lastRewardDate, ExpiryDay(info), std::move(rewards)};
}

template <class T>
void LogIds(const Logger& logger, std::string_view title, const std::vector<T>& items)
{
    if (!items.empty())
        logger.Information("{0} ids = {1}", title, Strings::Join(",", items | std::views::transform(&T::StoreId)));
}

bool RemoveByStoreId(std::vector<SubscriptionCachedModel>& models, const std::string& storeId)
{
    return std::erase_if(models, [&](const SubscriptionCachedModel& model) { return model.StoreId == storeId; }) > 0;
}

} // namespace

SubscriptionService::SubscriptionService(Logger logger, SubscriptionServiceStorage& storage,
    IPaymentService& paymentService, Guarantor::IPaymentEventGuarantor& guarantor,
    Platform::AppTime::IAppTimeService& appTimeService, ISubscriptionStateDefaultSubscriber& defaultSubscriber)
    : m_Logger(std::move(logger)),
      m_Storage(storage),
      m_PaymentService(paymentService),
      m_PaymentEventGuarantor(guarantor),
      m_AppTimeService(appTimeService),
      m_Subscribers{&defaultSubscriber}
{
}

void SubscriptionService::Init()
{
    if (m_PaymentService.Available())
        Initialize();
    else
        m_PaymentService.Events().ServiceInitialized.Subscribe(this, &SubscriptionService::Initialize);
}

void SubscriptionService::Initialize()
{
    m_Logger.Information("Initialization started");
    m_PaymentService.Events().ServiceInitialized.Unsubscribe(this);

    const std::vector<SubscriptionInfo> active = CollectActiveSubscriptions();
    ValidateCache(active);
    Classify(active);
    SaveIfChanged();

    m_Logger.Information("NotifySubscribers: count = {0}", m_Subscribers.size());
    // The loop walks a copy, since a subscriber may call SubscribeForUpdates from its callback and
    // so grow and sort the member list.
    for (ISubscriptionStateSubscriber* subscriber : std::vector(m_Subscribers))
        Serve(*subscriber);

    // OnProductPurchased adds to m_ModelsToSave and saves it, so the cache has to be loaded before
    // purchases can arrive.
    m_PaymentEventGuarantor.RegisterProductPurchasedListener(
        GuarantorKey, [this](const auto& purchase) { OnProductPurchased(purchase); });
    m_Initialized = true;
    m_Logger.Information("Initialization finished");
}

std::vector<PaymentSubscriptionInfo> SubscriptionService::CollectActiveSubscriptions() const
{
    std::vector<SubscriptionInfo> active;
    std::vector<SubscriptionInfo> inactive;
    for (const auto& product : m_PaymentService.Database().GetProducts().value_or(std::vector<PaymentProduct>())) {
        if (product.ProductType != PaymentProductType::Subscription)
            continue;
        if (const auto info = m_PaymentService.GetSubscriptionInfo(product.StoreId())) {
            const bool isActive = info->IsSubscribed == PaymentSubscriptionBool::True
                || info->IsFreeTrial == PaymentSubscriptionBool::True;
            (isActive ? active : inactive).push_back(*info);
        }
    }

    m_Logger.Information(
        "Information about subscriptions: active = {0}, inactive = {1}", active.size(), inactive.size());
    LogIds(m_Logger, "Active", active);
    LogIds(m_Logger, "Inactive", inactive);
    return active;
}

void SubscriptionService::ValidateCache(const std::vector<SubscriptionInfo>& active)
{
    m_ModelsToSave = m_Storage.Models();
    for (const SubscriptionInfo& info : active) {
        if (SubscriptionCachedModel* cached = FindCached(info.StoreId)) {
            // The date is for information, so it does not set the flag; it reaches the storage
            // along with the next change that does.
            cached->UpdateExpirationDate(ExpiryDay(info));
        } else if (const auto product = m_PaymentService.Database().GetAnyProductForStoreId(info.StoreId)) {
            m_Logger.Information("Generating cached model from new subscription info: storeId = {0}, virtualId = {1}",
                info.StoreId, product->VirtualId);
            // The minimum date makes the new model due for its reward in the Classify that
            // follows.
            m_ModelsToSave.push_back(FromInfo(*product, info, DateTime::MinValue()));
            m_ModelsToSaveUpdated = true;
        }
    }
}

void SubscriptionService::Classify(const std::vector<SubscriptionInfo>& active)
{
    m_NeedUpdateToday.clear();
    m_AllExpired.clear();
    for (const SubscriptionCachedModel& model : m_ModelsToSave) {
        // Expired means missing from the active list, whatever ExpirationDate says. For the others
        // whole UTC days count: a reward taken at 23:50 is stored as that day's midnight, so at
        // 00:10 the difference is 1 and the model is due again, while earlier it was 0.
        if (std::ranges::find(active, model.StoreId, &SubscriptionInfo::StoreId) == active.end())
            m_AllExpired.push_back(model);
        else if ((Today() - model.LastRewardDate).TotalDays() >= 1)
            m_NeedUpdateToday.push_back(model);
    }

    m_Logger.Information("Validated cached subscription models = {0}", m_ModelsToSave.size());
    m_Logger.Information(
        "Has these models: dailyUpdate = {0}, expired = {1}", m_NeedUpdateToday.size(), m_AllExpired.size());
    LogIds(m_Logger, "Need update", m_NeedUpdateToday);
    LogIds(m_Logger, "Expired", m_AllExpired);
}

void SubscriptionService::SubscribeForUpdates(ISubscriptionStateSubscriber& subscriber, bool updateImmediately)
{
    if (std::ranges::find(m_Subscribers, &subscriber) != m_Subscribers.end())
        return;
    m_Subscribers.push_back(&subscriber);
    // The sort is stable, so subscribers of equal order keep the order in which they joined, with
    // the default one ahead.
    std::ranges::stable_sort(m_Subscribers, {}, &ISubscriptionStateSubscriber::Order);
    if (updateImmediately)
        AskForUpdate(subscriber);
}

bool SubscriptionService::AskForUpdate(ISubscriptionStateSubscriber& subscriber)
{
    if (m_Initialized)
        Serve(subscriber);
    return m_Initialized;
}

void SubscriptionService::Serve(ISubscriptionStateSubscriber& subscriber)
{
    // The subscriber gets its own copy of the list, so a delegate called from its loop can remove
    // from the member list.
    if (!m_NeedUpdateToday.empty())
        subscriber.CollectDailyReward(m_NeedUpdateToday, [this](const auto& model) { MarkCollected(model.StoreId); });
    if (!m_AllExpired.empty())
        subscriber.SubscriptionsExpired(m_AllExpired, [this](const auto& model) { RemoveExpired(model.StoreId); });
    SaveIfChanged();
}

// By value, because the id may belong to a model that is erased here, and a reference to it would
// not survive the removal.
void SubscriptionService::MarkCollected(std::string storeId)
{
    RemoveByStoreId(m_NeedUpdateToday, storeId);
    if (SubscriptionCachedModel* cached = FindCached(storeId)) {
        cached->UpdateRewardTime(Today());
        m_ModelsToSaveUpdated = true;
    }
}

void SubscriptionService::RemoveExpired(std::string storeId)
{
    RemoveByStoreId(m_AllExpired, storeId);
    m_ModelsToSaveUpdated |= RemoveByStoreId(m_ModelsToSave, storeId);
}

void SubscriptionService::OnProductPurchased(const PaymentServiceEventsData::Purchase& purchase)
{
    const auto& product = purchase.Product;
    if (!product || product->Product.ProductType != PaymentProductType::Subscription)
        return;
    const std::string storeId = product->Product.StoreId();
    const auto info = m_PaymentService.GetSubscriptionInfo(storeId);
    // The guarantor counts this purchase as delivered once the method returns, so it does not come
    // back; the next Initialize caches the subscription if the store then reports it active.
    if (!info) {
        m_Logger.Error("Can't get subscription info from the store for storeId = {0}, skipping it", storeId);
        return;
    }

    // One model per store id: FindCached returns the first match, so an old one left in front
    // would hide the new one.
    if (RemoveByStoreId(m_ModelsToSave, info->StoreId))
        m_Logger.Warning(
            "Found old cached model for the same storeId, removing it. VirtualId = {0}", product->VirtualId);
    // The purchase itself has paid for today.
    m_ModelsToSave.push_back(FromInfo(*product, *info, Today()));
    m_ModelsToSaveUpdated = true;
    SaveIfChanged();
    m_Logger.Information("Added cached subscription model for virtualId = {0}", product->VirtualId);
}

void SubscriptionService::RewindDailyCollectTime()
{
    // Before Initialize the list has not been loaded, and saving it as it is would replace the
    // stored models with none.
    if (!m_Initialized)
        m_ModelsToSave = m_Storage.Models();
    m_Logger.Information("Rewind time for all models, count = {0}", m_ModelsToSave.size());
    for (SubscriptionCachedModel& model : m_ModelsToSave)
        model.UpdateRewardTime(DateTime::MinValue());
    m_ModelsToSaveUpdated = true;
    SaveIfChanged();
}

void SubscriptionService::RestartInitialization()
{
    m_Logger.Information("ImitateInitialization");
    // Initialize registers the same key again, and the guarantor throws for a key that is taken.
    m_PaymentEventGuarantor.UnregisterProductPurchasedListener(GuarantorKey);
    Initialize();
}

// The pointer goes into the vector and is valid only until models are added or removed; null when
// the id is not cached.
SubscriptionCachedModel* SubscriptionService::FindCached(const std::string& storeId)
{
    const auto model = std::ranges::find(m_ModelsToSave, storeId, &SubscriptionCachedModel::StoreId);
    return model == m_ModelsToSave.end() ? nullptr : &*model;
}

void SubscriptionService::SaveIfChanged()
{
    if (std::exchange(m_ModelsToSaveUpdated, false))
        m_Storage.SetModels(m_ModelsToSave);
}

DateTime SubscriptionService::Today() const
{
    return Platform::AppTime::AppTimeUtils::TimestampToUtcTime(m_AppTimeService.GetCurrentTimestamp()).Date();
}

} // namespace Kestrel::Template::Features::Payments::Subscriptions
