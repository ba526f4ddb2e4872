#pragma once

#include "engine/core/Format.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class LogLevel { Verbose, Debug, Information, Warning, Error, Fatal };

struct LogEvent {
    LogLevel Level = LogLevel::Information;
    std::string Channel; ///< Empty for the engine's own messages until they are redirected.
    std::string Message;
    std::exception_ptr Exception;

    /// "[Channel] message", then the error's text on a line of its own.
    std::string ToString() const;
};

using LogSink = std::function<void(const LogEvent&)>;

/// Writes to one channel. With arguments the message is a `Format` pattern; alone it is plain text.
/// Events below Information are discarded.
///
///     m_Logger.Error("Can't load {0}: {1}", key, error);
///     m_Logger.Error(error, "Can't load {0}", key);
class Logger {
public:
    /// A logger for the channel "Default".
    Logger();

    template <class... Args>
    void Verbose(const Args&...) const
    {
    }
    template <class... Args>
    void Debug(const Args&...) const
    {
    }
    template <class... Args>
    void Information(std::string_view message, const Args&... args) const
    {
        Write(LogLevel::Information, Render(message, args...));
    }
    template <class... Args>
    void Warning(std::string_view message, const Args&... args) const
    {
        Write(LogLevel::Warning, Render(message, args...));
    }
    template <class... Args>
    void Error(std::string_view message, const Args&... args) const
    {
        Write(LogLevel::Error, Render(message, args...));
    }
    template <class... Args>
    void Error(const std::exception& error, std::string_view message, const Args&... args) const
    {
        Write(LogLevel::Error, Render(message, args...), Capture(error));
    }
    template <class... Args>
    void Fatal(std::string_view message, const Args&... args) const
    {
        Write(LogLevel::Fatal, Render(message, args...));
    }

    void Write(LogLevel level, std::string message, std::exception_ptr error = nullptr) const;
    const std::string& Channel() const { return m_Channel; }

private:
    friend class LoggerCreator;
    using Sinks = std::shared_ptr<const std::vector<LogSink>>;

    Logger(std::string channel, Sinks sinks) : m_Channel(std::move(channel)), m_Sinks(std::move(sinks)) {}

    template <class... Args>
    static std::string Render(std::string_view message, const Args&... args)
    {
        const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
        return RenderWith(message, arguments);
    }
    static std::string RenderWith(std::string_view message, std::span<const FormatArgument> arguments);
    static std::exception_ptr Capture(const std::exception& error);

    std::string m_Channel;
    Sinks m_Sinks;
};

class LoggerCreator {
public:
    /// A logger stays tied to the sinks that were installed when it was made. Throws for an empty channel.
    static Logger ForChannel(std::string channel);

    /// Installs the application logger: from now on new loggers write to the console and to these sinks,
    /// and the engine's own messages go through the channel "Engine".
    static void Install(std::vector<LogSink> sinks);
};

/// The engine's own log, and the console that every line ends up on.
namespace EngineLog {

void Information(std::string message);
void Warning(std::string message);
void Error(std::string message);
/// `context` names the type of the object concerned, if there is one.
void Exception(const std::exception_ptr& error, std::string_view context = {});

/// Replaces the console (standard error at first) for the whole process and returns the former one.
LogSink SetConsole(LogSink console);

} // namespace EngineLog

/// Reports an error that no caller is left to handle. A cancellation is not one.
void LogUnhandled(const std::exception_ptr& error);

} // namespace Engine
