#pragma once

#include "kestrel/platform/localization/LanguagesDataProvider.h"
#include "kestrel/platform/localization/LocalizationConfigAssetChecker.h"
#include "kestrel/platform/localization/LocalizationDataProvider.h"

#include <set>

namespace Kestrel::Platform::Localization {

/// Checks the loaded assets for developers, each once per run.
class RuntimeLocalizationDataChecker final : public Owner {
public:
    RuntimeLocalizationDataChecker(Logger logger, LanguagesDataProvider& languages, LocalizationDataProvider& data);

    /// From now on, every asset is checked as it is added.
    void Init();
    void ValidateAvailableLanguageConfigAsset() const;
    void ValidateLocalizationConfigAssets();

private:
    Logger m_Logger;
    LanguagesDataProvider& m_Languages;
    LocalizationDataProvider& m_Data;
    std::set<std::string> m_ValidatedKeys;
};

} // namespace Kestrel::Platform::Localization
