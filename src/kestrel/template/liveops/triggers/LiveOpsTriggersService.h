#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/liveops/triggers/ILiveOpsTriggersService.h"

#include <map>

namespace Kestrel::Template::Features::LiveOps::Triggers {

using Conditions::ConditionVariableTypes;

class LiveOpsTriggersStorage : public BaseSaveModel<LiveOpsTriggersStorage> {
public:
    static constexpr std::string_view FormerlySavedAs[] = {"OffersTriggersStorage"};

    struct Trigger {
        Json Value;
        ConditionVariableTypes Type = ConditionVariableTypes::Long;

        RECORD(Value, Type)
        /// Throws when the value is not of the type.
        void FromJson(const Json& json);
    };

    OrderedMap<std::string, Trigger> Data;

    RECORD(As("m_Data", Data))
};

class LiveOpsTriggersService final : public ILiveOpsTriggersService, public Conditions::IConditionVariablesContainer {
public:
    LiveOpsTriggersService(Logger logger, LiveOpsTriggersStorage& storage)
        : m_Logger(std::move(logger)), m_Storage(storage)
    {
    }

    void RegisterTrigger(const std::string& name, ConditionVariableTypes type, bool storeBetweenSessions) override;
    void RemoveStoredTrigger(const std::string& name) override;

    bool GetTriggerBool(const std::string& name) const override;
    double GetTriggerDouble(const std::string& name) const override;
    std::int64_t GetTriggerLong(const std::string& name) const override;
    std::optional<std::string> GetTriggerString(const std::string& name) const override;

    void SetTriggerBool(const std::string& name, bool value) override;
    void SetTriggerDouble(const std::string& name, double value) override;
    void SetTriggerLong(const std::string& name, std::int64_t value) override;
    void SetTriggerString(const std::string& name, const std::optional<std::string>& value) override;

    std::shared_ptr<Conditions::IConditionVariableProvider> SearchForVariableProvider(
        const std::string& variableName) override;

private:
    Json GetTrigger(const std::string& name, ConditionVariableTypes type) const;
    void SetTrigger(const std::string& name, ConditionVariableTypes type, Json value);
    void Store(const std::string& name, ConditionVariableTypes type, Json value);

    Logger m_Logger;
    LiveOpsTriggersStorage& m_Storage;
    /// Every registration, with the value it has while it is not stored.
    std::map<std::pair<std::string, ConditionVariableTypes>, Json> m_Triggers;
};

} // namespace Kestrel::Template::Features::LiveOps::Triggers
