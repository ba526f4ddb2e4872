/*
 * Declares the saved variables in three layers. The storage holds the values and saves them, the
 * container guards the names and serves both the live operations and the conditions, and the
 * service applies batches of commands through the container. Each layer holds the one below by
 * reference, so the lower one must live longer.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/liveops/definedvariables/ILiveOpsDefinedVariablesService.h"

namespace Kestrel::Template::Features::LiveOps::DefinedVariables {

// Does not check names; the container does that before it writes here.
class ILiveOpsDefinedVariablesStorage {
public:
    virtual ~ILiveOpsDefinedVariablesStorage() = default;

    // Tells a stored 0 from a name that was never set, which GetVariable can't.
    virtual bool HasVariable(const std::string& variableName) const = 0;
    virtual void SetVariable(const std::string& variableName, std::int64_t value) = 0;
    /// 0 when it is not stored.
    virtual std::int64_t GetVariable(const std::string& variableName) const = 0;
    // Writing changes the values in memory; this call is what saves them.
    virtual void SaveStorage() = 0;
};

class LiveOpsDefinedVariablesStorage : public BaseSaveModel<LiveOpsDefinedVariablesStorage>,
                                       public ILiveOpsDefinedVariablesStorage {
public:
    static constexpr std::string_view FormerlySavedAs[] = {"OffersDefinedVariablesStorage"};

    bool HasVariable(const std::string& variableName) const override { return m_Data.contains(variableName); }
    // Adds the name if it is new and overwrites the old value otherwise.
    void SetVariable(const std::string& variableName, std::int64_t value) override { m_Data[variableName] = value; }
    // Reads through GetOr, so that asking for an unknown name doesn't create an entry.
    std::int64_t GetVariable(const std::string& variableName) const override { return m_Data.GetOr(variableName); }
    void SaveStorage() override { Save(); }

    RECORD(m_Data)

private:
    OrderedMap<std::string, std::int64_t> m_Data;
};

// One object behind two interfaces: the service writes through the first, and conditions look
// variables up through the second. Both sides therefore see the same storage.
class LiveOpsDefinedVariablesContainer final : public ILiveOpsDefinedVariablesContainer,
                                               public Conditions::IConditionVariablesContainer {
public:
    LiveOpsDefinedVariablesContainer(Logger logger, ILiveOpsDefinedVariablesStorage& storage)
        : m_Logger(std::move(logger)), m_Storage(storage)
    {
    }

    void SetVariable(const std::string& variableName, std::int64_t value) override;
    std::int64_t GetVariable(const std::string& variableName) const override;
    // Null for a name without the prefix. Otherwise the provider holds the value as it was at the
    // time of this call.
    std::shared_ptr<Conditions::IConditionVariableProvider> SearchForVariableProvider(
        const std::string& variableName) override;

private:
    Logger m_Logger;
    ILiveOpsDefinedVariablesStorage& m_Storage;
};

// Keeps no values of its own; errors in a batch are logged and don't reach the caller.
class LiveOpsDefinedVariablesService final : public ILiveOpsDefinedVariablesService {
public:
    // Stands between name and amount, so a variable name can't contain it.
    static constexpr std::string_view CommandDelimiter = ";";

    LiveOpsDefinedVariablesService(Logger logger, ILiveOpsDefinedVariablesContainer& variables)
        : m_Logger(std::move(logger)), m_Variables(variables)
    {
    }

    void UpdateVariables(
        const std::string& liveOpsId, const std::vector<std::string>& updateVariablesCommands) override;

private:
    /// The amount to add to each variable; empty when a command is malformed.
    OrderedMap<std::string, std::int64_t> Parse(
        const std::string& liveOpsId, const std::vector<std::string>& commands) const;

    Logger m_Logger;
    // The interface and not the storage, so that every write passes the container's name check and
    // is saved.
    ILiveOpsDefinedVariablesContainer& m_Variables;
};

} // namespace Kestrel::Template::Features::LiveOps::DefinedVariables
