/*
 * Looks for the popup view that encloses the button, from its parent upwards, and gives an empty
 * name without one.
 */
#include "game/ui/ShowNestedPopupButton.h"

namespace Game::UI {

REGISTER_QML_TYPE(ShowNestedPopupButton)

std::string ShowNestedPopupButton::FindParentPopup() const
{
    const SceneObject parent = Object().Parent();
    const auto popup = parent ? parent.GetInParents<Kestrel::Platform::PopupManager::IPopupView>() : nullptr;
    return popup ? popup->Name() : std::string();
}

} // namespace Game::UI
