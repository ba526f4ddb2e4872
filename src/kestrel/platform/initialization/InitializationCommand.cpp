/*
 * Wraps a command's own work in state tracking, timing and error logging. The state and the
 * stopwatch are written while the command runs, and a snapshot can be taken at any moment for the
 * report.
 */
#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Platform::Initialization {

std::string CommandInfo::ToString() const
{
    // Written in pieces: the start's report holds some two hundred of these lines.
    std::string text = Name;
    text += ' ';
    text += EnumName(CommandState);
    text += " in ";
    text += ToText(ExecutionTime, "F3");
    text += " sec";
    return text;
}

std::string InitializationCommand::Name() const
{
    return m_Name.empty() ? TypeName(typeid(*this)) : std::string(m_Name);
}

CommandInfo InitializationCommand::CommandInfo() const
{
    // The time is 0 before the start, still growing while the command runs, and fixed once the
    // stopwatch stops.
    return {Name(), m_CommandState, m_Stopwatch ? m_Stopwatch->ElapsedSeconds() : 0};
}

Task<> InitializationCommand::ExecuteAsync()
{
    m_CommandState = CommandState::InProgress;
    m_Stopwatch.emplace();
    try {
        co_await ExecuteInternal();
        m_CommandState = CommandState::Completed;
    } catch (const OperationCanceled&) {
        m_CommandState = CommandState::Failed;
        EngineLog::Error(Name() + " was canceled");
    } catch (...) {
        m_CommandState = CommandState::Failed;
        EngineLog::Exception(std::current_exception(), Name());
    }
    // Reached after a failure as well, because both handlers swallow the exception; a failed
    // command therefore also reports its duration.
    m_Stopwatch->Stop();
}

BindingOptions InitializationCommand::LoggerBinding(std::string_view channelName)
{
    return Bind<Logger>().FromValue(LoggerCreator::ForChannel(std::string(channelName)));
}

} // namespace Kestrel::Platform::Initialization
