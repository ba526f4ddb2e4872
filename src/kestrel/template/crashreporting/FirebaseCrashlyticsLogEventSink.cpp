#include "kestrel/template/crashreporting/FirebaseCrashlyticsLogEventSink.h"

#include <execinfo.h>

namespace Kestrel::Template::CrashReporting {
namespace {

using Hosted::CrashReporter::LoggedException;

constexpr char NecessaryStringValueForAssetBundleLogException[] = "Unable to load asset bundle";
constexpr char AssetBundleLogExceptionMessage[] =
    "Unable to load asset bundle! You can find more information about the error in the Logs.";
constexpr char AssetBundleLogExceptionStackTrace[] = "You can find StackTrace in Logs!";

/// One frame a line, as the program's file and an offset that `addr2line` reads.
std::string CurrentCallStack()
{
    std::array<void*, 32> frames{};
    const int count = ::backtrace(frames.data(), static_cast<int>(frames.size()));
    const std::unique_ptr<char*, decltype(&std::free)> lines(::backtrace_symbols(frames.data(), count), &std::free);
    return lines ? Strings::Join("\n", std::span(lines.get(), static_cast<std::size_t>(count))) : std::string();
}

/// An exception carries no stack, so it goes by its type's name, with the stack of the place that logs it.
LoggedException CreateCustomException(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return {TypeName(typeid(exception)), exception.what(), CurrentCallStack()};
    } catch (...) {
        return {"Exception", Describe(error), CurrentCallStack()};
    }
}

/// The report of an error line that came without an exception.
LoggedException EngineLogError(const std::string& message, const std::string& stackTrace)
{
    return {"EngineLogError", message, stackTrace.empty() ? "" : message + '\n' + stackTrace};
}

} // namespace

void FirebaseCrashlyticsLogEventSink::Emit(const LogEvent& logEvent) const
{
    // Joined straight: every line that the game logs passes here, some two hundred before the first screen.
    std::string line;
    line.reserve(logEvent.Channel.size() + logEvent.Message.size() + 3);
    line.append("[").append(logEvent.Channel).append("] ").append(logEvent.Message);
    const std::string text = Strings::Trim(line);
    if (logEvent.Level < LogLevel::Error)
        m_Reporter->Log(text);
    else if (!TryLogAssetBundleError(logEvent, text))
        LogError(logEvent, text);
}

/// Bundles fail with many texts; one fixed message keeps their reports together.
bool FirebaseCrashlyticsLogEventSink::TryLogAssetBundleError(const LogEvent& logEvent, const std::string& text) const
{
    if (!Strings::Contains(Strings::ToUpper(text), Strings::ToUpper(NecessaryStringValueForAssetBundleLogException)))
        return false;

    if (logEvent.Exception) {
        const auto cause = CreateCustomException(logEvent.Exception);
        m_Reporter->Log(cause.Message + '\n' + cause.StackTrace);
        m_Reporter->LogException({cause.Name, AssetBundleLogExceptionMessage, AssetBundleLogExceptionStackTrace});
    } else {
        m_Reporter->Log(text + '\n' + CurrentCallStack());
        m_Reporter->LogException(EngineLogError(AssetBundleLogExceptionMessage, AssetBundleLogExceptionStackTrace));
    }
    return true;
}

void FirebaseCrashlyticsLogEventSink::LogError(const LogEvent& logEvent, const std::string& text) const
{
    if (logEvent.Exception) {
        m_Reporter->LogException(CreateCustomException(logEvent.Exception));
    } else {
        m_Reporter->Log(text + '\n' + CurrentCallStack());
        m_Reporter->LogException(EngineLogError(text, text));
    }
}

} // namespace Kestrel::Template::CrashReporting
