#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Kestrel::Template::Analytics {

/// Sends "ui_popup_opened" for every popup that has come into view, with the popup it was opened over.
class AnalyticsPopupStateTracker : public Owner {
public:
    AnalyticsPopupStateTracker(Platform::PopupManager::IPopupManager& popups, Logger logger,
        Platform::Analytics::IAnalyticsManager& analytics);

private:
    void OnPopupStateChanged(const Platform::PopupManager::IPopup& popup);

    Logger m_Logger;
    Platform::Analytics::IAnalyticsManager& m_AnalyticsManager;
};

} // namespace Kestrel::Template::Analytics
