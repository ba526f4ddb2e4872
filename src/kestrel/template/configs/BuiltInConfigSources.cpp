/*
 * Reads configuration texts that are loaded from resources. The base class guards each read by the
 * state that Init sets and converts the text a derived source finds. One source copies a
 * provider's merged map, the other searches a developer's list at each read. A resource that fails
 * to load leaves its source without entries, but still initialized.
 */
#include "kestrel/template/configs/BuiltInConfigSources.h"

#include "engine/core/Resources.h"

#include <algorithm>

namespace Kestrel::Template::Configs {

using ConfigServiceStates::Initialization;

Task<> BuiltInConfigServiceSource::Init()
{
    if (m_InitializationState != Initialization::None)
        throw InvalidOperationException("Init can't be called twice for " + SourceId());

    // Set before the wait, so a second Init during the load throws too. If Load throws, the state
    // stays here and reads keep throwing.
    m_InitializationState = Initialization::Initializing;
    co_await Load();
    m_InitializationState = Initialization::Initialized;
}

bool BuiltInConfigServiceSource::ContainsKey(const std::string& key) const
{
    EnsureInitialized("ContainsKey");
    return HasEntry(key);
}

// An unreadable text gives the same 0 as a stored "0"; ContainsKey tells whether the key is there.
std::int64_t BuiltInConfigServiceSource::GetDataLong(const std::string& key) const
{
    EnsureInitialized("GetDataLong");
    return Strings::TryParseLong(FindText(key).value_or("")).value_or(0);
}

bool BuiltInConfigServiceSource::GetDataBool(const std::string& key) const
{
    EnsureInitialized("GetDataBool");
    return Strings::TryParseBool(FindText(key).value_or("")).value_or(false);
}

std::optional<std::string> BuiltInConfigServiceSource::GetDataString(const std::string& key) const
{
    EnsureInitialized("GetDataString");
    return FindText(key);
}

double BuiltInConfigServiceSource::GetDataDouble(const std::string& key) const
{
    EnsureInitialized("GetDataDouble");
    // Each comma goes, so "1,234.5" reads as 1234.5 and "1,5" as 15: a comma is not taken as a
    // decimal point.
    const std::string withoutGroupSeparators = Strings::Replace(FindText(key).value_or(""), ",", "");
    return Strings::TryParseDouble(withoutGroupSeparators).value_or(0);
}

void BuiltInConfigServiceSource::EnsureInitialized(std::string_view operation) const
{
    if (m_InitializationState != Initialization::Initialized)
        throw InvalidOperationException(Format("{0}: source is not initialized", operation));
}

Task<> ImmutableConfigServiceSource::Load()
{
    co_await m_DataProvider.Init();
    // Copies the map, and must do so before Free, which may empty the one that GetData refers to.
    m_Values = m_DataProvider.GetData();
    m_DataProvider.Free();
}

std::optional<std::string> ImmutableConfigServiceSource::FindText(const std::string& key) const
{
    const auto entry = m_Values.find(key);
    return entry == m_Values.end() ? std::nullopt : std::optional(entry->second);
}

Task<> ResourcesImmutableSourceDataProvider::Init()
{
    co_await Wait::NextFrame();
    auto holder =
        Resources::Load<ResourceDataProviderConfigAssetHolder>(ResourceDataProviderConfigAssetHolder::ConfigPath);
    if (!holder) {
        m_Logger.Error("ResourceConfigSourceAssetHolder is not loaded properly");
        co_return;
    }

    // Ascending order lets the greater priority write last and win: with "a" at priority 1 and "b"
    // at 5, the key ends as "b". The sort is stable, so at equal priority the asset later in the
    // holder wins.
    std::ranges::stable_sort(holder->Configs, {}, &ResourceDataProviderConfigAsset::Priority);
    for (const auto& asset : holder->Configs) {
        for (const auto& [key, value] : asset.Values)
            m_Values[key] = value;
    }
}

// A key with an empty value gives nothing here, although ContainsKey is true for it.
std::optional<std::string> EditorConfigServiceSourceAsset::TryGetValue(const std::string& key) const
{
    const KeyValuePair* entry = FindActive(key);
    return entry && !entry->Value.empty() ? std::optional(entry->Value) : std::nullopt;
}

// Finds the first active pair with the key, and nothing when the whole asset is off. The pointer
// goes into Values and lasts until that vector changes.
const EditorConfigServiceSourceAsset::KeyValuePair* EditorConfigServiceSourceAsset::FindActive(
    const std::string& key) const
{
    const auto entry =
        std::ranges::find_if(Values, [&](const KeyValuePair& pair) { return pair.IsActive && pair.Key == key; });
    return IsActive && entry != Values.end() ? &*entry : nullptr;
}

Task<> EditorConfigServiceSource::Load()
{
    // Without the asset, m_Asset keeps its default state, which has no values and so contains no
    // key.
    if (auto asset = Resources::Load<EditorConfigServiceSourceAsset>(EditorConfigServiceSourceAsset::ConfigPath))
        m_Asset = std::move(*asset);
    return {};
}

} // namespace Kestrel::Template::Configs
