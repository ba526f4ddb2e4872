/*
 * Opens the language list from a view, by asking the popup manager for its prefab on the Game
 * layer with the settings popup named as parent.
 */
#include "game/features/localization/views/LocalizationPopupOpenerView.h"

#include "game/features/localization/LocalizationViewConstants.h"

namespace Features::Localization {

using namespace Kestrel::Platform::PopupManager;

REGISTER_QML_TYPE(LocalizationPopupOpenerView)

void LocalizationPopupOpenerView::OpenPopup()
{
    using namespace LocalizationViewConstants;
    m_PopupManager->ShowPopup(LocalizationListAssetPath, ShowParams::Silent(PopupLayers::Game), ParentPopupName);
}

} // namespace Features::Localization
