#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/localization/SystemLanguage.h"

namespace Kestrel::Platform::Localization {

/// Replaces texts without new assets.
class ILocalizationOverrideProcessor {
public:
    virtual ~ILocalizationOverrideProcessor() = default;

    /// Lower values are asked first.
    virtual std::int16_t Priority() const = 0;
    /// Empty for no override. The id is always a GUID.
    virtual std::string GetOverrideText(const std::string& localizationId, SystemLanguage language) const = 0;
};

/// Texts and pictures in the player's language. A module brings its texts in `texts/<Feature>.json`; wherever
/// an id is asked for, the text's readable name will do.
class ILocalizationService {
public:
    virtual ~ILocalizationService() = default;

    /// With the old and the new language.
    Event<SystemLanguage, SystemLanguage> OnSystemLanguageChanged;
    Event<> OnLocalizationConfigAssetAdded;
    Event<> OnLocalizationConfigAssetUnloaded;
    Event<> OnOverrideProcessorsChanged;

    virtual Task<> Init() = 0;
    virtual bool Initialized() const = 0;

    virtual SystemLanguage CurrentLanguage() const = 0;
    virtual std::vector<SystemLanguage> AllAvailableLanguages() const = 0;
    /// Saves the choice. A language that is not offered is ignored.
    virtual void SetCurrentLanguage(SystemLanguage language) = 0;

    /// `GetText("levelNumber", 12)`. Empty when the current language has no such text.
    template <class... Args>
    std::string GetText(const std::string& localizationId, const Args&... args) const
    {
        const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
        return ApplyParamsToString(GetTextTemplate(localizationId), arguments);
    }
    virtual std::string GetTextTemplate(const std::string& localizationId) const = 0;
    /// The text comes back unchanged unless it has exactly as many plain "{n}" as there are arguments.
    virtual std::string ApplyParamsToString(
        const std::string& localizedText, std::span<const FormatArgument> args) const = 0;

    /// The readable names of everything that is loaded.
    virtual std::vector<std::string> AllNames() const = 0;
    /// The GUID for a readable name; anything else comes back as it is.
    virtual std::string GetId(const std::string& name) const = 0;

    /// The source for a Picture. Each call counts as one use, until `RemoveSpriteHandlersUsing`.
    virtual Task<std::optional<std::string>> GetSprite(std::string localizationId) = 0;
    virtual void RemoveSpriteHandlersUsing(const std::string& localizationId) = 0;
    /// Lets go of a picture that has no uses left.
    virtual void ReleaseSpriteHandler(const std::string& localizationId) = 0;

    virtual void AddNewLocalizationOverrideProcessor(
        std::shared_ptr<ILocalizationOverrideProcessor> overrideProcessor) = 0;
    virtual void RemoveLocalizationOverrideProcessor(
        const std::shared_ptr<ILocalizationOverrideProcessor>& overrideProcessor) = 0;

    /// Additional assets are not counted: the first unload removes one for all its users.
    virtual Task<> LoadLocalizationAsset(std::string assetKey) = 0;
    virtual void UnloadLocalizationAsset(const std::string& assetKey) = 0;
};

} // namespace Kestrel::Platform::Localization
