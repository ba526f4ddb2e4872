/*
 * Keeps named, typed values in two places: a map of this run's registrations, keyed by name and
 * type, and a storage that lasts between runs, keyed by name alone. The typed getters and setters
 * convert to and from JSON and meet in the private GetTrigger and SetTrigger. Both check the
 * registration first and then prefer the storage if it has the name, so the map's value counts
 * only for names that are not stored. Conditions reach the values through
 * SearchForVariableProvider.
 */
#include "kestrel/template/liveops/triggers/LiveOpsTriggersService.h"

#include "kestrel/template/conditions/ConditionVariable.h"

namespace Kestrel::Template::Features::LiveOps::Triggers {
namespace {

using enum ConditionVariableTypes;

Json DefaultOf(ConditionVariableTypes type)
{
    return LiveOpsTriggersStorage::DefaultOf(type);
}

// The lambda holds a copy, so the provider keeps giving the value the trigger had when it was
// looked up, even if the trigger is set afterwards.
template <class T>
std::shared_ptr<Conditions::IConditionVariableProvider> ProviderOf(const std::string& name, T value)
{
    return std::make_shared<Conditions::ConditionVariable>(name, [value] { return value; });
}

} // namespace

Json LiveOpsTriggersStorage::DefaultOf(ConditionVariableTypes type)
{
    switch (type) {
    case Long: return 0;
    case Double: return 0.0;
    case Bool: return false;
    // Null rather than an empty text, which keeps a string that was never set apart from one set
    // to "".
    case String: return nullptr;
    }
    throw ArgumentOutOfRangeException("type");
}

ConditionVariableTypes LiveOpsTriggersStorage::GetTriggerType(const std::string& name) const
{
    if (const Trigger* trigger = m_Data.TryGet(name))
        return trigger->Type;
    throw KeyNotFoundException("GetTriggerType: Trigger " + name + " is not found");
}

void LiveOpsTriggersStorage::SetTrigger(const std::string& name, Json value, ConditionVariableTypes type)
{
    // Replaces value and type together, so a name has one type at a time in the storage.
    m_Data[name] = {std::move(value), type};
}

Json LiveOpsTriggersStorage::GetTrigger(const std::string& name, ConditionVariableTypes type) const
{
    const Trigger* trigger = m_Data.TryGet(name);
    if (!trigger)
        throw KeyNotFoundException("GetTrigger: Trigger " + name + " is not found");
    // No conversion between types: a trigger stored as Long 5 and asked for as Bool gives false.
    return trigger->Type == type ? trigger->Value : DefaultOf(type);
}

void LiveOpsTriggersStorage::Trigger::FromJson(const Json& json)
{
    RecordMapper::Read(json, *this);
    // The type just read picks the conversion, so a mismatch shows while loading and not at the
    // first getter.
    switch (Type) {
    case Long: Value = Value.AsLong(); break;
    case Double: Value = Value.AsDouble(); break;
    case Bool: Value = Value.AsBool(); break;
    case String: Value = Value.IsNull() ? Json() : Json(Value.AsString()); break;
    }
}

void LiveOpsTriggersService::RegisterTrigger(
    const std::string& name, ConditionVariableTypes type, bool storeBetweenSessions)
{
    // Registering again puts the map's value back to the default.
    m_Triggers[{name, type}] = DefaultOf(type);
    if (!storeBetweenSessions)
        return;

    // A stored value of the same type is kept, which is how it survives a restart. Saved as Long
    // 7, it stays 7 when registered as Long; registered as Bool, it is logged and becomes false.
    if (m_Storage.HasTrigger(name)) {
        if (m_Storage.GetTriggerType(name) == type)
            return;
        m_Logger.Error("Trigger {0} has different type in storage, value overriden with default for the type", name);
    }
    // Also reached for a name not stored yet. The default has to be written now, because
    // SetTrigger saves only names that the storage already has.
    Store(name, type, DefaultOf(type));
}

void LiveOpsTriggersService::RemoveStoredTrigger(const std::string& name)
{
    // The registration stays, so the trigger carries on with the map's value: one registered as a
    // stored Long and set to 7 reads 0 after this.
    if (m_Storage.HasTrigger(name)) {
        m_Storage.RemoveTrigger(name);
        m_Storage.SaveStorage();
    }
}

bool LiveOpsTriggersService::GetTriggerBool(const std::string& name) const
{
    return GetTrigger(name, Bool).AsBool();
}

double LiveOpsTriggersService::GetTriggerDouble(const std::string& name) const
{
    return GetTrigger(name, Double).AsDouble();
}

std::int64_t LiveOpsTriggersService::GetTriggerLong(const std::string& name) const
{
    return GetTrigger(name, Long).AsLong();
}

std::optional<std::string> LiveOpsTriggersService::GetTriggerString(const std::string& name) const
{
    return FromJson<std::optional<std::string>>(GetTrigger(name, String));
}

void LiveOpsTriggersService::SetTriggerBool(const std::string& name, bool value)
{
    SetTrigger(name, Bool, value);
}

void LiveOpsTriggersService::SetTriggerDouble(const std::string& name, double value)
{
    SetTrigger(name, Double, value);
}

void LiveOpsTriggersService::SetTriggerLong(const std::string& name, std::int64_t value)
{
    SetTrigger(name, Long, value);
}

void LiveOpsTriggersService::SetTriggerString(const std::string& name, const std::optional<std::string>& value)
{
    SetTrigger(name, String, ToJson(value));
}

std::shared_ptr<Conditions::IConditionVariableProvider> LiveOpsTriggersService::SearchForVariableProvider(
    const std::string& variableName)
{
    // The order of the tests decides for a name registered with several types: as both Bool and
    // Long, it answers as the Bool.
    if (m_Triggers.contains({variableName, Bool}))
        return ProviderOf(variableName, GetTriggerBool(variableName));
    if (m_Triggers.contains({variableName, Long}))
        return ProviderOf(variableName, GetTriggerLong(variableName));
    if (m_Triggers.contains({variableName, Double}))
        return ProviderOf(variableName, GetTriggerDouble(variableName));
    if (m_Triggers.contains({variableName, String}))
        return ProviderOf(variableName, GetTriggerString(variableName));
    // An unknown name is a plain miss here and logs nothing, unlike in the getters.
    return nullptr;
}

Json LiveOpsTriggersService::GetTrigger(const std::string& name, ConditionVariableTypes type) const
{
    // The type is part of the key, so a name registered only as Long is not found as Double.
    const auto registered = m_Triggers.find({name, type});
    if (registered == m_Triggers.end()) {
        m_Logger.Error("GetTrigger: Trigger '{0}' of type {1} is not registered", name, type);
        return DefaultOf(type);
    }
    if (m_Storage.HasTrigger(name))
        return m_Storage.GetTrigger(name, type);
    return registered->second;
}

void LiveOpsTriggersService::SetTrigger(const std::string& name, ConditionVariableTypes type, Json value)
{
    // Setting never registers: a value for an unknown pair of name and type is logged and dropped.
    const auto registered = m_Triggers.find({name, type});
    if (registered == m_Triggers.end())
        m_Logger.Error("SetTrigger: Trigger '{0}' of type {1} is not registered", name, type);
    else if (m_Storage.HasTrigger(name))
        Store(name, type, std::move(value));
    else
        registered->second = std::move(value);
}

void LiveOpsTriggersService::Store(const std::string& name, ConditionVariableTypes type, Json value)
{
    m_Storage.SetTrigger(name, std::move(value), type);
    // Each change to a stored trigger saves at once, so setting one often also saves often.
    m_Storage.SaveStorage();
}

} // namespace Kestrel::Template::Features::LiveOps::Triggers
