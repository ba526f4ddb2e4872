/*
 * Keeps the last 40 log lines and writes each logged exception as a record with those lines, the
 * user and the app's version.
 */
#include "hosted/crashreporter/LocalCrashReporter.h"

#include "engine/device/AppInfo.h"

namespace Hosted::CrashReporter {

constexpr std::size_t MaxRecentLines = 40;

void LocalCrashReporter::Log(std::string line)
{
    // The oldest line goes before the new one comes: the 41st pushes out the first.
    if (m_RecentLines.size() == MaxRecentLines)
        m_RecentLines.pop_front();
    m_RecentLines.push_back(std::move(line));
}

void LocalCrashReporter::LogException(const LoggedException& report)
{
    m_Recorder.Record(Json::Object({
        {"version", AppInfo::Version()},
        {"userId", m_UserId},
        {"name", report.Name},
        {"message", report.Message},
        {"stackTrace", report.StackTrace},
        {"log", ToJson(m_RecentLines)},
    }));
}

} // namespace Hosted::CrashReporter
