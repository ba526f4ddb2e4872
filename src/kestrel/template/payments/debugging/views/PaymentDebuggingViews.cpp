#include "kestrel/template/payments/debugging/views/PaymentDebuggingViews.h"

#include "engine/core/Amounts.h"
#include "engine/core/Random.h"
#include "kestrel/template/payments/views/PaymentItemComponent.h"

namespace Kestrel::Template::Features::Payments::Debugging {

using namespace Platform::Payments;
using namespace RewardsRestoration;

namespace {

template <class T>
std::string Section(std::string_view heading, const T& value)
{
    return Format("<b>{0}:</b>\n{1}", heading, ToJson(value).Dump(true));
}

} // namespace

REGISTER_QML_TYPE(PaymentDebuggingView)
REGISTER_QML_TYPE(PaymentDebuggingProductView)
REGISTER_QML_TYPE(PaymentDebuggingCurrenciesView)
REGISTER_QML_TYPE(PaymentDebuggingOneCurrencyView)
REGISTER_QML_TYPE(PaymentRewardsRestorationDebuggingView)

void PaymentDebuggingView::ChangeViewMode()
{
    m_IsGameMode = !m_IsGameMode;
    Prepare(true, m_Preparation.Restart());
}

Task<> PaymentDebuggingView::Prepare(bool waitForStore, CancellationToken token)
{
    m_DisabledWarning.SetActive(!m_PaymentService->Enabled());
    while (waitForStore && !m_PaymentService->Available())
        co_await Wait::Seconds(1, token);

    BuildList();
    co_await Wait::NextFrame(token);
    m_ScrollView->setProperty("contentY", 0);
}

void PaymentDebuggingView::BuildList()
{
    m_ItemContainer.DestroyChildren();
    const IPaymentDatabase& database = m_PaymentService->Database();
    int parity = Random::Shared().Next(2);
    for (const std::string& place : m_DatabaseDebugger->GetAllPlaces()) {
        for (const PaymentProductForPlacePtr& product : database.GetProductsForPlace(place)) {
            if (!product)
                continue;
            const SceneObject item = Instantiate(m_IsGameMode ? m_WidgetTemplate : m_CardTemplate, m_ItemContainer);
            item.SetName(product->VirtualId);
            if (m_IsGameMode)
                item.Require<PaymentItemComponent>()->SetProduct(product);
            else
                item.Require<PaymentDebuggingProductView>()->Init(product, parity++ % 2 == 0);
        }
    }
}

void PaymentDebuggingProductView::Init(PaymentProductForPlacePtr product, bool useAsyncPurchase)
{
    m_Product = std::move(product);
    m_UseAsyncPurchase = useAsyncPurchase;
    m_IdleColor = m_WaitImage->property("color").value<QColor>();
    m_BuyButton->OnClick.Subscribe(this, &PaymentDebuggingProductView::Buy);

    const auto local = m_PaymentService->GetProductLocalInfo(m_Product->Product.StoreId());
    const auto subscription = m_PaymentService->GetSubscriptionInfo(m_Product->Product.StoreId());
    m_TitleText->SetText(m_Product->VirtualId);
    m_AsyncText->SetText(Format("<b>Use async purchase:</b>\n{0}", useAsyncPurchase));
    m_InfoText->SetText(Section("Info", m_Product->Product));
    m_RewardsText->SetText(Section("Rewards", m_Product->Rewards));
    m_LocalInfoText->SetText(local ? Section("LocalInfo", local) : "");
    m_SubscriptionText->SetText(subscription ? Section("SubscriptionInfo", subscription) : "");
}

Task<> PaymentDebuggingProductView::Buy()
{
    if (!m_UseAsyncPurchase)
        co_return m_PaymentService->Purchase(m_Product);

    m_WaitImage->setProperty("color", m_WaitColor);
    co_await m_PaymentService->PurchaseAsync(m_Product);
    m_WaitImage->setProperty("color", m_IdleColor);
}

void PaymentDebuggingCurrenciesView::OnStart()
{
    m_Currencies->CurrencyChangedEvent.Subscribe(this, &PaymentDebuggingCurrenciesView::RebuildIfTypesChanged);
    RebuildIfTypesChanged();
}

void PaymentDebuggingCurrenciesView::RebuildIfTypesChanged()
{
    if (m_ShownTypes == m_Currencies->GetAllCurrencies())
        return;
    m_ShownTypes = m_Currencies->GetAllCurrencies();
    m_ItemContainer.DestroyChildren();
    for (const std::string& type : m_ShownTypes)
        Instantiate(m_ItemTemplate, m_ItemContainer).Require<PaymentDebuggingOneCurrencyView>()->Init(type);
}

void PaymentDebuggingOneCurrencyView::Init(const std::string& type)
{
    Object().SetName("collected" + type);
    m_NameText->SetText(Format(m_NameText->Text(), type));
    m_ResetButton->OnClick.Subscribe(this, [this, type] { m_Currencies->ResetCurrency(type); });
    m_DeleteButton->OnClick.Subscribe(this, [this, type] { m_Currencies->RemoveCurrency(type); });

    const auto showValue = [this, type, format = m_ValueText->Text()] {
        m_ValueText->SetText(Format(format, m_Currencies->GetCurrency(type)));
    };
    m_Currencies->CurrencyChangedEvent.Subscribe(this, showValue);
    showValue();
}

void PaymentRewardsRestorationDebuggingView::Construct(
    IPaymentRewardsRestorationService& service, IPaymentRewardsRestorationServiceDebugger& debugger)
{
    m_Service = &service;
    m_Debugger = &debugger;
}

void PaymentRewardsRestorationDebuggingView::OnStart()
{
    m_PreviousListener = m_Debugger->GetCurrentListener();
    m_PreviousMode = m_Debugger->GetCurrentReportingMode();
    m_Service->SetListener(this);
    m_Service->SetReportingMode(PaymentRewardsRestorationServiceReportingMode::Propagation);
}

void PaymentRewardsRestorationDebuggingView::OnDestroy()
{
    if (!m_PreviousMode)
        return;
    m_Service->SetReportingMode(*m_PreviousMode);
    m_Service->SetListener(m_PreviousListener);
}

Task<> PaymentRewardsRestorationDebuggingView::WaitUntilRestorationAvailable()
{
    return Wait::Seconds(0.5);
}

void PaymentRewardsRestorationDebuggingView::RestoreRewards(
    const std::string& paymentPlace, const PaymentRewardsList& rewards)
{
    std::int64_t units = 0;
    for (const PaymentReward& reward : rewards)
        units = Engine::Amounts::Add(units, reward.Amount);
    m_Total += units;
    m_StatusText->SetText(Format("Place = {0}, units: new = {1}, total = {2}", paymentPlace, units, m_Total));
}

} // namespace Kestrel::Template::Features::Payments::Debugging
