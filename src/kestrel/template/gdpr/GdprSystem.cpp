/*
 * Runs the consent flow: a granted platform request marks consent as accepted, while any other
 * result is noted as an error and may lead to the game's dialog.
 */
#include "kestrel/template/gdpr/Gdpr.h"

namespace Kestrel::Template::Features::Gdpr {

using Platform::GoogleUserMessagingPlatform::GoogleUmpConsentResult;

Task<> GdprSystem::InitAsync()
{
    // Set up before the first await, so that each way out marks the flow as finished, but not
    // while the dialog is still waiting.
    ScopeGuard finished([this] { m_HasFinished = true; });
    if (co_await m_UmpService.RequestConsent() == GoogleUmpConsentResult::Requested) {
        if (!m_GdprService.IsGdprAccepted())
            m_GdprService.SetGdprAccepted();
        co_return;
    }
    m_HasGoogleUmpError = true;
    if (m_GdprService.NeedShowGdpr())
        co_await ShowGdprPopup();
}

Task<> GdprSystem::ShowGdprPopup()
{
    auto params = m_GdprService.GetPopupParams();
    params.ButtonClickedAction = [this](int) { m_GdprService.SetGdprAccepted(); };
    m_NativePopupSystem.Show(std::move(params));
    // Show does not give the answer back; the button's action stores it, and this wait sees it.
    co_await Wait::Until([this] { return m_GdprService.IsGdprAccepted(); });
}

} // namespace Kestrel::Template::Features::Gdpr
