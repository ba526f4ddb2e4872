/*
 * Writes the screen's insets into the margins of the item, adding the tallest banner height to the
 * top one. It does so on creation, at each banner request and whenever the screen changes.
 */
#include "kestrel/template/safezone/views/SafeZone.h"

#include "engine/scene/Screen.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace Kestrel::Template::UI::SafeZone {

REGISTER_QML_TYPE(SafeZone)

void SafeZone::ApplySafeArea(bool isBannerDisplayed)
{
    // Without a service only the insets apply.
    if (isBannerDisplayed && m_SafeZoneService && !m_DisablePaddingForBanner)
        m_LastBannerHeight = std::max(m_LastBannerHeight, m_SafeZoneService->GetBannerHeight());

    const Insets& insets = Screen::Current().SafeArea();
    QQmlProperty::write(Item(), "anchors.leftMargin", insets.Left);
    QQmlProperty::write(Item(), "anchors.rightMargin", insets.Right);
    QQmlProperty::write(Item(), "anchors.topMargin", insets.Top + m_LastBannerHeight);
    QQmlProperty::write(Item(), "anchors.bottomMargin", insets.Bottom);
}

void SafeZone::OnCreate()
{
    // Passes true so that a banner requested before this object existed is counted.
    ApplySafeArea(true);
    if (m_SafeZoneService)
        m_SafeZoneService->BannerDisplayRequested.Subscribe(this, &SafeZone::ApplySafeArea);
    // A screen change alone does not ask for the banner height again; the stored one is used.
    Screen::Current().Changed.Subscribe(this, [this] { ApplySafeArea(false); });
}

} // namespace Kestrel::Template::UI::SafeZone
