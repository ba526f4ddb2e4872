#pragma once

#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Kestrel::Platform::Analytics {

/// Writes every event, with the user properties, to the debug log.
class LogAnalyticsListener : public IAnalyticsListener {
public:
    void Send(const std::string& name, const AnalyticsParams& params) override;
    void AddUserProperty(const std::string& key, const std::string& value) override;

private:
    Logger m_Logger = LoggerCreator::ForChannel("Analytics");
    AnalyticsParams m_BaseUserProperties;
};

} // namespace Kestrel::Platform::Analytics
