#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Toggle.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::Localization {

using Kestrel::Platform::Localization::ILocalizationService;
using Kestrel::Platform::Localization::SystemLanguage;

/// One row of the language list.
class LocalizationItem : public Component {
    Q_OBJECT
    FIELD(SystemLanguage, language, m_Language)
    FIELD(Ref<Toggle>, toggle, m_Toggle)
    /// Shown while the row is selected.
    OPTIONAL_FIELD(std::vector<SceneObject>, additionalToggleViews, m_AdditionalToggleViews)

public:
    /// The row was tapped, selected before or not.
    Event<SystemLanguage> OnActivated;

    SystemLanguage Language() const { return m_Language; }
    /// A row whose language is not offered is hidden.
    void Init(bool isOffered);
    void SetSelected(bool isSelected);
};

/// The popup in which the player chooses the language.
class LocalizationsListView : public Component, public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(std::vector<Ref<LocalizationItem>>, localizationItems, m_LocalizationItems)

public:
    void Construct(ILocalizationService& localizationService) { m_LocalizationService = &localizationService; }

    Task<> InitAsync(ParamMap showParams) override;

private:
    void Select(SystemLanguage language);
    void ShowSelection();

    ILocalizationService* m_LocalizationService = nullptr;
};

} // namespace Features::Localization
