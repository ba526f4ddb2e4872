#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Kestrel::Template::Advertising {

/// Keeps the banner up while its screen exists, and tries again until it shows. It takes no notice of popups.
class AdvertisingBanner : public Component {
    Q_OBJECT
    /// Marks the banner's area while the screen is designed.
    OPTIONAL_FIELD(SceneObject, placeholder, m_Placeholder)
    OPTIONAL_FIELD(bool, showBannerOnStart, m_ShowBannerOnStart, true)
    OPTIONAL_FIELD(bool, hideBannerOnDestroy, m_HideBannerOnDestroy, true)

public:
    void Construct(IAdvertisingService& adsService) { m_Service = &adsService; }

    /// For a banner that does not show on start.
    void StartManually();
    void SetVisible(bool visible);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Task<> ShowRoutine(CancellationToken token);

    IAdvertisingService* m_Service = nullptr;
    /// Running while a show is waited for.
    Task<> m_ShowRoutine;
    CancellationTokenSource m_Stop;
};

} // namespace Kestrel::Template::Advertising
