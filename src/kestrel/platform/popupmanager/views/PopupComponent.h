#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Kestrel::Platform::PopupManager {

/// Whether the popup around the object, or one that it lies in, has begun to close. What the object starts from then
/// on would outlive it: a popup that it asks for comes over whatever screen follows.
bool IsInClosingPopup(const SceneObject& object);

/// A base for components that live in a popup and need to name it or close it.
class PopupComponent : public Component {
    Q_OBJECT

public:
    /// The name of the nearest popup around this component; empty outside any.
    std::string PopupName() const;

    Q_INVOKABLE void ClosePopup();
};

} // namespace Kestrel::Platform::PopupManager
