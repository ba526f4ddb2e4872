/*
 * Declares the reporting of the player's language and the event names it uses. The service reads
 * the language from localization and hands records to analytics, and nothing connects the two
 * until Init has run. The sending methods are public too, so an event can also be sent without a
 * change having happened.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/platform/localization/ILocalizationService.h"

namespace Features::Localization::Analytics {

using Kestrel::Platform::Analytics::IAnalyticsManager;
using Kestrel::Platform::Localization::ILocalizationService;
using Kestrel::Platform::Localization::SystemLanguage;

namespace LocalizationAnalyticsConstants {
inline constexpr std::string_view LanguageStarted = "language_started";
inline constexpr std::string_view LanguageChanged = "language_changed";
} // namespace LocalizationAnalyticsConstants

/// Reports the language once per start, and every change after that.
class ILocalizationAnalyticsService {
public:
    virtual ~ILocalizationAnalyticsService() = default;

    // Meant to be called once: each call subscribes to language changes and sends the started
    // event again.
    virtual void Init() = 0;
    virtual void SendLanguageStartedEvent() = 0;
    virtual void SendLanguageChangedEvent(SystemLanguage oldLanguage, SystemLanguage newLanguage) = 0;
};

class LocalizationAnalyticsService final : public Owner, public ILocalizationAnalyticsService {
public:
    LocalizationAnalyticsService(IAnalyticsManager& analytics, ILocalizationService& localization)
        : m_Analytics(analytics), m_Localization(localization)
    {
    }

    void Init() override;
    void SendLanguageStartedEvent() override;
    void SendLanguageChangedEvent(SystemLanguage oldLanguage, SystemLanguage newLanguage) override;

private:
    // Both services are held by reference and must outlive this object.
    IAnalyticsManager& m_Analytics;
    ILocalizationService& m_Localization;
};

} // namespace Features::Localization::Analytics
