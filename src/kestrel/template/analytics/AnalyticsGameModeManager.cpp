/*
 * Adds the current game mode to analytics events. The constructor registers the manager as a
 * preprocessor, and Process then takes the first active provider in priority order and nests its
 * name and parameters under game_mode. With no active provider the event passes unchanged.
 */
#include "kestrel/template/analytics/AnalyticsGameModeManager.h"

namespace Kestrel::Template::Analytics {
namespace {

struct AnalyticsGameModeModel {
    std::string ModeName;
    Json Params;

    RECORD(As("mode", ModeName), OmitNull("params", Params))
};

struct AnalyticsGameModeModelHolder {
    AnalyticsGameModeModel GameMode;

    RECORD(As("game_mode", GameMode))
};

} // namespace

AnalyticsGameModeManager::AnalyticsGameModeManager(Platform::Analytics::IAnalyticsManager& analytics)
{
    analytics.AddAnalyticsPreprocessor(*this);
}

void AnalyticsGameModeManager::RegisterProvider(IAnalyticsGameModeProvider& provider)
{
    // A provider registered twice would otherwise be listed twice.
    if (std::ranges::find(m_Providers, &provider) != m_Providers.end())
        return;
    // Lower numbers come first and equal ones keep their order of registration: with 1, 5, 5
    // listed, a new 5 goes last and a 3 goes after the 1.
    const auto place =
        std::ranges::upper_bound(m_Providers, provider.Priority(), {}, &IAnalyticsGameModeProvider::Priority);
    m_Providers.insert(place, &provider);
}

void AnalyticsGameModeManager::Process(IAnalyticsEvent& event)
{
    try {
        const auto active = std::ranges::find_if(m_Providers, &IAnalyticsGameModeProvider::Active);
        if (active != m_Providers.end())
            event.AddObjectParameters(
                AnalyticsGameModeModelHolder{{(*active)->ModeName(), (*active)->CollectModeParams()}});
    } catch (const std::exception&) {
        // A provider that can't answer yet must not cost the event.
    }
}

} // namespace Kestrel::Template::Analytics
