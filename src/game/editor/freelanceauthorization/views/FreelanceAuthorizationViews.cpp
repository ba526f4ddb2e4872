#include "game/editor/freelanceauthorization/views/FreelanceAuthorizationViews.h"

namespace Features::FreelanceAuthorization {

REGISTER_QML_TYPE(FreelanceAuthorizationPopupView)
REGISTER_QML_TYPE(FreelanceUserCreationMainView)

Task<> FreelanceAuthorizationPopupView::InitAsync(ParamMap)
{
    m_ErrorText.SetActive(false);
    m_CheckButton->OnClick.Subscribe(this, [this] { CheckUser(); });
    return {};
}

Task<> FreelanceAuthorizationPopupView::CheckUser()
{
    if (m_IsChecking)
        co_return;
    m_IsChecking = true;
    const ScopeGuard done([this] { m_IsChecking = false; });
    m_ErrorText.SetActive(false);
    // The text is a custom token of the accounts, which signs its designer in.
    if (co_await m_Authorization->AuthorizeWithToken(m_UserInput->Text()) || m_Authorization->IsAuthorized())
        ClosePopup();
    else
        m_ErrorText.SetActive(true);
}

void FreelanceUserCreationMainView::OnCreate()
{
    m_SuccessMessage.SetActive(false);
    m_FailMessage.SetActive(false);
    m_CreationButton->OnClick.Subscribe(this, [this] { CreateUser(); });
}

Task<> FreelanceUserCreationMainView::CreateUser()
{
    m_CreationButton->SetInteractable(false);
    const ScopeGuard enable([button = m_CreationButton] {
        if (button)
            button->SetInteractable(true);
    });
    const bool created =
        co_await m_FreelanceAuthorizationService->CreateUser(m_UserEmail->Text(), m_UserPassword->Text());
    m_SuccessMessage.SetActive(created);
    m_FailMessage.SetActive(!created);
}

} // namespace Features::FreelanceAuthorization
