/*
 * Puts a popup request on screen as a title, a message and buttons, and hands the chosen button's
 * index to a stored callback.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/nativepopup/INativePopupSystem.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"

namespace Kestrel::Platform::NativePopup {

/// The game's own dialog.
class NativePopupEngineView : public PopupManager::PopupComponent, public PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<TextLabel>, titleLabel, m_Title)
    FIELD(Ref<TextLabel>, messageLabel, m_Message)
    FIELD(std::vector<Ref<Button>>, buttons, m_Buttons)
    FIELD(std::vector<Ref<TextLabel>>, buttonLabels, m_ButtonLabels)
    /// Above 0, the height that the template gives its panel.
    Q_PROPERTY(float panelHeight MEMBER m_PanelHeight NOTIFY panelHeightChanged)

public:
    Task<> InitAsync(ParamMap showParams) override;

signals:
    // The setter that moc generates emits this when a write to the property changes the value;
    // assigning m_PanelHeight directly in C++ doesn't.
    void panelHeightChanged();

private:
    void ShowMessage(const NativePopupParams& request);
    void Answer(int buttonIndex);

    float m_PanelHeight = 0;
    std::function<void(int)> m_ButtonClickedAction;
};

} // namespace Kestrel::Platform::NativePopup
