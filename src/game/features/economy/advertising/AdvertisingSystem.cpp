#include "game/features/economy/advertising/AdvertisingSystem.h"

#include "game/features/economy/advertising/AdvertisingConstants.h"

namespace Features::Advertising {

using namespace AdvertisingConstants;
using namespace Kestrel::Platform::PopupManager;

AdvertisingSystem::AdvertisingSystem(
    IPopupManager& popupManager, Kestrel::Template::Advertising::IAdvertisingService& advertisingService)
    : m_PopupManager(popupManager), m_AdvertisingService(advertisingService)
{
}

void AdvertisingSystem::Init()
{
    m_PopupManager.OnPopupStateChanged.Subscribe(this, &AdvertisingSystem::OnPopupStateChanged);
    UpdateBannerState();
}

void AdvertisingSystem::ProcessAppResume()
{
    ShowIfKnown(Places::AppResume);
}

void AdvertisingSystem::GameWillBeInterrupted()
{
    ShowIfKnown(Places::GameInterrupted);
}

void AdvertisingSystem::BlockBannerForReason(const std::string& reason)
{
    m_BannerBlockedReasons.insert(reason);
    UpdateBannerState();
}

void AdvertisingSystem::UnblockBannerForReason(const std::string& reason)
{
    m_BannerBlockedReasons.erase(reason);
    UpdateBannerState();
}

void AdvertisingSystem::ShowIfKnown(const std::string& place)
{
    if (m_AdvertisingService.IsPlaceExists(place))
        m_AdvertisingService.ShowPlace(place);
}

void AdvertisingSystem::OnPopupStateChanged(const IPopup& popup)
{
    // The next popup may follow at once, and the banner should not flash between the two.
    if (popup.IsDisposed() && !popup.Parent())
        UpdateBannerStateNextFrame();
    else
        UpdateBannerState();
}

Task<> AdvertisingSystem::UpdateBannerStateNextFrame()
{
    co_await Wait::NextFrame();
    UpdateBannerState();
}

void AdvertisingSystem::UpdateBannerState()
{
    if (m_BannerBlockedReasons.empty() && !m_PopupManager.HasPopups())
        ShowBannerWhenPossible();
    else if (std::exchange(m_IsBannerWanted, false))
        m_AdvertisingService.HideBanner();
}

Task<> AdvertisingSystem::ShowBannerWhenPossible()
{
    if (!m_AdvertisingService.IsPlaceExists(AdsPlaceBanner))
        co_return;
    m_IsBannerWanted = true;

    // One wait serves all requests: it can last for many levels, and for an owner of no-ads it never ends.
    if (std::exchange(m_IsWaitingForBanner, true))
        co_return;
    {
        ScopeGuard ended([this] { m_IsWaitingForBanner = false; });
        // Asked a few times a second, by the real clock, which runs on behind a full-screen ad: asking at every frame
        // cost more than anything else on a still screen.
        constexpr double CheckSeconds = 0.2;
        double nextCheck = 0;
        co_await Wait::Until([this, &nextCheck] {
            if (Time::Real() < nextCheck)
                return false;
            nextCheck = Time::Real() + CheckSeconds;
            return m_IsBannerWanted && m_AdvertisingService.IsPlaceCanBeDisplayed(AdsPlaceBanner);
        });
    }
    co_await m_AdvertisingService.ShowBanner();
}

} // namespace Features::Advertising
