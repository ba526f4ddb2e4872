#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/localization/SystemLanguage.h"

namespace Kestrel::Platform::Localization {

namespace LocalizationConstants {
inline constexpr auto LoggerChannel = "Localization";
inline constexpr auto AvailableLanguageConfigAssetPath = "Configs/Localization/AvailableLanguageConfigAsset";
inline constexpr auto DefaultLocalizationConfigAssetPath = "Configs/Localization/LocalizationConfigAsset";
inline constexpr auto RemoteConfigKey = "LocalizationOverride";
} // namespace LocalizationConstants

/// One language's text and picture of an item. Either may be empty.
struct LocalizationRecord {
    SystemLanguage Language = SystemLanguage::Unknown;
    std::string Text = {};
    /// A picture's asset key.
    std::string SpriteReference = {};

    RECORD(ByName("m_Language", Language), As("m_Text", Text), As("m_SpriteReference", SpriteReference))
};

struct LocalizationObject {
    /// A GUID.
    std::string Id;
    /// The readable name.
    std::string Key;
    std::vector<std::optional<LocalizationRecord>> Records;

    RECORD(As("m_Id", Id), As("m_Key", Key), As("m_Records", Records))

    /// The language's first record, or null.
    const LocalizationRecord* Find(SystemLanguage language) const
    {
        for (const auto& record : Records) {
            if (record && record->Language == language)
                return &*record;
        }
        return nullptr;
    }
};

/// Gaps in an asset are kept, for the checker to report; look-ups skip them.
struct LocalizationConfigAsset {
    using Objects = std::vector<std::optional<LocalizationObject>>;

    /// The last part of its asset key.
    std::string Name;
    std::optional<Objects> Localizations;

    RECORD(As("m_Localizations", Localizations))
};

struct AvailableLanguageConfigAsset {
    /// For a player who has not chosen and whose device speaks none of the offered languages.
    SystemLanguage DefaultLanguage = SystemLanguage::Unknown;
    /// In the order in which they are listed to the player.
    std::vector<SystemLanguage> AvailableLanguages;

    RECORD(ByName("m_DefaultLanguage", DefaultLanguage), As("m_AvailableLanguages", AvailableLanguages))
};

} // namespace Kestrel::Platform::Localization
