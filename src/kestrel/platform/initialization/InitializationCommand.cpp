#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Platform::Initialization {

std::string CommandInfo::ToString() const
{
    return Format("{0} {1} in {2:F3} sec", Name, CommandState, ExecutionTime);
}

CommandInfo InitializationCommand::Info() const
{
    return {TypeName(typeid(*this)), m_CommandState, m_Stopwatch ? m_Stopwatch->ElapsedSeconds() : 0};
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
        EngineLog::Error(Info().Name + " was canceled");
    } catch (...) {
        m_CommandState = CommandState::Failed;
        EngineLog::Exception(std::current_exception(), Info().Name);
    }
    m_Stopwatch->Stop();
}

BindingOptions InitializationCommand::LoggerBinding(std::string_view channelName)
{
    return Bind<Logger>().FromValue(LoggerCreator::ForChannel(std::string(channelName)));
}

} // namespace Kestrel::Platform::Initialization
