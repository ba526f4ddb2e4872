#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/safezone/ISafeZoneService.h"

namespace Kestrel::Template::UI::SafeZone {

/// Keeps its object clear of the screen's notches and, once there has been a banner, of the banner at the top. It sets
/// the margins of an object that fills the screen:
///
///     Item { anchors.fill: parent; SafeZone {} … }
class SafeZone : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(bool, disablePaddingForBanner, m_DisablePaddingForBanner, false)

public:
    void Construct(ISafeZoneService* safeZoneService) { m_SafeZoneService = safeZoneService; }

    void ApplySafeArea(bool isBannerDisplayed);

private:
    void OnCreate() override;

    ISafeZoneService* m_SafeZoneService = nullptr;
    /// Only grows, so that the screen does not jump whenever the banner hides.
    float m_LastBannerHeight = 0;
};

} // namespace Kestrel::Template::UI::SafeZone
