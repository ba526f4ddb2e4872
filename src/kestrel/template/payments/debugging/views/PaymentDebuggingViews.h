/*
 * Declares the components with which a developer looks into payments while the game runs: the
 * offers, the collected reward types and the restored rewards. Each class has a Construct that
 * takes its services by reference and keeps them as bare pointers, null until then, so Construct
 * has to come before any use of them and the services must outlive the view. The offer view and
 * the currency line also have an Init, which tells them what product or reward type they stand
 * for. The restoration view differs from the others in that it is itself called by a service, as
 * its listener.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/template/payments/debugging/PaymentDebuggingCurrencies.h"
#include "kestrel/template/payments/rewardsrestoration/IPaymentRewardsRestorationService.h"

namespace Kestrel::Template::Features::Payments::Debugging {

/// Lists every offer of every place, as cards with its raw data or as the game's product widgets.
class PaymentDebuggingView : public Component {
    Q_OBJECT
    FIELD(SceneObject, itemContainer, m_ItemContainer)
    FIELD(SceneObject, scrollView, m_ScrollView)
    FIELD(SceneObject, disabledWarning, m_DisabledWarning)
    FIELD(SceneTemplate, cardTemplate, m_CardTemplate)
    FIELD(SceneTemplate, widgetTemplate, m_WidgetTemplate)

public:
    void Construct(Platform::Payments::IPaymentService& paymentService,
        Platform::Payments::IPaymentDatabaseDebugger& databaseDebugger)
    {
        m_PaymentService = &paymentService;
        m_DatabaseDebugger = &databaseDebugger;
    }

    void ChangeViewMode();
    // Starts the same preparation as OnStart but with waitForStore false. Both take their token
    // from a Restart of the one m_Preparation, and neither awaits the task.
    void IgnoreReadyState() { Prepare(false, m_Preparation.Restart()); }

private:
    // Whatever children the scene put in the container are removed at creation, so that they do
    // not mix with the listed offers.
    void OnCreate() override { m_ItemContainer.DestroyChildren(); }
    void OnStart() override { Prepare(true, m_Preparation.Restart()); }
    Task<> Prepare(bool waitForStore, CancellationToken token);
    void BuildList();

    Platform::Payments::IPaymentService* m_PaymentService = nullptr;
    Platform::Payments::IPaymentDatabaseDebugger* m_DatabaseDebugger = nullptr;
    CancellationTokenSource m_Preparation;
    bool m_IsGameMode = false;
};

/// One offer with all that the catalogue and the store say of it.
class PaymentDebuggingProductView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, titleText, m_TitleText)
    FIELD(Ref<TextLabel>, asyncText, m_AsyncText)
    FIELD(Ref<TextLabel>, infoText, m_InfoText)
    FIELD(Ref<TextLabel>, rewardsText, m_RewardsText)
    FIELD(Ref<TextLabel>, localInfoText, m_LocalInfoText)
    FIELD(Ref<TextLabel>, subscriptionText, m_SubscriptionText)
    FIELD(Ref<Button>, buyButton, m_BuyButton)
    FIELD(Ref<Picture>, waitImage, m_WaitImage)
    FIELD(QColor, waitColor, m_WaitColor)

public:
    void Construct(Platform::Payments::IPaymentService& paymentService) { m_PaymentService = &paymentService; }

    void Init(Platform::Payments::PaymentProductForPlacePtr product, bool useAsyncPurchase);

private:
    Task<> Buy();

    Platform::Payments::IPaymentService* m_PaymentService = nullptr;
    Platform::Payments::PaymentProductForPlacePtr m_Product;
    bool m_UseAsyncPurchase = false;
    QColor m_IdleColor;
};

/// A line for each type of reward that has been collected.
class PaymentDebuggingCurrenciesView : public Component {
    Q_OBJECT
    FIELD(SceneObject, itemContainer, m_ItemContainer)
    FIELD(SceneTemplate, itemTemplate, m_ItemTemplate)

public:
    void Construct(IPaymentDebuggingCurrencies& currencies) { m_Currencies = &currencies; }

private:
    void OnStart() override;
    void RebuildIfTypesChanged();

    IPaymentDebuggingCurrencies* m_Currencies = nullptr;
    std::vector<std::string> m_ShownTypes;
};

/// Its labels' first texts are their templates.
class PaymentDebuggingOneCurrencyView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, nameText, m_NameText)
    FIELD(Ref<TextLabel>, valueText, m_ValueText)
    FIELD(Ref<Button>, resetButton, m_ResetButton)
    FIELD(Ref<Button>, deleteButton, m_DeleteButton)

public:
    void Construct(IPaymentDebuggingCurrencies& currencies) { m_Currencies = &currencies; }

    void Init(const std::string& type);

private:
    IPaymentDebuggingCurrencies* m_Currencies = nullptr;
};

/// Takes the game's place as the listener for restored rewards, which it shows and does not grant.
class PaymentRewardsRestorationDebuggingView : public Component,
                                               private RewardsRestoration::IPaymentRewardsRestorationServiceListener {
    Q_OBJECT
    FIELD(Ref<TextLabel>, statusText, m_StatusText)

public:
    // The service interface can only set the listener and the mode, and the debugger can only read
    // them, so remembering the earlier state and putting it back takes both.
    void Construct(RewardsRestoration::IPaymentRewardsRestorationService& service,
        RewardsRestoration::IPaymentRewardsRestorationServiceDebugger& debugger);

private:
    void OnStart() override;
    // The service holds its listener as a bare pointer, so it must not still point here once the
    // view is gone.
    void OnDestroy() override;
    Task<> WaitUntilRestorationAvailable() override;
    // PaymentRewardsRestorationService takes the entry off its queue before this call, so a later
    // listener is not offered it again.
    void RestoreRewards(
        const std::string& paymentPlace, const Platform::Payments::PaymentRewardsList& rewards) override;

    RewardsRestoration::IPaymentRewardsRestorationService* m_Service = nullptr;
    RewardsRestoration::IPaymentRewardsRestorationServiceDebugger* m_Debugger = nullptr;
    // Null is a valid earlier listener, as the service may have had none.
    IPaymentRewardsRestorationServiceListener* m_PreviousListener = nullptr;
    // Empty means that no mode has been remembered, which a plain enum could not tell from
    // Accumulation, its zero value.
    std::optional<RewardsRestoration::PaymentRewardsRestorationServiceReportingMode> m_PreviousMode;
    std::int64_t m_Total = 0;
};

} // namespace Kestrel::Template::Features::Payments::Debugging
