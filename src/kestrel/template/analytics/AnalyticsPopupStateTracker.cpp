/*
 * Turns popup state changes into analytics events: the constructor subscribes to the popup
 * manager's signal, and the handler sends one event when a popup reaches ViewShown.
 */
#include "kestrel/template/analytics/AnalyticsPopupStateTracker.h"

#include "kestrel/template/analytics/AnalyticsConstants.h"

namespace Kestrel::Template::Analytics {

using Platform::PopupManager::PopupState;

AnalyticsPopupStateTracker::AnalyticsPopupStateTracker(
    Platform::PopupManager::IPopupManager& popups, Logger logger, Platform::Analytics::IAnalyticsManager& analytics)
    : m_Logger(std::move(logger)), m_AnalyticsManager(analytics)
{
    popups.OnPopupStateChanged.Subscribe(this, &AnalyticsPopupStateTracker::OnPopupStateChanged);
}

void AnalyticsPopupStateTracker::OnPopupStateChanged(const Platform::PopupManager::IPopup& popup)
{
    // A change to another state sends nothing, so closing a popup does not count as opening it.
    if (popup.CurrentState() != PopupState::ViewShown)
        return;
    auto event = m_AnalyticsManager.GetNewEvent(AnalyticsConstants::UIPopupOpened);
    event->AddParam("name", popup.Name());
    // A popup without a parent sends no "parent" key at all.
    if (const auto parent = popup.Parent())
        event->AddParam("parent", parent->Name());
    event->Send();
}

} // namespace Kestrel::Template::Analytics
