#pragma once

#include "engine/scene/Button.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/template/payments/IPaymentLimitCounterService.h"
#include "kestrel/template/payments/views/PaymentItemTextFormatterComponent.h"
#include "kestrel/template/payments/views/TextWithFormat.h"

namespace Kestrel::Template::Features::Payments {

using Platform::Payments::PaymentAsyncResult;
using Platform::Payments::PaymentAsyncResultState;
using Platform::Payments::PaymentExtraArgs;
using Platform::Payments::PaymentProductForPlacePtr;

namespace PaymentsConstants {
/// The log channel of every product widget.
inline constexpr auto PaymentComponentsLoggerChannel = "PaymentComponents";
} // namespace PaymentsConstants

enum class PaymentItemComponentPriceDisplayFormat { Default, Localized, NonLocalized };

/// A component on the widget's object that takes part in its purchases. There is no result when payments are disabled.
class IPaymentItemComponentPurchaseCallbacks {
public:
    virtual ~IPaymentItemComponentPurchaseCallbacks() = default;

    virtual Task<> PaymentStarted(PaymentProductForPlacePtr product) = 0;
    virtual Task<> PaymentFinished(PaymentProductForPlacePtr product, std::optional<PaymentAsyncResult> result) = 0;
};

/// A component on the widget's object that shows its rewards.
class IPaymentItemComponentRewardsSetter {
public:
    virtual ~IPaymentItemComponentRewardsSetter() = default;

    virtual void SetRewards(const PaymentProductForPlacePtr& paymentProductForPlace) = 0;
};

/// Sees the store's answer before anybody else of the widget.
class IPaymentItemPurchaseProcessor {
public:
    virtual ~IPaymentItemPurchaseProcessor() = default;

    virtual Task<> ProcessPurchase(PaymentProductForPlacePtr product, std::optional<PaymentAsyncResult> result) = 0;
};

/// Shows one offer of the catalogue and buys it. A derived view's own `Construct` is injected after this one.
class PaymentItemComponent : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Button>, buyButton, m_BuyButton)
    OPTIONAL_FIELD(PaymentItemComponentPriceDisplayFormat, priceDisplayFormat, m_PriceDisplayFormat)
    OPTIONAL_FIELD(TextWithLocalFormat, priceText, m_PriceText)
    OPTIONAL_FIELD(TextWithLocalFormat, strikethroughPriceText, m_StrikethroughPriceText)
    OPTIONAL_FIELD(std::string, coinsRewardType, m_CoinsRewardType, "Coins")
    OPTIONAL_FIELD(TextWithFormat, coinsRewardText, m_CoinsRewardText)
    OPTIONAL_FIELD(TextWithFormat, coinsPreviousRewardText, m_CoinsPreviousRewardText)
    OPTIONAL_FIELD(TextWithFormat, discountText, m_DiscountText)
    OPTIONAL_FIELD(TextWithFormat, nameText, m_NameText)
    OPTIONAL_FIELD(TextWithFormat, timerText, m_TimerText)
    OPTIONAL_FIELD(bool, hideOnTimer, m_HideOnTimer)
    OPTIONAL_FIELD(TextWithFormat, limitText, m_LimitText)
    OPTIONAL_FIELD(bool, hideOnLimit, m_HideOnLimit)
    OPTIONAL_FIELD(std::vector<SceneObject>, limitsRelatedObjects, m_LimitsRelatedObjects)
    OPTIONAL_FIELD(Ref<PaymentItemTextFormatterComponent>, textFormatter, m_TextFormatter)

public:
    Event<PaymentItemComponent&, PaymentProductForPlacePtr> OnPaymentWillStart;
    Event<PaymentItemComponent&, PaymentProductForPlacePtr, std::optional<PaymentAsyncResult>> OnPaymentFinished;
    /// At every `UpdateView`, for the owner to fill its reward views.
    Event<PaymentItemComponent&, PaymentProductForPlacePtr> OnRewardsShouldBeSet;
    /// The offer is sold out and its objects were hidden.
    Event<PaymentItemComponent&, PaymentProductForPlacePtr> OnTimerOrLimitTriggered;

    void Construct(Platform::Payments::IPaymentService& paymentService, Platform::AppTime::IAppTimeService& timeService,
        IPaymentLimitCounterService& limitCounter);

    /// Null until it is set.
    const PaymentProductForPlacePtr& Product() const { return m_Product; }
    void SetProduct(PaymentProductForPlacePtr product);
    /// Null without a product or its info.
    const Platform::Payments::PaymentInfo* GetInfo() const;

    const PaymentExtraArgs& ProductExtraArgs() const { return m_ProductExtraArgs; }
    void UpdateProductExtraArgs(const PaymentExtraArgs& extraArgs);
    void ClearProductExtraArgs() { m_ProductExtraArgs.clear(); }

    void SetPurchaseProcessor(std::shared_ptr<IPaymentItemPurchaseProcessor> processor);
    /// Shown at the next `UpdateView`.
    void SetPriceDisplayFormat(PaymentItemComponentPriceDisplayFormat format) { m_PriceDisplayFormat = format; }
    /// Sold out or expired.
    bool IsDisabledByLimits() const { return m_DisabledByLimits; }

    virtual void UpdateLimitsView();
    virtual void UpdateView();
    void StopTimer();

    /// What the buy button does. It asks about neither the limit nor the end of the offer.
    Task<> Purchase();

    std::string PriceToText(float price) { return Formatter().FormatPrice(price); }
    std::string CoinsToText(std::int64_t coins) { return Formatter().FormatCoinsReward(coins); }
    std::string TimerToText(std::int64_t secondsLeft, std::int64_t timestamp);

    const std::string& CoinsRewardType() const { return m_CoinsRewardType; }
    const TextWithLocalFormat& PriceText() const { return m_PriceText; }
    const TextWithFormat& DiscountText() const { return m_DiscountText; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    virtual void SetTimerText(double timeLeft, bool visible);

private:
    PaymentItemTextFormatterComponent& Formatter();
    void ShowInfo();
    bool TryShowLocalPrice();
    void ShowVirtualPrice();
    void ShowCoins();
    void CallSetRewards();
    void UpdatePurchasesLeft(bool afterPurchase);
    void UpdateCountdown(bool fromTimer);
    Task<> RunCountdown();
    void HideLimitsRelatedObjects() const;
    Task<> NotifyCompanions(
        std::string method, std::function<Task<>(IPaymentItemComponentPurchaseCallbacks&)> notify) const;

    Platform::Payments::IPaymentService* m_PaymentService = nullptr;
    Platform::AppTime::IAppTimeService* m_TimeService = nullptr;
    IPaymentLimitCounterService* m_LimitCounter = nullptr;
    Logger m_Logger;

    PaymentProductForPlacePtr m_Product;
    PaymentExtraArgs m_ProductExtraArgs;
    std::shared_ptr<IPaymentItemPurchaseProcessor> m_PurchaseProcessor;
    std::int64_t m_TimerId = 0;
    std::int64_t m_TimerUntilTime = 0;
    bool m_DisabledByLimits = false;
};

} // namespace Kestrel::Template::Features::Payments
