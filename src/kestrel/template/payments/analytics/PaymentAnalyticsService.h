#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/payments/guarantor/IPaymentEventGuarantor.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::Payments::Analytics {

namespace PaymentAnalyticsTrackers {

struct Base {
    std::string VirtualId;
    std::string Place;
    std::string StoreId;
    OrderedMap<std::string, std::int64_t> Rewards;
    std::string VirtualPrice;

    RECORD(As("id", VirtualId), As("product_place", Place), As("sku", StoreId), As("reward", Rewards),
        As("price_base", VirtualPrice))
};

struct Started : Base {
    static constexpr auto TrackerName = "payment_started";
};

struct Completed : Base {
    static constexpr auto TrackerName = "payment_completed";
    std::optional<std::string> LocalCurrencyCode = {};
    std::optional<std::string> LocalPrice = {};

    RECORD(RecordMarks::Base<Base>(this), As("local_currency_code", LocalCurrencyCode),
        As("local_revenue_gross", LocalPrice))
};

struct Canceled : Base {
    static constexpr auto TrackerName = "payment_canceled";
};

struct Failed : Base {
    static constexpr auto TrackerName = "payment_failed";
    int ErrorCode = 0;
    std::string ErrorMessage;

    RECORD(RecordMarks::Base<Base>(this), As("error_code", ErrorCode), As("error_message", ErrorMessage))
};

struct InitFailed {
    static constexpr auto TrackerName = "payment_init_failed";
    int ErrorCode = 0;
    std::string ErrorMessage;

    RECORD(As("error_code", ErrorCode), As("error_message", ErrorMessage))
};

} // namespace PaymentAnalyticsTrackers

class IPaymentAnalyticsService {
public:
    virtual ~IPaymentAnalyticsService() = default;

    virtual void Init() = 0;
};

/// Reports each step of a purchase, and marks the player as a payer.
class PaymentAnalyticsService final : public IPaymentAnalyticsService, public Owner {
public:
    PaymentAnalyticsService(Platform::Payments::IPaymentService& service, Guarantor::IPaymentEventGuarantor& guarantor,
        UserData::IUserModelData& userModel, Platform::Analytics::IAnalyticsManager& analyticsManager);

    void Init() override;

private:
    void OnStarted(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase);
    void OnCompleted(const Platform::Payments::PaymentServiceEventsData::Purchase& purchase);
    void OnFailed(const Platform::Payments::PaymentServiceEventsData::PurchaseFailed& failure);
    PaymentAnalyticsTrackers::Base FillBaseParams(const Platform::Payments::PaymentProductForPlace& product) const;

    template <class Tracker>
    void Send(const Tracker& tracker, const Platform::Payments::PaymentExtraArgs& extraArgs = {})
    {
        const auto event = m_AnalyticsManager.GetNewEvent(Tracker::TrackerName);
        event->AddObjectParameters(tracker).AddStringParameters(extraArgs).Send();
    }

    Platform::Payments::IPaymentService& m_Service;
    Guarantor::IPaymentEventGuarantor& m_PaymentEventGuarantor;
    UserData::IUserModelData& m_UserModel;
    Platform::Analytics::IAnalyticsManager& m_AnalyticsManager;
};

} // namespace Kestrel::Template::Features::Payments::Analytics
