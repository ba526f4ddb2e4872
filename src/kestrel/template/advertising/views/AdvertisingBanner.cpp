/*
 * Asks the service for the banner again and again until it shows, waiting BannerShowRetryTime
 * after each refusal. A show request is ignored while an earlier one is unfinished, so repeated
 * requests alone don't start a second loop.
 */
#include "kestrel/template/advertising/views/AdvertisingBanner.h"

#include "kestrel/template/advertising/AdvertisingConstants.h"

namespace Kestrel::Template::Advertising {

REGISTER_QML_TYPE(AdvertisingBanner)

void AdvertisingBanner::StartManually()
{
    if (!m_ShowBannerOnStart)
        SetVisible(true);
}

void AdvertisingBanner::SetVisible(bool visible)
{
    if (!visible) {
        // Cancelling breaks a pending retry wait. Without it, that retry would bring the banner
        // back after it was hidden.
        m_Stop.Cancel();
        m_ShowRoutine = {};
        m_Service->HideBanner();
    } else if (m_ShowRoutine.IsCompleted()) {
        m_ShowRoutine = ShowRoutine(m_Stop.Restart());
    }
}

void AdvertisingBanner::OnCreate()
{
    if (m_Placeholder)
        m_Placeholder.SetActive(false);
}

void AdvertisingBanner::OnStart()
{
    if (m_ShowBannerOnStart)
        SetVisible(true);
}

void AdvertisingBanner::OnDestroy()
{
    if (m_HideBannerOnDestroy && m_Service && m_Service->IsBannerShowing())
        m_Service->HideBanner();
}

Task<> AdvertisingBanner::ShowRoutine(CancellationToken token)
{
    while (!m_Service->IsBannerShowing()) {
        if (co_await m_Service->ShowBanner())
            co_return;
        co_await Wait::Seconds(AdvertisingConstants::BannerShowRetryTime, token);
    }
}

} // namespace Kestrel::Template::Advertising
