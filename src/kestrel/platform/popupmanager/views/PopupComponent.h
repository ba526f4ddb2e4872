#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Kestrel::Platform::PopupManager {

/// A base for components that live in a popup and need to name it or close it.
class PopupComponent : public Component {
    Q_OBJECT

public:
    /// The name of the nearest popup around this component; empty outside any.
    std::string PopupName() const;

    Q_INVOKABLE void ClosePopup();
};

} // namespace Kestrel::Platform::PopupManager
