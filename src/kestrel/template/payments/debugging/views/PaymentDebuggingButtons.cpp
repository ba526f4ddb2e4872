#include "kestrel/template/payments/debugging/views/PaymentDebuggingButtons.h"

#include "kestrel/template/payments/debugging/PaymentsDebuggingInitCommand.h"

namespace Kestrel::Template::Features::Payments::Debugging {

REGISTER_QML_TYPE(PaymentDebuggingSceneButton)
REGISTER_QML_TYPE(PaymentDebuggingPreviousSceneSaver)
REGISTER_QML_TYPE(PaymentDebuggingToLobbyButton)
REGISTER_QML_TYPE(PaymentDebuggingChangeViewModeButton)
REGISTER_QML_TYPE(PaymentDebuggingIgnoreReadyStateButton)
REGISTER_QML_TYPE(PaymentDebuggingAskToBuyButton)
REGISTER_QML_TYPE(PaymentDebuggingRestoreButton)
REGISTER_QML_TYPE(PaymentDebuggingRestoreButtonAsync)
REGISTER_QML_TYPE(SubscriptionDebuggingReinitServiceButton)
REGISTER_QML_TYPE(SubscriptionDebuggingRewindDailyRewardsTimeButton)

void PaymentDebuggingSceneButton::OnButtonClick()
{
    PaymentsDebuggingInitCommand::OpenScreen(&Object().GetContainer());
}

Task<> PaymentDebuggingPreviousSceneSaver::Enter(ParamMap navigateParams)
{
    m_PreviousSceneName = navigateParams.Find<std::string>(m_Parameter).value_or("");
    return {};
}

void PaymentDebuggingAskToBuyButton::OnCreate()
{
    m_Template = m_Label->Text();
    m_Label->SetText(Format(m_Template, m_State));
}

void PaymentDebuggingAskToBuyButton::OnButtonClick()
{
    m_State = !m_State;
    m_PaymentService->SetPlatformSpecificFeature("ask_to_buy", m_State);
    m_Label->SetText(Format(m_Template, m_State));
}

Task<> PaymentDebuggingRestoreButtonAsync::Restore()
{
    m_WaitImage.SetActive(true);
    co_await m_PaymentService->RestoreAsync();
    m_WaitImage.SetActive(false);
}

void SubscriptionDebuggingReinitServiceButton::OnButtonClick()
{
    if (m_Debugger)
        m_Debugger->RestartInitialization();
}

void SubscriptionDebuggingRewindDailyRewardsTimeButton::OnButtonClick()
{
    if (m_Debugger)
        m_Debugger->RewindDailyCollectTime();
}

} // namespace Kestrel::Template::Features::Payments::Debugging
