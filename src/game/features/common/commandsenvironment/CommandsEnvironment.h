#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

#include <typeinfo>
#include <unordered_map>

/// A small rule engine: commands act, conditions answer, and a rule (a clever command) runs its commands in order when
/// all its conditions pass. Each kind is registered once per class and addressed by its class.
namespace Features::CommandsEnvironment {

/// A class, as the registries know it.
class TypeKey {
public:
    explicit TypeKey(const std::type_info& type) : m_Type(&type) {}

    /// Namespaces, outer classes and class: "Features::CoinsRush::CoinsRushCommandsInGame::IncreaseWinCount".
    std::string FullName() const;
    std::size_t Hash() const { return m_Type->hash_code(); }
    bool operator==(const TypeKey& other) const { return *m_Type == *other.m_Type; }

private:
    const std::type_info* m_Type;
};

struct TypeKeyHash {
    std::size_t operator()(const TypeKey& key) const { return key.Hash(); }
};

template <class T>
TypeKey KeyOf()
{
    return TypeKey(typeid(T));
}

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
};

class ICondition {
public:
    virtual ~ICondition() = default;

    virtual bool TryPass() = 0;
};

/// A rule: conditions that must all pass, then commands that run in order. Both lists are fixed at construction.
class ICleverCommand {
public:
    virtual ~ICleverCommand() = default;

    virtual const std::vector<TypeKey>& Commands() const = 0;
    virtual const std::vector<TypeKey>& Conditions() const = 0;
};

/// A rule given by its two lists.
class CleverCommand : public ICleverCommand {
public:
    CleverCommand(std::vector<TypeKey> conditions, std::vector<TypeKey> commands)
        : m_Conditions(std::move(conditions)), m_Commands(std::move(commands))
    {
    }

    const std::vector<TypeKey>& Commands() const override { return m_Commands; }
    const std::vector<TypeKey>& Conditions() const override { return m_Conditions; }

private:
    std::vector<TypeKey> m_Conditions;
    std::vector<TypeKey> m_Commands;
};

/// Factories that a feature writes: each call builds new instances, wired to the services they act on.
class ICommandsKeeper {
public:
    virtual ~ICommandsKeeper() = default;

    virtual std::vector<std::shared_ptr<ICommand>> GetCommands() = 0;
};

class IConditionsKeeper {
public:
    virtual ~IConditionsKeeper() = default;

    virtual std::vector<std::shared_ptr<ICondition>> GetConditions() = 0;
};

class ICleverCommandsKeeper {
public:
    virtual ~ICleverCommandsKeeper() = default;

    virtual std::vector<std::shared_ptr<ICleverCommand>> GetCommands() = 0;
};

class ICommandsProcessor {
public:
    virtual ~ICommandsProcessor() = default;

    /// The first instance of a class stays; later ones are dropped.
    virtual void AddCommands(ICommandsKeeper& commandsKeeper) = 0;
    /// Runs the one command of that class, or logs that there is none.
    virtual void ExecuteCommands(TypeKey commandType) = 0;

    template <class T>
    void ExecuteCommands()
    {
        ExecuteCommands(KeyOf<T>());
    }
};

class IConditionsProcessor {
public:
    virtual ~IConditionsProcessor() = default;

    virtual void AddConditions(IConditionsKeeper& conditionsKeeper) = 0;
    /// False, with an error logged, for a class that is not registered.
    virtual bool CheckCondition(TypeKey conditionType) = 0;

    template <class T>
    bool CheckCondition()
    {
        return CheckCondition(KeyOf<T>());
    }
};

class ICleverCommandsProcessor {
public:
    virtual ~ICleverCommandsProcessor() = default;

    /// The rules look their conditions and commands up in these two when they run.
    virtual void Init(ICommandsProcessor& commandsProcessor, IConditionsProcessor& conditionsProcessor,
        ICleverCommandsKeeper& cleverCommandsKeeper) = 0;
    /// Runs the rule when all its conditions pass; the caller is not told whether it ran.
    virtual void ExecuteCommand(TypeKey commandType) = 0;

    template <class T>
    void ExecuteCommand()
    {
        ExecuteCommand(KeyOf<T>());
    }
};

namespace CommandsEnvironmentConstants {
inline constexpr auto LoggerChanel = "CommandsEnvironment";
}

class CommandsProcessor final : public ICommandsProcessor {
public:
    explicit CommandsProcessor(Logger logger) : m_Logger(std::move(logger)) {}

    void AddCommands(ICommandsKeeper& commandsKeeper) override;
    void ExecuteCommands(TypeKey commandType) override;

private:
    Logger m_Logger;
    std::unordered_map<TypeKey, std::shared_ptr<ICommand>, TypeKeyHash> m_Commands;
};

class ConditionsProcessor final : public IConditionsProcessor {
public:
    explicit ConditionsProcessor(Logger logger) : m_Logger(std::move(logger)) {}

    void AddConditions(IConditionsKeeper& conditionsKeeper) override;
    bool CheckCondition(TypeKey conditionType) override;

private:
    Logger m_Logger;
    std::unordered_map<TypeKey, std::shared_ptr<ICondition>, TypeKeyHash> m_Conditions;
};

class CleverCommandsProcessor final : public ICleverCommandsProcessor {
public:
    explicit CleverCommandsProcessor(Logger logger) : m_Logger(std::move(logger)) {}

    void Init(ICommandsProcessor& commandsProcessor, IConditionsProcessor& conditionsProcessor,
        ICleverCommandsKeeper& cleverCommandsKeeper) override;
    void ExecuteCommand(TypeKey commandType) override;

private:
    Logger m_Logger;
    ICommandsProcessor* m_CommandsProcessor = nullptr;
    IConditionsProcessor* m_ConditionsProcessor = nullptr;
    std::unordered_map<TypeKey, std::shared_ptr<ICleverCommand>, TypeKeyHash> m_Commands;
};

/// Every resolution of a processor makes a new, empty one: a user that shares registries hands its processors on.
class CommandsEnvironmentInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Features::CommandsEnvironment
