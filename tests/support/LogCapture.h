#pragma once

#include "engine/core/Core.h"

namespace Testing {

/// Stands in for the console while it lives. With WAYFARER_LOG=1 in the environment the lines are printed too.
class LogCapture {
public:
    LogCapture();
    LogCapture(const LogCapture&) = delete;
    ~LogCapture();

    /// Error lines with this text are no problem, and it is one if none appears.
    void ExpectError(std::string text);
    /// Error lines with this text are no problem, whether they appear or not.
    void AllowError(std::string text);
    /// The errors nobody expected and the expected ones that never came.
    std::vector<std::string> Problems() const;

    const std::vector<LogEvent>& Events() const { return m_Events; }
    /// The number of lines that contain the text.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }

private:
    LogSink m_FormerConsole;
    std::vector<LogEvent> m_Events;
    std::vector<std::string> m_Expected;
    std::vector<std::string> m_Allowed;
};

} // namespace Testing
