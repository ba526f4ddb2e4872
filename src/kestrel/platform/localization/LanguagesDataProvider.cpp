/*
 * Chooses the language at start and on request, and stores each choice in the user's model. Init
 * and TrySetCurrentLanguage both end in MakeCurrent, the one place that changes the language,
 * saves its name and raises the event. Until Init has supplied the asset, every request to switch
 * is refused.
 */
#include "kestrel/platform/localization/LanguagesDataProvider.h"

#include "kestrel/platform/localization/UserLocalizationModel.h"

#include <algorithm>

namespace Kestrel::Platform::Localization {

LanguagesDataProvider::LanguagesDataProvider(
    UserLocalizationModel& model, IApplicationSystemLanguage& applicationSystemLanguage, Logger logger)
    : m_Model(model), m_ApplicationSystemLanguage(applicationSystemLanguage), m_Logger(std::move(logger))
{
}

void LanguagesDataProvider::Init(AvailableLanguageConfigAsset asset)
{
    if (m_Asset)
        m_Logger.Warning("Trying to override m_AvailableLanguageConfigAsset, is most likely an error!");
    m_Asset = std::move(asset);
    // TrySetCurrentLanguage refuses the language already current, so without this reset a second
    // Init would turn down the saved language and fall through to the next choice.
    m_CurrentLanguage = SystemLanguage::Unknown;

    const auto saved = TryParseEnum<SystemLanguage>(m_Model.Language().value_or(""));
    if (saved && TrySetCurrentLanguage(*saved))
        return;
    if (!TrySetCurrentLanguage(m_ApplicationSystemLanguage.Language()))
        MakeCurrent(m_Asset->DefaultLanguage);
}

std::vector<SystemLanguage> LanguagesDataProvider::AllAvailableLanguages() const
{
    if (m_Asset)
        return m_Asset->AvailableLanguages;

    m_Logger.Error("m_AvailableLanguageConfigAsset is null, can't validate current language");
    return {};
}

bool LanguagesDataProvider::TrySetCurrentLanguage(SystemLanguage language)
{
    if (!m_Asset || language == m_CurrentLanguage || std::ranges::count(m_Asset->AvailableLanguages, language) == 0)
        return false;

    MakeCurrent(language);
    return true;
}

void LanguagesDataProvider::MakeCurrent(SystemLanguage language)
{
    // The field changes before the event is raised, so a handler that asks for CurrentLanguage
    // gets the new one.
    const SystemLanguage old = std::exchange(m_CurrentLanguage, language);
    m_Model.SetLanguage(EnumName(language));
    OnSystemLanguageChanged.SafeInvoke(old, language);
}

} // namespace Kestrel::Platform::Localization
