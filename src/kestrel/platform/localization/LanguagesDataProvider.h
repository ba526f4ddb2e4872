#pragma once

#include "kestrel/platform/localization/ApplicationSystemLanguage.h"
#include "kestrel/platform/localization/LocalizationAssets.h"

namespace Kestrel::Platform::Localization {

class UserLocalizationModel;

/// Which languages are offered, and which one is spoken.
class LanguagesDataProvider {
public:
    LanguagesDataProvider(
        UserLocalizationModel& model, IApplicationSystemLanguage& applicationSystemLanguage, Logger logger);

    /// With the old and the new language.
    Event<SystemLanguage, SystemLanguage> OnSystemLanguageChanged;

    /// Takes the saved choice if it is offered, else the device's language if that is, else the default.
    void Init(AvailableLanguageConfigAsset asset);

    SystemLanguage CurrentLanguage() const { return m_CurrentLanguage; }
    std::vector<SystemLanguage> AllAvailableLanguages() const;
    /// Nothing before `Init`.
    const std::optional<AvailableLanguageConfigAsset>& Asset() const { return m_Asset; }

    /// Refuses the current language and one that is not offered.
    bool TrySetCurrentLanguage(SystemLanguage language);

private:
    void MakeCurrent(SystemLanguage language);

    UserLocalizationModel& m_Model;
    IApplicationSystemLanguage& m_ApplicationSystemLanguage;
    Logger m_Logger;
    std::optional<AvailableLanguageConfigAsset> m_Asset;
    SystemLanguage m_CurrentLanguage = {};
};

} // namespace Kestrel::Platform::Localization
