/*
 * Keeps the loaded assets, an index over them and the pictures that callers have asked for. Adding
 * or removing an asset rebuilds the whole index, and only then raises the event, so that handlers
 * search the new state. Texts and picture references are both found by FindContent, through the
 * index. Pictures are held by language and id with a count of uses, which GetSprite raises and
 * RemoveSpriteHandlersUsing lowers; ReleaseSpriteHandler drops one only at zero.
 */
#include "kestrel/platform/localization/LocalizationDataProvider.h"

#include "engine/core/Resources.h"

#include <unordered_set>

namespace Kestrel::Platform::Localization {
namespace {

// Gives back the key as it was passed, without the extension that matched. The key is a copy,
// since the coroutine is suspended for a frame before it reads it.
Task<std::string> LoadSprite(std::string key)
{
    co_await Wait::NextFrame();
    for (const char* extension : {"", ".svg", ".png"}) {
        if (Resources::Exists(key + extension))
            co_return key;
    }
    throw IOException("There is no picture " + key);
}

} // namespace

void LocalizationDataProvider::AddNewLocalizationConfigAssets(
    const std::string& assetName, LocalizationConfigAsset asset)
{
    // The asset added first under a name is kept; a second one changes neither the index nor
    // raises the event.
    if (!m_Assets.try_emplace(assetName, std::move(asset)).second) {
        m_Logger.Warning("Trying to add localizationConfigAsset which already added!");
        return;
    }
    RebuildIndex();
    OnLocalizationConfigAssetAdded.SafeInvoke();
}

void LocalizationDataProvider::RemoveLocalizationConfigAssets(const std::string& assetName)
{
    if (m_Assets.erase(assetName) == 0)
        return;
    // The index points into the assets, so after an erase it must be rebuilt before anything
    // searches it.
    RebuildIndex();
    OnLocalizationConfigAssetUnloaded.SafeInvoke();
}

void LocalizationDataProvider::RebuildIndex()
{
    m_ObjectsById.clear();
    m_IdsByName.clear();
    std::size_t count = 0;
    // Counts null objects and repeated ids too, so the reserved size is an upper limit.
    for (const auto& [assetName, asset] : m_Assets)
        count += asset.Localizations ? asset.Localizations->size() : 0;
    m_ObjectsById.reserve(count);
    m_IdsByName.reserve(count);
    for (const auto& [assetName, asset] : m_Assets) {
        if (!asset.Localizations)
            continue;
        // Made afresh for each asset, so a repeated id is skipped within one asset but kept across
        // several. If A has the id twice and B once, its list is A's first object, then B's.
        std::unordered_set<std::string_view> seen;
        seen.reserve(asset.Localizations->size());
        for (const auto& object : *asset.Localizations) {
            if (!object)
                continue;
            if (seen.insert(object->Id).second)
                m_ObjectsById[object->Id].push_back(&*object);
            // The first object to use a name keeps it, since try_emplace leaves an existing entry
            // alone.
            if (!object->Key.empty())
                m_IdsByName.try_emplace(object->Key, object->Id);
        }
    }
}

std::vector<std::string> LocalizationDataProvider::AllNames() const
{
    std::vector<std::string> names;
    names.reserve(m_IdsByName.size());
    for (const auto& [name, id] : m_IdsByName)
        names.emplace_back(name);
    return names;
}

// A string that is already an id comes back unchanged, even if some object also has it as its
// name. An unknown string comes back unchanged too, so callers may pass either a name or an id.
std::string LocalizationDataProvider::GetId(const std::string& name) const
{
    const auto named = m_IdsByName.find(name);
    return named == m_IdsByName.end() || m_ObjectsById.contains(name) ? name : std::string(named->second);
}

std::string LocalizationDataProvider::GetText(const std::string& localizationId, SystemLanguage language) const
{
    return FindContent(localizationId, language, &LocalizationRecord::Text);
}

std::string LocalizationDataProvider::FindContent(
    const std::string& localizationId, SystemLanguage language, std::string LocalizationRecord::* content) const
{
    const auto objects = m_ObjectsById.find(localizationId);
    if (objects == m_ObjectsById.end())
        return {};

    // An empty field does not end the search, so a later asset can fill what an earlier one leaves
    // blank.
    for (const LocalizationObject* object : objects->second) {
        const LocalizationRecord* record = object->Find(language);
        if (record && !(record->*content).empty())
            return record->*content;
    }
    return {};
}

Task<std::optional<std::string>> LocalizationDataProvider::GetSprite(
    std::string localizationId, SystemLanguage language)
{
    const std::string reference = FindContent(localizationId, language, &LocalizationRecord::SpriteReference);
    if (reference.empty())
        co_return std::nullopt;

    const std::pair key(language, localizationId);
    // Later calls for the same language and id await the load already held instead of starting
    // another.
    if (!m_SpriteHandlers.contains(key))
        m_SpriteHandlers.emplace(key, SpriteHandler{LoadSprite(reference)});
    SpriteHandler& handler = m_SpriteHandlers.at(key);
    // Counted before the await, so ReleaseSpriteHandler does not drop a picture that is still
    // loading for its first caller.
    ++handler.Uses;
    co_return co_await handler.Load;
}

void LocalizationDataProvider::RemoveSpriteHandlersUsing(const std::string& localizationId, SystemLanguage language)
{
    // An empty optional compares as less than any number, so a picture that is not held is passed
    // over, and the count never falls below zero.
    if (SpriteUses(localizationId, language) > 0)
        --m_SpriteHandlers.at({language, localizationId}).Uses;
}

void LocalizationDataProvider::ReleaseSpriteHandler(const std::string& localizationId, SystemLanguage language)
{
    if (SpriteUses(localizationId, language) == 0)
        m_SpriteHandlers.erase({language, localizationId});
}

void LocalizationDataProvider::UnloadAllSpriteHandlers(SystemLanguage language)
{
    // Drops the language's pictures whatever their use counts.
    std::erase_if(m_SpriteHandlers, [&](const auto& entry) { return entry.first.first == language; });
}

std::optional<int> LocalizationDataProvider::SpriteUses(
    const std::string& localizationId, SystemLanguage language) const
{
    const auto handler = m_SpriteHandlers.find({language, localizationId});
    return handler == m_SpriteHandlers.end() ? std::nullopt : std::optional(handler->second.Uses);
}

} // namespace Kestrel::Platform::Localization
