/*
 * Logs mistakes in the loaded localisation assets. After Init, each signal that an asset was added
 * walks the whole asset map again, and m_ValidatedKeys picks out those not seen before. The
 * language asset is checked only when a caller asks for it.
 */
#include "kestrel/platform/localization/RuntimeLocalizationDataChecker.h"

namespace Kestrel::Platform::Localization {

RuntimeLocalizationDataChecker::RuntimeLocalizationDataChecker(
    Logger logger, LanguagesDataProvider& languages, LocalizationDataProvider& data)
    : m_Logger(std::move(logger)), m_Languages(languages), m_Data(data)
{
}

void RuntimeLocalizationDataChecker::Init()
{
    m_Data.OnLocalizationConfigAssetAdded.Subscribe(
        this, &RuntimeLocalizationDataChecker::ValidateLocalizationConfigAssets);
}

void RuntimeLocalizationDataChecker::ValidateAvailableLanguageConfigAsset() const
{
    const auto& asset = m_Languages.Asset();
    if (!asset) {
        m_Logger.Error("AvailableLanguageConfigAsset is Null!");
        return;
    }
    if (asset->DefaultLanguage == SystemLanguage::Unknown)
        m_Logger.Error("Default language can't be {0}", asset->DefaultLanguage);
    if (asset->AvailableLanguages.empty())
        m_Logger.Error("There are no languages added to AvailableLanguages!");
}

void RuntimeLocalizationDataChecker::ValidateLocalizationConfigAssets()
{
    const LocalizationConfigAssetChecker checker(m_Logger);
    for (const auto& [key, asset] : m_Data.LocalizationConfigAssets()) {
        // The key is recorded before the check, so an asset that goes and comes back under the
        // same key is not checked again.
        if (m_ValidatedKeys.insert(key).second)
            checker.ValidateLocalizationConfigAsset(asset, m_Languages.Asset());
    }
}

} // namespace Kestrel::Platform::Localization
