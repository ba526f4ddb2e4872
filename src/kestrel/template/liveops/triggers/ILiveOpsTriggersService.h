#pragma once

#include "engine/core/Core.h"
#include "kestrel/template/conditions/IConditionsService.h"

namespace Kestrel::Template::Features::LiveOps::Triggers {

/// Named, typed values that features set and conditions can test. A trigger is registered after every start;
/// using one that is not registered with the type is logged as an error.
class ILiveOpsTriggersService {
public:
    virtual ~ILiveOpsTriggersService() = default;

    virtual void RegisterTrigger(
        const std::string& name, Conditions::ConditionVariableTypes type, bool storeBetweenSessions) = 0;
    virtual void RemoveStoredTrigger(const std::string& name) = 0;

    virtual bool GetTriggerBool(const std::string& name) const = 0;
    virtual double GetTriggerDouble(const std::string& name) const = 0;
    virtual std::int64_t GetTriggerLong(const std::string& name) const = 0;
    virtual std::optional<std::string> GetTriggerString(const std::string& name) const = 0;

    virtual void SetTriggerBool(const std::string& name, bool value) = 0;
    virtual void SetTriggerDouble(const std::string& name, double value) = 0;
    virtual void SetTriggerLong(const std::string& name, std::int64_t value) = 0;
    virtual void SetTriggerString(const std::string& name, const std::optional<std::string>& value) = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::Triggers
