#pragma once

#include "engine/core/Container.h"
#include "engine/core/Core.h"

namespace Kestrel::Platform::Initialization {

enum class CommandState { Created, InProgress, Completed, Failed };

struct CommandInfo {
    std::string Name;
    Initialization::CommandState CommandState = CommandState::Created;
    double ExecutionTime = 0; ///< Seconds.

    std::string ToString() const;
};

/// What the executor sees of a command.
class ICommand {
public:
    virtual ~ICommand() = default;

    /// A new snapshot of the command's name, state and time.
    virtual Initialization::CommandInfo CommandInfo() const = 0;
    virtual Task<> ExecuteAsync() = 0;
};

/// One step of start-up. Its constructor receives services that earlier steps bound; it lives as long as the container.
class InitializationCommand : public Owner, public ICommand {
public:
    /// The container calls this when it builds the command, with itself.
    void Construct(Container& container) { m_Container = &container; }

    /// The class name without namespace, so that each subclass reports its own.
    std::string Name() const;
    /// The executor names each command it creates by the type it was given, a name known as it was built, where
    /// `Name` would otherwise spell out the object's run-time type at each report.
    void Name(std::string_view typeName) { m_Name = typeName; }
    Initialization::CommandInfo CommandInfo() const final;
    /// The line of the executor's report: "LoggerInitCommand Completed in 0.004 sec".
    std::string ToString() const { return CommandInfo().ToString(); }
    /// Never fails: an error is logged and leaves the command Failed.
    Task<> ExecuteAsync() final;

protected:
    /// A step with nothing to wait for ends with `return {};`.
    virtual Task<> ExecuteInternal() = 0;

    Container& GetContainer() const { return *m_Container; }

    template <class... Contracts>
    [[nodiscard]] Binder<Contracts...> Bind()
    {
        return m_Container->Bind<Contracts...>();
    }

    template <class T>
    T& Resolve()
    {
        return m_Container->Resolve<T>();
    }

    /// Builds a T for the caller to hand on: a screen's gate, a debug page.
    template <class T, class... Extra>
    [[nodiscard]] std::shared_ptr<T> Instantiate(Extra&&... extra)
    {
        return m_Container->Instantiate<T>(std::forward<Extra>(extra)...);
    }

    /// Builds a T that nobody asks for and the container keeps: a tracker, a listener.
    template <class T, class... Extra>
    T& Create(Extra&&... extra)
    {
        return m_Container->Create<T>(std::forward<Extra>(extra)...);
    }

    /// Loads the saved model and gives it to the consumer class alone.
    template <class Consumer, class Model>
    void BindUserModel(std::shared_ptr<Model> loadedModel = Model::LoadModel())
    {
        Bind<Model>().FromInstance(std::move(loadedModel)).template WhenInjectedInto<Consumer>();
    }

    /// Gives each of these classes a `Logger` of the channel.
    template <class... Consumers>
    void BindLogger(std::string_view channelName)
    {
        (LoggerBinding(channelName).WhenInjectedInto<Consumers>(), ...);
    }

private:
    BindingOptions LoggerBinding(std::string_view channelName);

    Container* m_Container = nullptr;
    std::string_view m_Name;
    CommandState m_CommandState = CommandState::Created;
    std::optional<Stopwatch> m_Stopwatch;
};

} // namespace Kestrel::Platform::Initialization

// clang-format off
namespace Kestrel { using Platform::Initialization::InitializationCommand; }
namespace Template { using Kestrel::InitializationCommand; }
namespace Features { using Kestrel::InitializationCommand; }
namespace Game { using Kestrel::InitializationCommand; }
// clang-format on
