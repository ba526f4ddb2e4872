#pragma once

#include "engine/device/AppInfo.h"
#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Platform::Initialization {

/// Runs commands group by group. A command is created only when its group is reached, so the order of the
/// `Add` calls is the order in which the application's services become available.
class InitializationCommandExecutor : public Owner {
public:
    explicit InitializationCommandExecutor(Container& container) : m_Container(container) {}

    /// Commands of one `asyncGroup` start together. The group's first `Add` says whether the next group waits for it.
    template <class Command>
    void Add(bool wait = true, std::string_view asyncGroup = {})
    {
        AddType({TypeName<Command>(),
                    [](Container& container) -> InitializationCommand& { return container.Create<Command>(); }},
            wait, asyncGroup);
    }

    /// Adds nothing in a release build.
    template <class Command>
    void AddDebugBuildCommandToExecutor()
    {
        if (AppInfo::IsDevelopment())
            Add<Command>();
    }

    /// A command that fails is logged and the rest go on; one that can't be created fails this task.
    Task<> ExecuteAsync();

    float NormalizedProgress() const;
    /// The commands created so far.
    std::vector<CommandInfo> GetCommandsInfo() const;
    /// The commands added, in the order they will run.
    std::vector<std::string> GetCommandNames() const;
    std::string ToString() const;

private:
    struct CommandType {
        std::string_view Name;
        InitializationCommand& (*Create)(Container&);
    };

    struct CommandTypesGroup {
        bool Wait = true;
        std::vector<CommandType> CommandTypes = {};
    };

    void AddType(CommandType type, bool wait, std::string_view asyncGroup);
    std::vector<Task<>> StartGroup(const CommandTypesGroup& group);

    Container& m_Container;
    OrderedMap<std::string, CommandTypesGroup> m_ExecuteCommandTypeGroups;
    std::vector<ICommand*> m_AllCommands;
    std::vector<Task<>> m_AllCommandTasks;
    int m_TotalCommandsCount = 0;
};

} // namespace Kestrel::Platform::Initialization
