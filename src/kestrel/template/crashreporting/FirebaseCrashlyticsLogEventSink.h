#pragma once

#include "engine/core/Core.h"
#include "hosted/crashreporter/ICrashReporter.h"

namespace Kestrel::Template::CrashReporting {

/// Hands the log to the crash reporter: an error as a report of its own, anything milder as a line for the next report.
class FirebaseCrashlyticsLogEventSink {
public:
    explicit FirebaseCrashlyticsLogEventSink(std::shared_ptr<Hosted::CrashReporter::ICrashReporter> reporter)
        : m_Reporter(std::move(reporter))
    {
    }

    void Emit(const LogEvent& logEvent) const;

private:
    bool TryLogAssetBundleError(const LogEvent& logEvent, const std::string& text) const;
    void LogError(const LogEvent& logEvent, const std::string& text) const;

    std::shared_ptr<Hosted::CrashReporter::ICrashReporter> m_Reporter;
};

} // namespace Kestrel::Template::CrashReporting
