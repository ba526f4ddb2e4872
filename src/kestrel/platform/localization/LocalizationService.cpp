/*
 * Joins the loader, the languages, the texts and the overrides into one service. Init loads the
 * language list, then the default texts; further assets come and go by key. Each look-up first
 * turns a name into an id and then uses the current language, with overrides asked before the
 * assets. Events of the two data providers are passed on to the service's own subscribers.
 */
#include "kestrel/platform/localization/LocalizationService.h"

#include "kestrel/platform/localization/StringParamsUtility.h"

namespace Kestrel::Platform::Localization {

LocalizationService::LocalizationService(AssetsLoader& assetsLoader, LanguagesDataProvider& languages,
    LocalizationDataProvider& data, OverrideProcessorProvider& overrides)
    : m_AssetsLoader(assetsLoader), m_Languages(languages), m_Data(data), m_Overrides(overrides)
{
    languages.OnSystemLanguageChanged.Subscribe(
        this, [this](SystemLanguage from, SystemLanguage to) { OnSystemLanguageChanged.SafeInvoke(from, to); });
    data.OnLocalizationConfigAssetAdded.Subscribe(this, [this] { OnLocalizationConfigAssetAdded.SafeInvoke(); });
    data.OnLocalizationConfigAssetUnloaded.Subscribe(this, [this] { OnLocalizationConfigAssetUnloaded.SafeInvoke(); });
}

Task<> LocalizationService::Init()
{
    if (m_Initialized)
        co_return;

    // The language is chosen before any texts are added, so a handler of the added event already
    // finds the right one current.
    m_Languages.Init(
        co_await m_AssetsLoader.LoadAvailableLanguage(LocalizationConstants::AvailableLanguageConfigAssetPath));
    const auto asset =
        co_await m_AssetsLoader.LoadDefaultLocalization(LocalizationConstants::DefaultLocalizationConfigAssetPath);
    // Copied first, because the name is passed by reference beside a move of the asset that holds
    // it.
    const std::string name = asset->Name;
    m_Data.AddNewLocalizationConfigAssets(name, std::move(*asset));
    // Set last, so a load that throws leaves the service uninitialized.
    m_Initialized = true;
}

void LocalizationService::SetCurrentLanguage(SystemLanguage language)
{
    // Pictures are held by language, and after the switch CurrentLanguage no longer tells which
    // ones to drop. A refused switch drops nothing.
    const SystemLanguage old = CurrentLanguage();
    if (m_Languages.TrySetCurrentLanguage(language))
        m_Data.UnloadAllSpriteHandlers(old);
}

std::string LocalizationService::GetTextTemplate(const std::string& localizationId) const
{
    // Processors compare ids, so a name must be resolved before they are asked.
    const std::string id = GetId(localizationId);
    std::string overrideText = m_Overrides.GetOverrideText(id, CurrentLanguage());
    return overrideText.empty() ? m_Data.GetText(id, CurrentLanguage()) : overrideText;
}

std::string LocalizationService::ApplyParamsToString(
    const std::string& localizedText, std::span<const FormatArgument> args) const
{
    return StringParamsUtility::ApplyParamsToString(localizedText, args);
}

Task<std::optional<std::string>> LocalizationService::GetSprite(std::string localizationId)
{
    // This is no coroutine itself: id and language are fixed at the call, so a switch during the
    // load does not change which picture is fetched.
    return m_Data.GetSprite(GetId(localizationId), CurrentLanguage());
}

void LocalizationService::RemoveSpriteHandlersUsing(const std::string& localizationId)
{
    // Acts on the current language only; the pictures of the former one were already dropped by
    // SetCurrentLanguage.
    m_Data.RemoveSpriteHandlersUsing(GetId(localizationId), CurrentLanguage());
}

void LocalizationService::ReleaseSpriteHandler(const std::string& localizationId)
{
    m_Data.ReleaseSpriteHandler(GetId(localizationId), CurrentLanguage());
}

void LocalizationService::AddNewLocalizationOverrideProcessor(
    std::shared_ptr<ILocalizationOverrideProcessor> overrideProcessor)
{
    m_Overrides.AddNewOverrideProcessor(std::move(overrideProcessor));
    // Raised whether or not the list changed, so a handler may run after a refused duplicate.
    OnOverrideProcessorsChanged.SafeInvoke();
}

void LocalizationService::RemoveLocalizationOverrideProcessor(
    const std::shared_ptr<ILocalizationOverrideProcessor>& overrideProcessor)
{
    m_Overrides.RemoveOverrideProcessor(overrideProcessor);
    OnOverrideProcessorsChanged.SafeInvoke();
}

Task<> LocalizationService::LoadLocalizationAsset(std::string assetKey)
{
    if (auto asset = co_await m_AssetsLoader.LoadAdditionalLocalizationAsset(assetKey))
        m_Data.AddNewLocalizationConfigAssets(assetKey, std::move(*asset));
}

void LocalizationService::UnloadLocalizationAsset(const std::string& assetKey)
{
    // The texts stay in use unless the loader reports that it has unloaded the asset.
    if (m_AssetsLoader.TryUnloadAdditionalLocalizationAsset(assetKey))
        m_Data.RemoveLocalizationConfigAssets(assetKey);
}

} // namespace Kestrel::Platform::Localization
