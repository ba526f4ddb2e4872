/*
 * Swaps the log's console for a recorder while the object lives and judges the recorded events
 * only when asked, error lines against allowed texts and expected texts against error lines.
 */
#include "support/LogCapture.h"

#include <cstdlib>

namespace Testing {

LogCapture::LogCapture()
{
    m_FormerConsole =
        EngineLog::SetConsole([this, echo = std::getenv("WAYFARER_LOG") != nullptr](const LogEvent& event) {
            m_Events.push_back(event);
            // The former console is read from the member when an event arrives, as `SetConsole`
            // returns it only after the lambda has been built.
            if (echo)
                m_FormerConsole(event);
        });
}

LogCapture::~LogCapture()
{
    EngineLog::SetConsole(m_FormerConsole);
}

void LogCapture::ExpectError(std::string text)
{
    m_Expected.push_back(text);
    AllowError(std::move(text));
}

void LogCapture::AllowError(std::string text)
{
    m_Allowed.push_back(std::move(text));
}

std::vector<std::string> LogCapture::Problems() const
{
    std::vector<std::string> problems;
    auto missing = m_Expected;
    for (const auto& event : m_Events) {
        if (event.Level < LogLevel::Error)
            continue;
        const std::string line = event.ToString();
        const auto isInLine = [&](const std::string& text) { return Strings::Contains(line, text); };
        // One line settles every expected text it contains, so a text expected twice needs to
        // appear only once.
        std::erase_if(missing, isInLine);
        if (std::ranges::none_of(m_Allowed, isInLine))
            problems.push_back("Unexpected error: " + line);
    }
    for (const auto& text : missing)
        problems.push_back("Expected an error with: " + text);
    return problems;
}

int LogCapture::Count(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(
        m_Events, [&](const LogEvent& event) { return Strings::Contains(event.ToString(), text); }));
}

} // namespace Testing
