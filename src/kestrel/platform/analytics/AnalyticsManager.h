/*
 * Holds the registered listeners and preprocessors in the order they were added, which is also the
 * order in which they are called.
 */
#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Kestrel::Platform::Analytics {

class AnalyticsManager : public IAnalyticsManager {
public:
    void SetUserProperty(const std::string& key, const FormatArgument& value) override;
    std::unique_ptr<IAnalyticsEvent> GetNewEvent(std::string_view name) override;
    void AddListener(IAnalyticsListener& listener) override;
    void AddAnalyticsPreprocessor(IAnalyticsEventPreprocessor& preprocessor) override;

private:
    // Neither list owns its objects.
    std::vector<IAnalyticsListener*> m_EventListeners;
    std::vector<IAnalyticsEventPreprocessor*> m_EventPreprocessors;
};

} // namespace Kestrel::Platform::Analytics
