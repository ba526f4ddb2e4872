/*
 * Loads the language list, the default texts and additional text assets, each after a frame's
 * wait. The first two throw when their asset is missing, while an additional one yields nothing.
 * The handler map holds a cancellation source for each additional key, which both blocks a second
 * load and lets an unload stop one that is still waiting.
 */
#include "kestrel/platform/localization/AssetsLoader.h"

#include "engine/core/Resources.h"
#include "kestrel/platform/localization/ModuleTexts.h"

namespace Kestrel::Platform::Localization {
namespace {

std::optional<LocalizationConfigAsset> ReadAsset(const std::string& key)
{
    auto asset = Resources::Load<LocalizationConfigAsset>(key);
    // The asset is named after the last part of its key: "a/b" gives "b".
    if (asset)
        asset->Name = std::filesystem::path(key).filename().string();
    return asset;
}

} // namespace

Task<AvailableLanguageConfigAsset> AssetsLoader::LoadAvailableLanguage(std::string path)
{
    co_await Wait::NextFrame();
    const auto asset = Resources::Load<AvailableLanguageConfigAsset>(path);
    if (!asset)
        throw Exception("Default AvailableLanguageConfigAsset is null!");
    co_return *asset;
}

Task<std::shared_ptr<LocalizationConfigAsset>> AssetsLoader::LoadDefaultLocalization(std::string path)
{
    co_await Wait::NextFrame();
    auto asset = ReadAsset(path);
    if (!asset)
        throw Exception("Default LocalizationConfigAsset is null!");

    // An asset without a list of its own counts as an empty one, so the modules' texts are still
    // added.
    auto objects = std::move(asset->Localizations).value_or(LocalizationConfigAsset::Objects());
    objects.insert(objects.end(), ModuleTexts::All().begin(), ModuleTexts::All().end());
    asset->Localizations = std::move(objects);
    co_return std::make_shared<LocalizationConfigAsset>(std::move(*asset));
}

Task<std::optional<LocalizationConfigAsset>> AssetsLoader::LoadAdditionalLocalizationAsset(std::string key)
{
    if (key.empty() || m_LocalizationAssetHandlers.contains(key) || !Resources::Exists(key + ".json"))
        co_return std::nullopt;

    // The entry is made before the wait, so a second call for the same key in the meantime returns
    // nothing.
    const CancellationToken unloaded = m_LocalizationAssetHandlers[key].Token();
    co_await Wait::NextFrame();
    // The unload has already removed the entry. It must not be erased here, as the key may by now
    // belong to a newer load.
    if (unloaded.IsCancellationRequested())
        co_return std::nullopt;

    try {
        co_return ReadAsset(key);
    } catch (const std::exception& error) {
        // Frees the key, so that a later call can try the load again.
        m_LocalizationAssetHandlers.erase(key);
        m_Logger.Error("Exception while loading asset: {0}\nMessage: {1}", key, error.what());
        co_return std::nullopt;
    }
}

bool AssetsLoader::TryUnloadAdditionalLocalizationAsset(const std::string& key)
{
    // Taking the entry out makes the key loadable again at once, while the cancellation reaches a
    // load still waiting for its frame. The result is true for a finished load too.
    auto handler = m_LocalizationAssetHandlers.extract(key);
    if (handler)
        handler.mapped().Cancel();
    return !handler.empty();
}

} // namespace Kestrel::Platform::Localization
