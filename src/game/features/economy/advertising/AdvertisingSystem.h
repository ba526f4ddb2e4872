/*
 * Decides when the banner and the game's own interstitials show. Popup changes and block reasons
 * both lead to UpdateBannerState, which hides the banner or starts the wait in
 * ShowBannerWhenPossible.
 */
#pragma once

#include "game/features/economy/advertising/IAdvertisingSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

#include <set>

namespace Features::Advertising {

class AdvertisingSystem final : public Owner, public IAdvertisingSystem {
public:
    AdvertisingSystem(Kestrel::Platform::PopupManager::IPopupManager& popupManager,
        Kestrel::Template::Advertising::IAdvertisingService& advertisingService);

    void Init() override;
    void ProcessAppResume() override;
    void BlockBannerForReason(const std::string& reason) override;
    void UnblockBannerForReason(const std::string& reason) override;
    void GameWillBeInterrupted() override;

private:
    // Skips a place that the service does not know.
    void ShowIfKnown(const std::string& place);
    void OnPopupStateChanged(const Kestrel::Platform::PopupManager::IPopup& popup);
    Task<> UpdateBannerStateNextFrame();
    void UpdateBannerState();
    Task<> ShowBannerWhenPossible();

    Kestrel::Platform::PopupManager::IPopupManager& m_PopupManager;
    Kestrel::Template::Advertising::IAdvertisingService& m_AdvertisingService;
    // The running wait reads it at each check, so clearing it holds the banner back without ending
    // the wait.
    bool m_IsBannerWanted = false;
    bool m_IsWaitingForBanner = false;
    // A set, not a count: blocking twice for one reason is undone by one unblock.
    std::set<std::string> m_BannerBlockedReasons;
};

} // namespace Features::Advertising
