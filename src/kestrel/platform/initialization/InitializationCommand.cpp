#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Platform::Initialization {

std::string CommandInfo::ToString() const
{
    return Format("{0} {1} in {2:F3} sec", Name, CommandState, ExecutionTime);
}

std::string InitializationCommand::Name() const
{
    return TypeName(typeid(*this));
}

CommandInfo InitializationCommand::CommandInfo() const
{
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
    m_Stopwatch->Stop();
}

BindingOptions InitializationCommand::LoggerBinding(std::string_view channelName)
{
    return Bind<Logger>().FromValue(LoggerCreator::ForChannel(std::string(channelName)));
}

} // namespace Kestrel::Platform::Initialization
