#pragma once

#include <string>

namespace Hosted::CrashReporter {

/// An error that the game survived.
struct LoggedException {
    std::string Name; ///< The title under which reports are grouped.
    std::string Message;
    std::string StackTrace;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    virtual void SetUserId(std::string userId) = 0;
    /// The latest lines go out with each report.
    virtual void Log(std::string line) = 0;
    virtual void LogException(const LoggedException& report) = 0;
};

} // namespace Hosted::CrashReporter
