/*
 * Collects command types into named groups, then creates and starts them group by group. Adding
 * stores only a type and its factory; the command object appears when its group's turn comes.
 * Started commands and their tasks are kept across groups, and the progress and the report are
 * read from them.
 */
#include "kestrel/platform/initialization/InitializationCommandExecutor.h"

namespace Kestrel::Platform::Initialization {

void InitializationCommandExecutor::AddType(CommandType type, bool wait, std::string_view asyncGroup)
{
    const std::string groupName(asyncGroup.empty() ? type.Name : asyncGroup);
    // An existing group keeps its place and its wait flag: after adding A with (false, "g"),
    // adding B with (true, "g") still leaves the group not waited for. Without a group name, the
    // type's name serves as one.
    m_ExecuteCommandTypeGroups.try_emplace(groupName, CommandTypesGroup{wait})
        .first->second.CommandTypes.push_back(type);
    ++m_TotalCommandsCount;
}

Task<> InitializationCommandExecutor::ExecuteAsync()
{
    for (const auto& group : m_ExecuteCommandTypeGroups.Values()) {
        const auto tasks = StartGroup(group);
        if (group.Wait)
            co_await WhenAll(tasks);
    }
    // Groups that were not waited for may still be running here.
    co_await WhenAll(m_AllCommandTasks);
}

std::vector<Task<>> InitializationCommandExecutor::StartGroup(const CommandTypesGroup& group)
{
    std::vector<ICommand*> commands;
    for (const auto& type : group.CommandTypes) {
        auto& command = type.Create(m_Container);
        // Also for a command whose own `Construct` hides this one.
        command.Construct(m_Container);
        command.Name(type.Name);
        commands.push_back(&command);
    }
    // The whole group is created before any of it starts, so a constructor can't receive what a
    // command of the same group binds. If a creation throws, none of the group is recorded or
    // started.
    m_AllCommands.insert(m_AllCommands.end(), commands.begin(), commands.end());

    std::vector<Task<>> tasks;
    for (ICommand* command : commands)
        tasks.push_back(command->ExecuteAsync());
    m_AllCommandTasks.insert(m_AllCommandTasks.end(), tasks.begin(), tasks.end());
    return tasks;
}

float InitializationCommandExecutor::NormalizedProgress() const
{
    if (m_TotalCommandsCount == 0)
        return 0;
    // Failed commands count as completed, since their tasks end normally: one ended out of four
    // added gives 0.25.
    const auto completed = std::ranges::count_if(m_AllCommandTasks, &Task<>::IsCompleted);
    return static_cast<float>(completed) / static_cast<float>(m_TotalCommandsCount);
}

std::vector<CommandInfo> InitializationCommandExecutor::GetCommandsInfo() const
{
    std::vector<CommandInfo> infos;
    for (const ICommand* command : m_AllCommands)
        infos.push_back(command->CommandInfo());
    return infos;
}

std::vector<std::string> InitializationCommandExecutor::GetCommandNames() const
{
    std::vector<std::string> names;
    for (const auto& [groupName, group] : m_ExecuteCommandTypeGroups) {
        for (const auto& type : group.CommandTypes)
            names.emplace_back(type.Name);
    }
    return names;
}

std::string InitializationCommandExecutor::ToString() const
{
    return Strings::Join("\n", GetCommandsInfo());
}

} // namespace Kestrel::Platform::Initialization
