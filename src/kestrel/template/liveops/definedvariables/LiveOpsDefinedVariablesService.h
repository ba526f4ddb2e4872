#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/liveops/definedvariables/ILiveOpsDefinedVariablesService.h"

namespace Kestrel::Template::Features::LiveOps::DefinedVariables {

class LiveOpsDefinedVariablesStorage : public BaseSaveModel<LiveOpsDefinedVariablesStorage> {
public:
    static constexpr std::string_view FormerlySavedAs[] = {"OffersDefinedVariablesStorage"};

    OrderedMap<std::string, std::int64_t> Data;

    RECORD(As("m_Data", Data))
};

class LiveOpsDefinedVariablesContainer final : public ILiveOpsDefinedVariablesContainer,
                                               public Conditions::IConditionVariablesContainer {
public:
    LiveOpsDefinedVariablesContainer(Logger logger, LiveOpsDefinedVariablesStorage& storage)
        : m_Logger(std::move(logger)), m_Storage(storage)
    {
    }

    void SetVariable(const std::string& variableName, std::int64_t value) override;
    std::int64_t GetVariable(const std::string& variableName) const override;
    std::shared_ptr<Conditions::IConditionVariableProvider> SearchForVariableProvider(
        const std::string& variableName) override;

private:
    Logger m_Logger;
    LiveOpsDefinedVariablesStorage& m_Storage;
};

class LiveOpsDefinedVariablesService final : public ILiveOpsDefinedVariablesService {
public:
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
    ILiveOpsDefinedVariablesContainer& m_Variables;
};

} // namespace Kestrel::Template::Features::LiveOps::DefinedVariables
