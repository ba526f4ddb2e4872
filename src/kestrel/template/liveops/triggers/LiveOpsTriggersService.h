#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/liveops/triggers/ILiveOpsTriggersService.h"

#include <map>

namespace Kestrel::Template::Features::LiveOps::Triggers {

using Conditions::ConditionVariableTypes;

/// Triggers whose values are kept between runs. The values are JSON of their type.
class ILiveOpsTriggersStorage {
public:
    virtual ~ILiveOpsTriggersStorage() = default;

    virtual bool HasTrigger(const std::string& name) const = 0;
    /// Throws for a name that is not stored.
    virtual ConditionVariableTypes GetTriggerType(const std::string& name) const = 0;
    virtual void SetTrigger(const std::string& name, Json value, ConditionVariableTypes type) = 0;
    /// Throws for a name that is not stored. A value of another type reads as the default of this one.
    virtual Json GetTrigger(const std::string& name, ConditionVariableTypes type) const = 0;
    virtual void RemoveTrigger(const std::string& name) = 0;
    virtual void SaveStorage() = 0;
};

class LiveOpsTriggersStorage : public BaseSaveModel<LiveOpsTriggersStorage>, public ILiveOpsTriggersStorage {
public:
    static constexpr std::string_view FormerlySavedAs[] = {"OffersTriggersStorage"};

    /// The value of a trigger that was never set.
    static Json DefaultOf(ConditionVariableTypes type);

    bool HasTrigger(const std::string& name) const override { return m_Data.contains(name); }
    ConditionVariableTypes GetTriggerType(const std::string& name) const override;
    void SetTrigger(const std::string& name, Json value, ConditionVariableTypes type) override;
    Json GetTrigger(const std::string& name, ConditionVariableTypes type) const override;
    void RemoveTrigger(const std::string& name) override { m_Data.erase(name); }
    void SaveStorage() override { Save(); }

    RECORD(m_Data)

private:
    struct Trigger {
        Json Value;
        ConditionVariableTypes Type = ConditionVariableTypes::Long;

        RECORD(Value, Type)
        /// Throws when the value is not of the type.
        void FromJson(const Json& json);
    };

    OrderedMap<std::string, Trigger> m_Data;
};

class LiveOpsTriggersService final : public ILiveOpsTriggersService, public Conditions::IConditionVariablesContainer {
public:
    LiveOpsTriggersService(Logger logger, ILiveOpsTriggersStorage& storage)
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
    ILiveOpsTriggersStorage& m_Storage;
    /// Every registration, with the value it has while it is not stored.
    std::map<std::pair<std::string, ConditionVariableTypes>, Json> m_Triggers;
};

} // namespace Kestrel::Template::Features::LiveOps::Triggers
