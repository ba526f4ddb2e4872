#include "engine/device/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/device/PreferenceStore.h"

namespace Engine::Preferences {
namespace {

PreferenceStore& Store()
{
    return Static<PreferenceStore>();
}

/// Saves held back by `SaveTogether`.
struct HeldSaves {
    int Depth = 0;
    bool IsSaveDue = false;
};

template <class T>
T Get(const std::string& key, T defaultValue)
{
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : defaultValue;
}

} // namespace

void SetInt(const std::string& key, int value)
{
    Store().Set(key, value);
}

int GetInt(const std::string& key, int defaultValue)
{
    return Get(key, defaultValue);
}

void SetFloat(const std::string& key, float value)
{
    Store().Set(key, value);
}

float GetFloat(const std::string& key, float defaultValue)
{
    return Get(key, defaultValue);
}

void SetString(const std::string& key, std::string value)
{
    Store().Set(key, std::move(value));
}

std::string GetString(const std::string& key, std::string defaultValue)
{
    return Get(key, std::move(defaultValue));
}

bool HasKey(const std::string& key)
{
    return Store().Find(key) != nullptr;
}

std::vector<std::string> Keys()
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : Store().All())
        keys.push_back(key);
    return keys;
}

std::string ValueText(const std::string& key)
{
    const auto* stored = Store().Find(key);
    return stored ? std::visit([](const auto& value) { return ToText(value); }, *stored) : std::string();
}

void DeleteKey(const std::string& key)
{
    Store().Erase(key);
}

void DeleteAll()
{
    Store().Clear();
}

void Save()
{
    if (auto& held = Static<HeldSaves>(); held.Depth > 0) {
        held.IsSaveDue = true;
        return;
    }
    Store().Flush();
}

void SaveTogether(const std::function<void()>& changes)
{
    auto& held = Static<HeldSaves>();
    ++held.Depth;
    try {
        changes();
    } catch (...) {
        --held.Depth;
        throw;
    }
    if (--held.Depth == 0 && std::exchange(held.IsSaveDue, false))
        Save();
}

std::string SetAsideFile()
{
    return Store().SetAsideFile().string();
}

Event<>& SavingFailed()
{
    return Store().SavingFailed;
}

} // namespace Engine::Preferences
