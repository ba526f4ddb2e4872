#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::LiveOps::DefinedVariables {

/// Saved counters that the remote configuration itself names, and that conditions can test.
class ILiveOpsDefinedVariablesContainer {
public:
    static constexpr std::string_view VariableNamePrefix = "*";

    virtual ~ILiveOpsDefinedVariablesContainer() = default;

    virtual void SetVariable(const std::string& variableName, std::int64_t value) = 0;
    /// 0 for a name that was never set.
    virtual std::int64_t GetVariable(const std::string& variableName) const = 0;
};

class ILiveOpsDefinedVariablesService {
public:
    virtual ~ILiveOpsDefinedVariablesService() = default;

    /// Each command adds to a variable: "*bought;1". One malformed command is logged, and none is applied.
    virtual void UpdateVariables(
        const std::string& liveOpsId, const std::vector<std::string>& updateVariablesCommands) = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::DefinedVariables
