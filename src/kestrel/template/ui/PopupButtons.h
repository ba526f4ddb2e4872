/*
 * Buttons that open and close popups through the popup manager. A click reaches `OnButtonClick`
 * from the base class, which forwards to a public method that other code can call as well. The
 * parent popup is asked for at each opening through a virtual method, so a subclass can choose it
 * at that moment.
 */
#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/ui/ButtonAction.h"

namespace Kestrel::Template::UI {

/// `IconButton { ShowPopupButton { popupName: "Settings/Popup"; showParams: ({PopupLayer: "Game"}) } }`
class ShowPopupButton : public ButtonAction {
    Q_OBJECT
    FIELD(std::string, popupName, m_PopupName)
    OPTIONAL_FIELD(Platform::PopupManager::ShowParams, showParams, m_ShowParams)
    OPTIONAL_FIELD(std::string, parentPopupName, m_ParentPopupName)

public:
    // Must run before the first click, since `ShowPopup` uses the pointer without a check.
    void Construct(Platform::PopupManager::IPopupManager& popupManager) { m_PopupManager = &popupManager; }

    void ShowPopup();

private:
    void OnButtonClick() override { ShowPopup(); }
    /// Empty for none.
    virtual std::string FindParentPopup() const { return m_ParentPopupName; }

    Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
};

/// Closes the popup that holds the button, if any.
class ClosePopupButton : public ButtonAction {
    Q_OBJECT

public:
    void Construct(Platform::PopupManager::IPopupManager& popupManager) { m_PopupManager = &popupManager; }

    void OnClosePopupButtonClick();

private:
    void OnButtonClick() override { OnClosePopupButtonClick(); }

    Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
};

} // namespace Kestrel::Template::UI
