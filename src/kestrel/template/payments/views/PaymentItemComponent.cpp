/*
 * Fills a product widget from one offer of the catalogue and runs its purchase. `SetProduct` first
 * works out the limits and the countdown, then writes the texts, preferring the store's local
 * price to the catalogue's. The countdown and the purchase limit share `m_DisabledByLimits`, which
 * keeps `UpdateView` from redrawing an offer that has ended. `Purchase` leads from the start event
 * through the companions, the store and the processor to the finish event. The services must be
 * injected before a product is set.
 */
#include "kestrel/template/payments/views/PaymentItemComponent.h"

#include "kestrel/platform/localization/views/Texts.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Kestrel::Template::Features::Payments {

using namespace Platform::Payments;

namespace {

// Half a second, so a displayed second does not lag by much more than that.
constexpr double CountdownTickSeconds = 0.5;

// Takes its arguments by value, since the coroutine may outlive the caller's variables. `start` is
// called inside the `try`, so an exception thrown before its first wait is logged as well.
Task<> RunGuarded(Logger logger, std::string method, std::function<Task<>()> start)
{
    try {
        co_await start();
    } catch (const std::exception& error) {
        logger.Error("Exception occurred in {0}: {1}", method, error.what());
    }
}

/// A price written the way the store writes its own, so that "89.90 kr" frames 149.9 as "149.90 kr"; empty when the
/// store's text holds no number.
std::string InStoresStyle(const std::string& storePrice, double price)
{
    const auto first = storePrice.find_first_of("0123456789");
    if (first == std::string::npos)
        return {};
    const auto last = storePrice.find_last_of("0123456789");
    const std::string number = storePrice.substr(first, last - first + 1);
    const auto point = number.find_last_of(".,");
    // One or two digits after the last separator are a fraction; three are a thousands group.
    // "1,200" therefore gives a price without decimals.
    const bool hasFraction = point != std::string::npos && number.size() - point - 1 <= 2;
    const int decimals = hasFraction ? static_cast<int>(number.size() - point - 1) : 0;

    std::array<char, 64> digits{};
    std::snprintf(digits.data(), digits.size(), "%.*f", decimals, price);
    std::string written = digits.data();
    // The separator of the store replaces the point: "1.299,00 €" frames 1499.5 as "1499,50 €".
    // Thousands are not grouped.
    if (hasFraction)
        std::ranges::replace(written, '.', number[point]);
    return storePrice.substr(0, first) + written + storePrice.substr(last + 1);
}

} // namespace

REGISTER_QML_TYPE(PaymentItemComponent)

void PaymentItemComponent::Construct(IPaymentService& paymentService, Platform::AppTime::IAppTimeService& timeService,
    IPaymentLimitCounterService& limitCounter)
{
    m_PaymentService = &paymentService;
    m_TimeService = &timeService;
    m_LimitCounter = &limitCounter;
    m_Logger = LoggerCreator::ForChannel(PaymentsConstants::PaymentComponentsLoggerChannel);
}

void PaymentItemComponent::OnCreate()
{
    if (m_BuyButton)
        m_BuyButton->OnClick.Subscribe(this, &PaymentItemComponent::Purchase);
}

void PaymentItemComponent::OnDestroy()
{
    StopTimer();
}

void PaymentItemComponent::SetProduct(PaymentProductForPlacePtr product)
{
    m_Product = std::move(product);
    // The limits come first, because `UpdateView` does nothing once they have disabled the offer.
    UpdateLimitsView();
    UpdateView();
}

const PaymentInfo* PaymentItemComponent::GetInfo() const
{
    // Points into the current product, so it must not be kept beyond the next `SetProduct`.
    return m_Product && m_Product->Info ? &*m_Product->Info : nullptr;
}

void PaymentItemComponent::UpdateProductExtraArgs(const PaymentExtraArgs& extraArgs)
{
    // Merges: a key that exists gets the new value, and the other arguments stay.
    for (const auto& [key, value] : extraArgs)
        m_ProductExtraArgs.insert_or_assign(key, value);
}

void PaymentItemComponent::SetPurchaseProcessor(std::shared_ptr<IPaymentItemPurchaseProcessor> processor)
{
    m_PurchaseProcessor = std::move(processor);
}

std::string PaymentItemComponent::TimerToText(std::int64_t secondsLeft, std::int64_t timestamp)
{
    return Formatter().FormatTimer(secondsLeft, timestamp);
}

PaymentItemTextFormatterComponent& PaymentItemComponent::Formatter()
{
    // A widget without a formatter of its own gets one at first use.
    if (!m_TextFormatter)
        m_TextFormatter = Object().Add<PaymentItemTextFormatterComponent>();
    return *m_TextFormatter;
}

