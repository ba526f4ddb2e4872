/*
 * Declares the crash reporter that gathers the user's id and recent log lines in memory and adds
 * them to each exception it records.
 */
#pragma once

#include "engine/core/Core.h"
#include "engine/device/JsonLinesRecorder.h"
#include "hosted/crashreporter/ICrashReporter.h"

#include <deque>

namespace Hosted::CrashReporter {

/// Sends nothing anywhere: reports go to "crash-reports.jsonl" in the hosted folder.
class LocalCrashReporter : public ICrashReporter {
public:
    static constexpr std::string_view RecordName = "crash-reports";

    void SetUserId(std::string userId) override { m_UserId = std::move(userId); }
    void Log(std::string line) override;
    void LogException(const LoggedException& report) override;

private:
    JsonLinesRecorder m_Recorder{RecordName};
    // Empty in reports made before SetUserId.
    std::string m_UserId;
    // Oldest first. A report leaves the lines in place, so the next one can repeat them.
    std::deque<std::string> m_RecentLines;
};

} // namespace Hosted::CrashReporter
