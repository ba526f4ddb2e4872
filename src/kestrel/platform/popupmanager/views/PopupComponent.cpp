#include "kestrel/platform/popupmanager/views/PopupComponent.h"

#include "engine/core/Container.h"

namespace Kestrel::Platform::PopupManager {

REGISTER_QML_TYPE(PopupComponent)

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
