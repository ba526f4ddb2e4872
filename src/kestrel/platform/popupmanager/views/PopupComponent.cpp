/*
 * Lets code inside a popup look up the scene tree for the view around it, to learn its name, close
 * it, or tell whether it is closing.
 */
#include "kestrel/platform/popupmanager/views/PopupComponent.h"

#include "engine/core/Container.h"
#include "kestrel/platform/popupmanager/views/PopupView.h"

namespace Kestrel::Platform::PopupManager {

REGISTER_QML_TYPE(PopupComponent)

bool IsInClosingPopup(const SceneObject& object)
{
    for (SceneObject from = object; from;) {
        const auto view = from.GetInParents<PopupView>();
        if (!view)
            return false;
        if (view->IsClosing())
            return true;
        // Goes on above the view just checked, so an open popup nested in a closing one counts
        // too.
        from = view->Object().Parent();
    }
    return false;
}

std::string PopupComponent::PopupName() const
{
    const auto view = Object().GetInParents<IPopupView>();
    return view ? view->Name() : std::string();
}

void PopupComponent::ClosePopup()
{
    Object().GetContainer().Resolve<IPopupManager>().ClosePopup(PopupName());
}

} // namespace Kestrel::Platform::PopupManager