void PaymentItemComponent::UpdateView()
{
    if (!m_Product || m_DisabledByLimits)
        return;
    ShowInfo();
    if (!TryShowLocalPrice())
        ShowVirtualPrice();
    ShowCoins();
    OnRewardsShouldBeSet.Invoke(*this, m_Product);
    CallSetRewards();
}

void PaymentItemComponent::ShowInfo()
{
    const PaymentInfo info = m_Product->Info.value_or(PaymentInfo());
    // A name that is also the name of a text is shown in the player's language.
    m_NameText.Write(info.Name.empty() ? "" : Texts::Get(info.Name), !info.Name.empty());
    m_DiscountText.Write(info.Discount, !info.Discount.empty());
}

bool PaymentItemComponent::TryShowLocalPrice()
{
    using enum PaymentItemComponentPriceDisplayFormat;
    const bool isCatalogueLocalized =
        m_PaymentService->Database().GetPriceDisplayFormat() == PaymentPriceDisplayFormat::Localized;
    // `Default` follows the catalogue, `Localized` tries the store whatever the catalogue says,
    // and `NonLocalized` never does.
    if (m_PriceDisplayFormat == NonLocalized || (m_PriceDisplayFormat == Default && !isCatalogueLocalized))
        return false;

    try {
        const PaymentProduct& product = m_Product->Product;
        const auto local = m_PaymentService->GetProductLocalInfo(product.StoreId());
        // Without store data for the product the caller shows the catalogue's price instead.
        if (!local)
            return false;
        m_PriceText.WriteLocal(local->LocalizedPriceString, true);

        if (const PaymentInfo* info = GetInfo(); info && info->OldPrice != 0 && product.VirtualPrice != 0) {
            // Carries the catalogue's ratio over to the store's currency: an old price of 10
            // against 5 doubles a local 89.90 to 179.80. The check for a zero price above protects
            // the division.
            const float oldPrice = info->OldPrice / product.VirtualPrice * static_cast<float>(local->LocalizedPrice);
            // Unless the template frames the store's currency itself, the former price takes the store's own frame.
            const std::string framed = m_StrikethroughPriceText.LocalCurrencyFormat.empty()
                ? InStoresStyle(local->LocalizedPriceString, oldPrice)
                : std::string();
            // `framed` is empty when the template has its own currency format or the store's text
            // has no digits. The formatter's text is used then.
            m_StrikethroughPriceText.WriteLocal(framed.empty() ? PriceToText(oldPrice) : framed, true);
        } else {
            m_StrikethroughPriceText.Hide();
        }
        return true;
    } catch (const std::exception&) {
        // Falling back is enough even if the price was already written, since `ShowVirtualPrice`
        // writes both price texts again.
        return false;
    }
}

void PaymentItemComponent::ShowVirtualPrice()
{
    const float oldPrice = GetInfo() ? GetInfo()->OldPrice : 0;
    m_PriceText.Write(PriceToText(m_Product->Product.VirtualPrice), true);
    m_StrikethroughPriceText.Write(PriceToText(oldPrice), oldPrice != 0);
}

void PaymentItemComponent::ShowCoins()
{
    const PaymentRewardsList rewards = m_Product->Rewards.value_or(PaymentRewardsList());
    // Takes the first reward of the type; further ones are not added up.
    const auto coins = std::ranges::find(rewards, m_CoinsRewardType, &PaymentReward::Type);
    const bool hasCoins = coins != rewards.end();
    const std::int64_t amount = hasCoins ? coins->Amount : 0;
    const std::int64_t oldAmount = hasCoins && GetInfo() ? GetInfo()->OldCoins : 0;
    m_CoinsRewardText.Write(CoinsToText(amount), amount != 0);
    m_CoinsPreviousRewardText.Write(CoinsToText(oldAmount), oldAmount != 0);
}

void PaymentItemComponent::CallSetRewards()
{
    for (const auto& setter : Object().GetAll<IPaymentItemComponentRewardsSetter>()) {
        // Caught per setter, so one that fails does not keep the others from showing their
        // rewards.
        try {
            setter->SetRewards(m_Product);
        } catch (const std::exception& error) {
            m_Logger.Error("Exception occurred in PaymentItemComponent.CallSetRewards: {0}", error.what());
        }
    }
}

void PaymentItemComponent::UpdateLimitsView()
{
    if (!m_Product)
        return;
    // The order matters: the purchase limit sets or clears `m_DisabledByLimits`, while the
    // countdown can only set it. The other way round, an expired offer would be enabled again.
    UpdatePurchasesLeft(false);
    UpdateCountdown(false);
}

