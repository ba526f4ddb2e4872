#include "kestrel/template/payments/analytics/PaymentAnalyticsService.h"

#include "engine/core/Amounts.h"

namespace Kestrel::Template::Features::Payments::Analytics {

using namespace Platform::Payments;
namespace Trackers = PaymentAnalyticsTrackers;

PaymentAnalyticsService::PaymentAnalyticsService(IPaymentService& service, Guarantor::IPaymentEventGuarantor& guarantor,
    UserData::IUserModelData& userModel, Platform::Analytics::IAnalyticsManager& analyticsManager)
    : m_Service(service),
      m_PaymentEventGuarantor(guarantor),
      m_UserModel(userModel),
      m_AnalyticsManager(analyticsManager)
{
}

void PaymentAnalyticsService::Init()
{
    IPaymentServiceEvents& events = m_Service.Events();
    events.ServiceInitializationFailed.Subscribe(this, [this](const PaymentServiceEventsData::InitFailed& failure) {
        Send(Trackers::InitFailed{failure.Code, failure.Message});
    });
    events.ProductPurchaseInitiated.Subscribe(this, &PaymentAnalyticsService::OnStarted);
    events.ProductPurchaseFailed.Subscribe(this, &PaymentAnalyticsService::OnFailed);
    m_PaymentEventGuarantor.RegisterProductPurchasedListener(
        "PayAnalytics", [this](const auto& purchase) { OnCompleted(purchase); });
}

void PaymentAnalyticsService::OnStarted(const PaymentServiceEventsData::Purchase& purchase)
{
    if (purchase.Product)
        Send(Trackers::Started{FillBaseParams(*purchase.Product)}, purchase.ExtraData);
}

void PaymentAnalyticsService::OnCompleted(const PaymentServiceEventsData::Purchase& purchase)
{
    if (!purchase.Product)
        return;
    if (!m_UserModel.IsPayer())
        m_UserModel.SetIsPayer(true);

    Trackers::Completed tracker{FillBaseParams(*purchase.Product)};
    if (const auto local = m_Service.GetProductLocalInfo(tracker.StoreId)) {
        tracker.LocalCurrencyCode = local->IsoCurrencyCode;
        tracker.LocalPrice = ToText(local->LocalizedPrice);
    }
    Send(tracker, purchase.ExtraData);
}

void PaymentAnalyticsService::OnFailed(const PaymentServiceEventsData::PurchaseFailed& failure)
{
    if (!failure.Product)
        return;
    if (failure.Canceled)
        Send(Trackers::Canceled{FillBaseParams(*failure.Product)}, failure.ExtraData);
    else
        Send(Trackers::Failed{FillBaseParams(*failure.Product), failure.Code, failure.Message}, failure.ExtraData);
}

Trackers::Base PaymentAnalyticsService::FillBaseParams(const PaymentProductForPlace& product) const
{
    Trackers::Base tracker;
    tracker.VirtualId = product.VirtualId;
    tracker.Place = product.Place;
    tracker.StoreId = product.Product.StoreId();
    for (const PaymentReward& reward : product.Rewards.value_or(PaymentRewardsList())) {
        if (!reward.HasPurpose())
            tracker.Rewards[reward.Type] = Engine::Amounts::Add(tracker.Rewards[reward.Type], reward.Amount);
    }

    const auto products = m_Service.Database().GetProducts().value_or(std::vector<PaymentProduct>());
    const auto listed = std::ranges::find(products, tracker.StoreId, &PaymentProduct::StoreId);
    tracker.VirtualPrice = ToText(listed == products.end() ? 0.0f : listed->VirtualPrice, "0.00");
    return tracker;
}

} // namespace Kestrel::Template::Features::Payments::Analytics
