/*
 * Declares the manager that other features give their game mode providers to and that analytics
 * calls for its events.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/analytics/IAnalyticsGameModeManager.h"

namespace Kestrel::Template::Analytics {

class AnalyticsGameModeManager : public IAnalyticsGameModeManager,
                                 public Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit AnalyticsGameModeManager(Platform::Analytics::IAnalyticsManager& analytics);

    void RegisterProvider(IAnalyticsGameModeProvider& provider) override;
    void Process(IAnalyticsEvent& event) override;

private:
    // Sorted by priority and not owned. Nothing removes an entry, so providers must outlive the
    // manager.
    std::vector<IAnalyticsGameModeProvider*> m_Providers;
};

} // namespace Kestrel::Template::Analytics
