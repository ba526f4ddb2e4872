/*
 * Gives the game typed access to one shared store of keyed values. Setters and deletions change
 * memory only; `Save` flushes the changes to disk, unless a surrounding `SaveTogether` holds it
 * back until the outermost group ends. Damaged values can be copied to fresh keys, whose names are
 * listed for this run.
 */
#include "engine/device/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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
    // How many groups are running, one inside another; above 0, `Save` only raises the flag below.
    int Depth = 0;
    bool IsSaveDue = false;
};

struct SetAsideValues {
    std::vector<std::string> Keys;
    Event<> Added;
};

template <class T>
T Get(const std::string& key, T defaultValue)
{
    // A missing key and a value of another type both give null here, and so the default. Nothing
    // is converted: after `SetInt`, `GetFloat` returns its default.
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

bool CopyValue(const std::string& from, const std::string& to)
{
    const auto* stored = Store().Find(from);
    if (!stored)
        return false;
    // Copies the variant whole, so the new key keeps the stored type.
    Store().Set(to, PreferenceStore::Value(*stored));
    return true;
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

void DeleteAllAndSeal()
{
    // Flushes directly, so that a running group can't put the deletion off, and seals last, since
    // a sealed store writes nothing. Later changes stay in memory.
    Store().Clear();
    Store().Flush();
    Store().Seal();
}

void Save()
{
    if (auto& held = Static<HeldSaves>(); held.Depth > 0) {
        held.IsSaveDue = true;
        return;
    }
    Store().Flush();
}

namespace {

/// Whether a save is due once they have run.
bool RunHoldingSaves(const std::function<void()>& changes)
{
    auto& held = Static<HeldSaves>();
    ++held.Depth;
    try {
        changes();
    } catch (...) {
        // Without this, the depth would not get back to 0 and later saves would stay held back.
        --held.Depth;
        throw;
    }
    // Only the outermost group takes the flag. If a save is asked for at depth 2, the inner group
    // ends at 1 and returns false; the outer one ends at 0, returns true and saves once.
    return --held.Depth == 0 && std::exchange(held.IsSaveDue, false);
}

} // namespace

void SaveTogether(const std::function<void()>& changes)
{
    if (RunHoldingSaves(changes))
        Save();
}

// True also when no save was asked for or an outer group still holds it, so it does not prove that
// the changes are on disk. Exceptions from `changes` itself pass through.
bool SaveTogetherOrLater(const std::function<void()>& changes)
{
    if (!RunHoldingSaves(changes))
        return true;
    try {
        Save();
        return true;
    } catch (const IOException& error) {
        EngineLog::Warning(Format("{0}; the changes wait in memory for the next save", error.what()));
        return false;
    }
}

std::string SetAsideFile()
{
    return Store().SetAsideFile().string();
}

std::string SetAside(const std::string& key)
{
    std::string copy;
    // Takes the first free name, so earlier copies are kept: "Damaged-Level-1" for "Level", then
    // "Damaged-Level-2". The empty check forces the first round.
    for (int number = 1; copy.empty() || HasKey(copy); ++number)
        copy = Format("Damaged-{0}-{1}", key, number);
    if (const auto* value = Store().Find(key))
        Store().Set(copy, *value);
    auto& values = Static<SetAsideValues>();
    values.Keys.push_back(copy);
    try {
        Save();
    } catch (const IOException& error) {
        EngineLog::Warning(Format("The copy of a damaged value waits for the next save: {0}", error.what()));
    }
    // Raised even if the save failed, as the copy is already in memory by then.
    values.Added.SafeInvoke();
    return copy;
}

std::vector<std::string> SetAsideKeys()
{
    return Static<SetAsideValues>().Keys;
}

Event<>& ValueSetAside()
{
    return Static<SetAsideValues>().Added;
}

Event<>& SavingFailed()
{
    return Store().SavingFailed;
}

Event<>& Written()
{
    return Store().Written;
}

} // namespace Engine::Preferences