void PaymentItemComponent::UpdatePurchasesLeft(bool afterPurchase)
{
    const PaymentInfo* info = GetInfo();
    if (!info || info->PurchaseLimit == 0) {
        m_LimitText.Hide();
        m_DisabledByLimits = false;
        return;
    }

    // With a limit of 3 and 3 purchases counted, 0 are left: the text is hidden and the offer
    // disabled. A counter above the limit ends the same way.
    const std::int64_t left = info->PurchaseLimit - m_LimitCounter->GetCounter(m_Product->VirtualId);
    m_LimitText.Write(ToText(left), left > 0);
    m_DisabledByLimits = left < 1;
    // An offer that is sold out when shown hides its objects in any case. One that sells out by
    // this purchase does so only with `m_HideOnLimit`.
    if (left > 0 || (afterPurchase && !m_HideOnLimit))
        return;
    HideLimitsRelatedObjects();
    OnTimerOrLimitTriggered.SafeInvoke(*this, m_Product);
}

void PaymentItemComponent::UpdateCountdown(bool fromTimer)
{
    // Ends a countdown already running. It also clears `m_TimerUntilTime`, so the new end must be
    // set afterwards.
    StopTimer();
    const std::int64_t until = GetInfo() ? GetInfo()->AvailableUntil : 0;
    // An end below 1 means that the offer has none.
    if (until < 1) {
        SetTimerText(0, false);
    } else if (static_cast<double>(until) > m_TimeService->GetCurrentTime()) {
        m_TimerUntilTime = until;
        RunCountdown();
    } else {
        m_DisabledByLimits = true;
        // An offer that runs out while shown stays visible unless `m_HideOnTimer` is set; one that
        // had already expired is hidden.
        if (!fromTimer || m_HideOnTimer)
            HideLimitsRelatedObjects();
    }
}

Task<> PaymentItemComponent::RunCountdown()
{
    // Each run remembers the id it started with. `StopTimer` raises the id, so an older run ends
    // when it next wakes and two runs never go on side by side.
    for (const std::int64_t timerId = m_TimerId; timerId == m_TimerId;) {
        const double timeLeft = static_cast<double>(m_TimerUntilTime) - m_TimeService->GetCurrentTime();
        // The end has passed by now, so `UpdateCountdown` takes its expired branch and starts no
        // new run.
        if (timeLeft < 0)
            co_return UpdateCountdown(true);
        SetTimerText(timeLeft, true);
        co_await Wait::Seconds(CountdownTickSeconds);
    }
}

void PaymentItemComponent::StopTimer()
{
    ++m_TimerId;
    m_TimerUntilTime = 0;
}

void PaymentItemComponent::SetTimerText(double timeLeft, bool visible)
{
    // The fraction is cut off, so 59.9 seconds are shown as 59.
    m_TimerText.Write(visible ? TimerToText(static_cast<std::int64_t>(timeLeft), m_TimerUntilTime) : "", visible);
}

void PaymentItemComponent::HideLimitsRelatedObjects() const
{
    for (const SceneObject& object : m_LimitsRelatedObjects) {
        if (object)
            object.SetActive(false);
    }
}

Task<> PaymentItemComponent::Purchase()
{
    // Kept for the whole purchase, so events, companions and processor get the same product even
    // if `SetProduct` is called meanwhile.
    const PaymentProductForPlacePtr product = m_Product;
    if (!product)
        co_return;

    OnPaymentWillStart.SafeInvoke(*this, product);
    // The store is asked only after the companions have finished.
    co_await NotifyCompanions("PaymentItemComponent.NotifyPaymentStarted",
        [product](IPaymentItemComponentPurchaseCallbacks& companion) { return companion.PaymentStarted(product); });

    // The extra arguments are read here, so a companion can still add to them in `PaymentStarted`.
    const std::optional<PaymentAsyncResult> result =
        co_await m_PaymentService->PurchaseAsync(product, m_ProductExtraArgs);
    // The copy keeps the processor alive while it runs, even if another one is set.
    if (const auto processor = m_PurchaseProcessor)
        co_await processor->ProcessPurchase(product, result);

    OnPaymentFinished.SafeInvoke(*this, product, result);
    co_await NotifyCompanions("PaymentItemComponent.NotifyPaymentFinished",
        [product, result](
            IPaymentItemComponentPurchaseCallbacks& companion) { return companion.PaymentFinished(product, result); });
    UpdatePurchasesLeft(true);
}

Task<> PaymentItemComponent::NotifyCompanions(
    std::string method, std::function<Task<>(IPaymentItemComponentPurchaseCallbacks&)> notify) const
{
    std::vector<Task<>> tasks;
    // Every companion is started before any is waited for. The guard logs a failure, so it does
    // not break off the purchase, and the lambda holds copies because the tasks outlive the loop.
    for (const auto& companion : Object().GetAll<IPaymentItemComponentPurchaseCallbacks>())
        tasks.push_back(RunGuarded(m_Logger, method, [notify, companion] { return notify(*companion); }));
    return WhenAll(std::move(tasks));
}

} // namespace Kestrel::Template::Features::Payments
