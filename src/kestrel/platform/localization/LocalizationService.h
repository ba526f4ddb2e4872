/*
 * Declares the service that callers use for languages, texts, pictures and overrides. It holds
 * little state of its own: the simple queries go straight to the language and data providers, and
 * the rest combine them. Init must finish before the current language and the default texts can be
 * relied on.
 */
#pragma once

#include "kestrel/platform/localization/AssetsLoader.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/localization/LanguagesDataProvider.h"
#include "kestrel/platform/localization/LocalizationDataProvider.h"
#include "kestrel/platform/localization/LocalizationOverrides.h"

namespace Kestrel::Platform::Localization {

class LocalizationService final : public ILocalizationService, public Owner {
public:
    LocalizationService(AssetsLoader& assetsLoader, LanguagesDataProvider& languages, LocalizationDataProvider& data,
        OverrideProcessorProvider& overrides);

    Task<> Init() override;
    bool Initialized() const override { return m_Initialized; }

    SystemLanguage CurrentLanguage() const override { return m_Languages.CurrentLanguage(); }
    std::vector<SystemLanguage> AllAvailableLanguages() const override { return m_Languages.AllAvailableLanguages(); }
    // Does nothing, and reports nothing, if the language is already current or is not offered.
    void SetCurrentLanguage(SystemLanguage language) override;

    // Gives the text with its parameters still unfilled; ApplyParamsToString is the separate step
    // that fills them.
    std::string GetTextTemplate(const std::string& localizationId) const override;
    std::string ApplyParamsToString(
        const std::string& localizedText, std::span<const FormatArgument> args) const override;
    std::vector<std::string> AllNames() const override { return m_Data.AllNames(); }
    std::string GetId(const std::string& name) const override { return m_Data.GetId(name); }

    // Gives nothing, and counts no use, when no asset has a picture for the language. Otherwise
    // each call counts one use, to be given back by RemoveSpriteHandlersUsing before
    // ReleaseSpriteHandler can drop the picture.
    Task<std::optional<std::string>> GetSprite(std::string localizationId) override;
    void RemoveSpriteHandlersUsing(const std::string& localizationId) override;
    void ReleaseSpriteHandler(const std::string& localizationId) override;

    void AddNewLocalizationOverrideProcessor(
        std::shared_ptr<ILocalizationOverrideProcessor> overrideProcessor) override;
    void RemoveLocalizationOverrideProcessor(
        const std::shared_ptr<ILocalizationOverrideProcessor>& overrideProcessor) override;

    Task<> LoadLocalizationAsset(std::string assetKey) override;
    void UnloadLocalizationAsset(const std::string& assetKey) override;

private:
    // These four are references, so the objects behind them must outlive the service.
    AssetsLoader& m_AssetsLoader;
    LanguagesDataProvider& m_Languages;
    LocalizationDataProvider& m_Data;
    OverrideProcessorProvider& m_Overrides;
    // Once true it stays true, and further calls of Init return at once.
    bool m_Initialized = false;
};

} // namespace Kestrel::Platform::Localization
