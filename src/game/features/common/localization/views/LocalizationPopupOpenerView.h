#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::Localization {

/// Behind the language button of the settings popup.
class LocalizationPopupOpenerView : public Component {
    Q_OBJECT

public:
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popupManager) { m_PopupManager = &popupManager; }

    Q_INVOKABLE void OpenPopup();

private:
    Kestrel::Platform::PopupManager::IPopupManager* m_PopupManager = nullptr;
};

} // namespace Features::Localization
