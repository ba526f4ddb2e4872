/*
 * Runs the language popup: InitAsync shows the rows whose language is available, and a tap goes
 * from the toggle through OnActivated to Select, which sets the language and redraws the rows from
 * the service's current one.
 */
#include "game/features/common/localization/views/LocalizationsListView.h"

namespace Features::Localization {

REGISTER_QML_TYPE(LocalizationItem)
REGISTER_QML_TYPE(LocalizationsListView)

void LocalizationItem::Init(bool isOffered)
{
    m_Toggle->Object().SetActive(isOffered);
    m_Toggle->OnValueChanged.Subscribe(this, [this] { OnActivated.SafeInvoke(m_Language); });
}

void LocalizationItem::SetSelected(bool isSelected)
{
    // With a notification, redrawing would raise OnValueChanged and lead back into Select.
    m_Toggle->SetOnWithoutNotify(isSelected);
    for (const SceneObject& view : m_AdditionalToggleViews)
        view.SetActive(isSelected);
}

Task<> LocalizationsListView::InitAsync(ParamMap)
{
    auto withoutRow = m_LocalizationService->AllAvailableLanguages();
    for (const auto& item : m_LocalizationItems) {
        // The erase looks the language up and uses it up, so of two rows with the same language
        // only the first is shown.
        item->Init(std::erase(withoutRow, item->Language()) > 0);
        item->OnActivated.Subscribe(this, &LocalizationsListView::Select);
    }
    ShowSelection();
    return {};
}

void LocalizationsListView::Select(SystemLanguage language)
{
    m_LocalizationService->SetCurrentLanguage(language);
    // Needed even if the language stays the same: a tap on the selected row switches its toggle
    // off, and this puts it on again.
    ShowSelection();
}

void LocalizationsListView::ShowSelection()
{
    for (const auto& item : m_LocalizationItems)
        item->SetSelected(item->Language() == m_LocalizationService->CurrentLanguage());
}

} // namespace Features::Localization
