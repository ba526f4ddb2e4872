#pragma once

#include "kestrel/platform/localization/LocalizationAssets.h"

#include <map>
#include <unordered_map>

namespace Kestrel::Platform::Localization {

/// The loaded assets, searched in the order in which they were added, and the pictures that are in use.
class LocalizationDataProvider final : public Owner {
public:
    explicit LocalizationDataProvider(Logger logger) : m_Logger(std::move(logger)) {}

    Event<> OnLocalizationConfigAssetAdded;
    Event<> OnLocalizationConfigAssetUnloaded;

    const OrderedMap<std::string, LocalizationConfigAsset>& LocalizationConfigAssets() const { return m_Assets; }
    void AddNewLocalizationConfigAssets(const std::string& assetName, LocalizationConfigAsset asset);
    void RemoveLocalizationConfigAssets(const std::string& assetName);

    std::vector<std::string> AllNames() const;
    std::string GetId(const std::string& name) const;
    std::string GetText(const std::string& localizationId, SystemLanguage language) const;

    Task<std::optional<std::string>> GetSprite(std::string localizationId, SystemLanguage language);
    void RemoveSpriteHandlersUsing(const std::string& localizationId, SystemLanguage language);
    void ReleaseSpriteHandler(const std::string& localizationId, SystemLanguage language);
    void UnloadAllSpriteHandlers(SystemLanguage language);
    /// Nothing when the picture is not held.
    std::optional<int> SpriteUses(const std::string& localizationId, SystemLanguage language) const;

private:
    struct SpriteHandler {
        Task<std::string> Load;
        int Uses = 0;
    };

    void RebuildIndex();
    /// The first text or picture that any asset has.
    std::string FindContent(
        const std::string& localizationId, SystemLanguage language, std::string LocalizationRecord::* content) const;

    Logger m_Logger;
    OrderedMap<std::string, LocalizationConfigAsset> m_Assets;
    /// Each asset's first object with the id. The keys and ids are those of the assets' objects, which stay in place
    /// until the index is built again.
    std::unordered_map<std::string_view, std::vector<const LocalizationObject*>> m_ObjectsById;
    std::unordered_map<std::string_view, std::string_view> m_IdsByName;
    std::map<std::pair<SystemLanguage, std::string>, SpriteHandler> m_SpriteHandlers;
};

} // namespace Kestrel::Platform::Localization
