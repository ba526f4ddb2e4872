/*
 * Asks web servers one after another for the time and returns the first date header that can be
 * read, as whole seconds. One time budget is shared by the list: each request is offered what the
 * earlier ones left over. When no usable date came in, the answer is 0.
 */
#include "kestrel/platform/apptime/ServerTimeRequester.h"

#include "engine/device/Http.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace Kestrel::Platform::AppTime {
namespace {

/// Reads exactly the form "Mon, 05 Jan 2026 10:00:00 GMT".
std::optional<DateTime> ParseHttpDate(const std::string& text)
{
    std::istringstream stream(text);
    // Day and month names must be read in English, whatever the global locale is.
    stream.imbue(std::locale::classic());
    std::tm parts{};
    stream >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S GMT");
    if (stream.fail())
        return std::nullopt;

    // Reading the fields one by one lets a wrong weekday pass, so the date is built anew and must
    // print back as exactly the same text.
    const auto date = DateTime::TryParse(Format("{0:D4}-{1:D2}-{2:D2}T{3:D2}:{4:D2}:{5:D2}Z", parts.tm_year + 1900,
        parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec));
    return date && date->ToString("R") == text ? date : std::nullopt;
}

} // namespace

Task<std::int64_t> ServerTimeRequester::RequestServerTime(float timeoutSeconds)
{
    const std::int64_t serverTime = co_await AskServers(timeoutSeconds);
    m_Logger.Information("Received ServerTime = {0}", serverTime);
    co_return serverTime;
}

Task<std::int64_t> ServerTimeRequester::AskServers(double remainingSeconds)
{
    for (const auto& address : m_TimeServersList) {
        const DateTime start = Time::UtcNow();
        // Cut to whole seconds but never below 1: 4.7 left gives 4, and 0.3 gives 1.
        const auto response =
            co_await Http::Send({.Url = address, .Timeout = std::max(std::trunc(remainingSeconds), 1.0)});
        remainingSeconds -= (Time::UtcNow() - start).TotalSeconds();

        if (!response.Succeeded()) {
            m_Logger.Information("Request was not successful: error = {0}", response.Error);
            continue;
        }
        // An answer that overran the budget is dropped, even a good one.
        if (remainingSeconds < 0) {
            m_Logger.Information("Timeout triggered");
            break;
        }

        const std::string header = response.Header("date").value_or("");
        if (const auto date = ParseHttpDate(header)) {
            const auto timestamp = static_cast<std::int64_t>(date->ToUnixSeconds());
            m_Logger.Information("ServerTime response = {0}, timestamp = {1}", *date, timestamp);
            co_return timestamp;
        }
        m_Logger.Information("Can't parse date-time header: date header = {0}", header);
    }
    m_Logger.Information("Can't get server time");
    co_return 0;
}

} // namespace Kestrel::Platform::AppTime
