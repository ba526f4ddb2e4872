/*
 * Turns the language into analytics events: Init subscribes to the localization service's changes
 * and then sends the current language, so a later change goes out as an event of its own with the
 * old and the new value. Each event is a small record that carries its name and field keys.
 */
#include "game/features/common/localization/LocalizationAnalyticsService.h"

namespace Features::Localization::Analytics {
namespace {

struct LocalizationCurrentLanguageModel {
    static constexpr std::string_view EventName = LocalizationAnalyticsConstants::LanguageStarted;

    SystemLanguage CurrentLanguage;

    RECORD(ByName("language", CurrentLanguage))
};

struct LocalizationNewLanguageModel {
    static constexpr std::string_view EventName = LocalizationAnalyticsConstants::LanguageChanged;

    SystemLanguage NewLanguage;
    SystemLanguage OldLanguage;

    RECORD(ByName("language_new", NewLanguage), ByName("language_old", OldLanguage))
};

} // namespace

void LocalizationAnalyticsService::Init()
{
    m_Localization.OnSystemLanguageChanged.Subscribe(this, &LocalizationAnalyticsService::SendLanguageChangedEvent);
    SendLanguageStartedEvent();
}

void LocalizationAnalyticsService::SendLanguageStartedEvent()
{
    m_Analytics.Send(LocalizationCurrentLanguageModel{m_Localization.CurrentLanguage()});
}

void LocalizationAnalyticsService::SendLanguageChangedEvent(SystemLanguage oldLanguage, SystemLanguage newLanguage)
{
    // The parameters come old first, while the record declares the new language first; naming the
    // fields keeps the two from being swapped.
    m_Analytics.Send(LocalizationNewLanguageModel{.NewLanguage = newLanguage, .OldLanguage = oldLanguage});
}

} // namespace Features::Localization::Analytics
