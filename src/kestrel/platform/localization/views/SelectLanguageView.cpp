/*
 * Lists the service's languages in a dropdown by enum name, and turns the chosen name back into a
 * language for the service.
 */
#include "kestrel/platform/localization/views/SelectLanguageView.h"

namespace Kestrel::Platform::Localization {

REGISTER_QML_TYPE(SelectLanguageView)

void SelectLanguageView::OnCreate()
{
    m_Dropdown->OnValueChanged.Subscribe(this, &SelectLanguageView::Select);
}

void SelectLanguageView::OnStart()
{
    const auto languages = m_LocalizationService->AllAvailableLanguages();
    for (const SystemLanguage language : languages)
        m_Dropdown->AddOption(EnumName(language));

    // Options were added in the order of `languages`, so the third language is option 2. A current
    // language that is not listed leaves the selection alone.
    if (const auto current = std::ranges::find(languages, m_LocalizationService->CurrentLanguage());
        current != languages.end())
        m_Dropdown->SetValue(static_cast<int>(current - languages.begin()));
}

void SelectLanguageView::Select(int index)
{
    if (const auto language = TryParseEnum<SystemLanguage>(m_Dropdown->Option(index)))
        m_LocalizationService->SetCurrentLanguage(*language);
}

} // namespace Kestrel::Platform::Localization
