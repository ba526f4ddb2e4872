/*
 * Logs each event with its parameters and the user properties gathered so far, both written as one
 * "[key, value]" line per entry.
 */
#include "kestrel/platform/analytics/LogAnalyticsListener.h"

namespace Kestrel::Platform::Analytics {
namespace {

std::string Lines(const AnalyticsParams& params)
{
    std::vector<std::string> lines;
    for (const auto& [key, value] : params)
        lines.push_back(Format("[{0}, {1}]", key, value));
    return Strings::Join("\n", lines);
}

} // namespace

void LogAnalyticsListener::Send(const std::string& name, const AnalyticsParams& params)
{
    m_Logger.Debug("Event: {0}\nParams:\n{1}\nUserProperties:\n{2}", name, Lines(params), Lines(m_BaseUserProperties));
}

void LogAnalyticsListener::AddUserProperty(const std::string& key, const std::string& value)
{
    // A new value replaces the old one and shows from the next event on.
    m_BaseUserProperties.insert_or_assign(key, value);
}

} // namespace Kestrel::Platform::Analytics
