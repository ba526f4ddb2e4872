#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/payments/debugging/PaymentsDebuggingInitCommand.h"
#include "kestrel/template/payments/debugging/views/PaymentDebuggingViews.h"
#include "kestrel/template/payments/subscriptions/ISubscriptionService.h"
#include "kestrel/template/ui/ButtonAction.h"

namespace Kestrel::Template::Features::Payments::Debugging {

class PaymentDebuggingSceneButton : public UI::ButtonAction {
    Q_OBJECT

    void OnButtonClick() override;
};

class PaymentDebuggingPreviousSceneSaver : public Component, public Platform::Navigator::INavigatedView {
    Q_OBJECT
    /// The navigation's parameter that names the previous screen.
    OPTIONAL_FIELD(std::string, parameter, m_Parameter, PaymentDebuggingConstants::DebugScene::ParamPreviousSceneName)

public:
    const std::string& PreviousSceneName() const { return m_PreviousSceneName; }

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override { return {}; }

private:
    std::string m_PreviousSceneName;
};

class PaymentDebuggingToLobbyButton : public UI::ButtonAction {
    Q_OBJECT
    FIELD(Ref<PaymentDebuggingPreviousSceneSaver>, saver, m_Saver)

public:
    void Construct(Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

private:
    void OnButtonClick() override { m_Navigator->Navigate(m_Saver->PreviousSceneName()); }

    Platform::Navigator::INavigator* m_Navigator = nullptr;
};

class PaymentDebuggingChangeViewModeButton : public UI::ButtonAction {
    Q_OBJECT
    FIELD(Ref<PaymentDebuggingView>, view, m_View)

    void OnButtonClick() override { m_View->ChangeViewMode(); }
};

class PaymentDebuggingIgnoreReadyStateButton : public UI::ButtonAction {
    Q_OBJECT
    FIELD(Ref<PaymentDebuggingView>, view, m_View)

    void OnButtonClick() override { m_View->IgnoreReadyState(); }
};

/// The label's first text is its template.
class PaymentDebuggingAskToBuyButton : public UI::ButtonAction {
    Q_OBJECT
    FIELD(Ref<TextLabel>, label, m_Label)

public:
    void Construct(Platform::Payments::IPaymentService& paymentService) { m_PaymentService = &paymentService; }

private:
    void OnCreate() override;
    void OnButtonClick() override;

    Platform::Payments::IPaymentService* m_PaymentService = nullptr;
    std::string m_Template;
    bool m_State = false;
};

class PaymentDebuggingRestoreButton : public UI::ButtonAction {
    Q_OBJECT

public:
    void Construct(Platform::Payments::IPaymentService& paymentService) { m_PaymentService = &paymentService; }

protected:
    Platform::Payments::IPaymentService* m_PaymentService = nullptr;

private:
    void OnButtonClick() override { m_PaymentService->Restore(); }
};

class PaymentDebuggingRestoreButtonAsync : public PaymentDebuggingRestoreButton {
    Q_OBJECT
    FIELD(SceneObject, waitImage, m_WaitImage)

    void OnCreate() override { m_WaitImage.SetActive(false); }
    void OnButtonClick() override { Restore(); }
    Task<> Restore();
};

class SubscriptionDebuggingReinitServiceButton : public UI::ButtonAction {
    Q_OBJECT

public:
    void Construct(Subscriptions::ISubscriptionServiceDebugger* debugger) { m_Debugger = debugger; }

private:
    void OnButtonClick() override;

    Subscriptions::ISubscriptionServiceDebugger* m_Debugger = nullptr;
};

class SubscriptionDebuggingRewindDailyRewardsTimeButton : public UI::ButtonAction {
    Q_OBJECT

public:
    void Construct(Subscriptions::ISubscriptionServiceDebugger* debugger) { m_Debugger = debugger; }

private:
    void OnButtonClick() override;

    Subscriptions::ISubscriptionServiceDebugger* m_Debugger = nullptr;
};

} // namespace Kestrel::Template::Features::Payments::Debugging
