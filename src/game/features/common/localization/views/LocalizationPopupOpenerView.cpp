/*
 * Opens the language list silently on the game popup layer and passes the settings popup's key
 * along with the request. Construct has to supply the popup manager before OpenPopup is called.
 */
#include "game/features/common/localization/views/LocalizationPopupOpenerView.h"

#include "game/features/common/localization/LocalizationViewConstants.h"
#include "game/features/shell/settingspopup/SettingsPopupConstants.h"

namespace Features::Localization {

using namespace Kestrel::Platform::PopupManager;

REGISTER_QML_TYPE(LocalizationPopupOpenerView)

void LocalizationPopupOpenerView::OpenPopup()
{
    m_PopupManager->ShowPopup(LocalizationViewConstants::LocalizationListAssetPath,
        ShowParams::Silent(PopupLayers::Game), SettingsPopup::SettingsPopupConstants::SettingsPopupKey);
}

} // namespace Features::Localization
