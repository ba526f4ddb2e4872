#pragma once

#include "kestrel/platform/localization/LocalizationAssets.h"

#include <map>

namespace Kestrel::Platform::Localization {

class AssetsLoader final : public Owner {
public:
    explicit AssetsLoader(Logger logger) : m_Logger(std::move(logger)) {}

    Task<AvailableLanguageConfigAsset> LoadAvailableLanguage(std::string path);
    /// The asset at the path together with every module's texts; shared, as the task's answer is copied where its
    /// caller awaits it, and the texts are many.
    Task<std::shared_ptr<LocalizationConfigAsset>> LoadDefaultLocalization(std::string path);

    /// Nothing for a key that is unknown, damaged, already loaded, or unloaded before its load has ended.
    Task<std::optional<LocalizationConfigAsset>> LoadAdditionalLocalizationAsset(std::string key);
    bool TryUnloadAdditionalLocalizationAsset(const std::string& key);

private:
    Logger m_Logger;
    std::map<std::string, CancellationTokenSource> m_LocalizationAssetHandlers;
};

} // namespace Kestrel::Platform::Localization
