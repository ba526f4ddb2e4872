/*
 * Declares the popup view that trades a watched advertisement for the missing stars. Its scene
 * fields name the ad place and the widgets, and the services arrive through Construct, which has
 * to run before OnStart because that uses the service and the time at once.
 */
#pragma once

#include "engine/scene/pictures/TextLabel.h"
#include "game/features/collection/papercutapplicationcollectionstaradspopup/PaperCutApplicationStarAdsPopupService.h"
#include "game/ui/ViewTimer.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/advertising/views/AdvertisingButton.h"

namespace Features::PaperCutApplicationCollectionStarAdsPopup {

/// The missing stars of the last step for a rewarded advertisement, for a few seconds.
class PaperCutApplicationStarAdsPopupView : public Kestrel::Platform::PopupManager::PopupComponent {
    Q_OBJECT
    FIELD(std::string, adPlace, m_AdPlace)
    FIELD(Ref<TextLabel>, rewardText, m_RewardText)
    FIELD(Ref<Kestrel::Template::Advertising::AdvertisingButton>, advertisingButton, m_AdvertisingButton)
    FIELD(Ref<Game::Wayfarer::UI::ViewTimer>, timer, m_Timer)

public:
    // Only addresses are kept, so the three services must outlive the popup.
    void Construct(Kestrel::Template::Advertising::IAdvertisingService& ads,
        IPaperCutApplicationStarAdsPopupService& service, Kestrel::Platform::AppTime::IAppTimeService& time)
    {
        m_Ads = &ads;
        m_Service = &service;
        m_Time = &time;
    }

private:
    void OnStart() override;
    Task<> Show();
    void Close();

    Kestrel::Template::Advertising::IAdvertisingService* m_Ads = nullptr;
    IPaperCutApplicationStarAdsPopupService* m_Service = nullptr;
    Kestrel::Platform::AppTime::IAppTimeService* m_Time = nullptr;
    // Set once and never cleared. It makes closing happen once and tells Show, when it resumes
    // after the advertisement, to leave the button alone.
    bool m_Closing = false;
};

} // namespace Features::PaperCutApplicationCollectionStarAdsPopup
