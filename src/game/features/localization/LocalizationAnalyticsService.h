/*
 * Connects the localization service to analytics, so that the language in use and its changes end
 * up as events.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/localization/ILocalizationService.h"

namespace Features::Localization::Analytics {

using Kestrel::Platform::Analytics::IAnalyticsManager;
using Kestrel::Platform::Localization::ILocalizationService;
using Kestrel::Platform::Localization::SystemLanguage;

/// Reports the language once per start, and every change after that.
class LocalizationAnalyticsService final : public Owner {
public:
    // The constructor only keeps the references; the reporting has to wait for Init.
    LocalizationAnalyticsService(IAnalyticsManager& analytics, ILocalizationService& localization)
        : m_Analytics(analytics), m_Localization(localization)
    {
    }

    void Init();

private:
    void SendLanguageChangedEvent(SystemLanguage oldLanguage, SystemLanguage newLanguage);

    // Both services are held by reference and not owned, so they must outlive this object.
    IAnalyticsManager& m_Analytics;
    ILocalizationService& m_Localization;
};

} // namespace Features::Localization::Analytics
