/*
 * Routes log events to a console and to the installed sinks. Loggers come from ForChannel, which
 * hands each the sink list of that moment, and Write sends an event to the console first and then
 * to that list. The engine's own messages take the same path once Install has run; until then they
 * go straight to the console without a channel.
 */
#include "engine/core/Log.h"

#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine {
namespace {

struct ApplicationLogger {
    std::shared_ptr<const std::vector<LogSink>> Sinks; ///< Null until installed.
};

void WriteToStandardError(const LogEvent& event)
{
    // Allocated once and never destroyed, so messages written while statics are being torn down
    // still have a logger.
    static spdlog::logger& console = []() -> auto& {
        static auto* logger = new spdlog::logger("console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        logger->set_pattern("%^%v%$");
        return *logger;
    }();
    const auto level = event.Level >= LogLevel::Error ? spdlog::level::err
        : event.Level == LogLevel::Warning            ? spdlog::level::warn
                                                      : spdlog::level::info;
    // Passed as a string view, not as a format pattern, so braces in a message are printed as they
    // are.
    console.log(level, spdlog::string_view_t(event.ToString()));
}

LogSink& Console()
{
    static auto& console = *new LogSink(WriteToStandardError);
    return console;
}

void WriteEngineMessage(LogLevel level, std::string message, std::exception_ptr error = nullptr)
{
    // Callers must pass Information or above for both branches to act alike, because only
    // Logger::Write filters by level.
    if (Static<ApplicationLogger>().Sinks)
        LoggerCreator::ForChannel("Engine").Write(level, std::move(message), std::move(error));
    else
        Console()({level, {}, std::move(message), std::move(error)});
}

} // namespace

std::string LogEvent::ToString() const
{
    return Strings::Trim((Channel.empty() ? "" : "[" + Channel + "] ") + Message + "\n" + Describe(Exception));
}

Logger::Logger() : Logger(LoggerCreator::ForChannel("Default"))
{
}

void Logger::Write(LogLevel level, std::string message, std::exception_ptr error) const
{
    // Relies on the order of the LogLevel enumerators.
    if (level < LogLevel::Information)
        return;
    const LogEvent event{level, m_Channel, std::move(message), std::move(error)};
    Console()(event);
    // A logger made before Install holds no list and writes to the console alone.
    if (!m_Sinks)
        return;
    for (const auto& sink : *m_Sinks) {
        // Each sink has its own try, so the ones after a failing sink still get the event.
        try {
            sink(event);
        } catch (const std::exception&) {
            // Logging must never be what makes a caller fail, and there is nowhere left to report this.
        }
    }
}

std::string Logger::RenderWith(std::string_view message, std::span<const FormatArgument> arguments)
{
    // Plain text skips formatting, so its braces need no escaping.
    if (arguments.empty())
        return std::string(message);
    try {
        return FormatWith(message, arguments);
    } catch (const FormatException&) {
        // A rejected pattern still leaves its data in the log: "Loaded {0" with 3 and 7 becomes
        // "Loaded {0 (3, 7)".
        return std::string(message) + " (" + Strings::Join(", ", arguments) + ")";
    }
}

std::exception_ptr Logger::Capture(const std::exception& error)
{
    // Inside a handler the original is at hand, with its real type.
    if (const auto current = std::current_exception(); current && Describe(current) == Describe(error))
        return current;
    // The concrete type can't be copied through a base reference, so only the text is kept.
    return std::make_exception_ptr(Exception(error.what()));
}

Logger LoggerCreator::ForChannel(std::string channel)
{
    if (channel.empty())
        throw ArgumentNullException("channel");
    return {std::move(channel), Static<ApplicationLogger>().Sinks};
}

void LoggerCreator::Install(std::vector<LogSink> sinks)
{
    // Makes a new list instead of changing the old one, which earlier loggers still share.
    Static<ApplicationLogger>().Sinks = std::make_shared<const std::vector<LogSink>>(std::move(sinks));
}

void EngineLog::Information(std::string message)
{
    WriteEngineMessage(LogLevel::Information, std::move(message));
}

void EngineLog::Warning(std::string message)
{
    WriteEngineMessage(LogLevel::Warning, std::move(message));
}

void EngineLog::Error(std::string message)
{
    WriteEngineMessage(LogLevel::Error, std::move(message));
}

void EngineLog::Exception(const std::exception_ptr& error, std::string_view context)
{
    std::string message = Format("An unhandled exception \"{0}\" occured", error);
    if (!context.empty())
        message += Format(" in \"{0}\"", context);
    WriteEngineMessage(LogLevel::Error, std::move(message), error);
}

LogSink EngineLog::SetConsole(LogSink console)
{
    // Existing loggers follow the change too, since Write asks Console() for each event.
    return std::exchange(Console(), std::move(console));
}

void LogUnhandled(const std::exception_ptr& error)
{
    try {
        // The pointer must not be null, as rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (...) {
        EngineLog::Exception(error);
    }
}

} // namespace Engine
