/*
 * Subscribes at creation to the zones manager on its own object; whenever that asks for extra
 * points, the popup named in the scene field is shown silently on the game layer.
 */
#include "game/features/collection/papercutapplicationcollectionstaradspopup/views/PaperCutApplicationStarAdsPopupSpawner.h"

namespace Features::PaperCutApplicationCollectionStarAdsPopup {

REGISTER_QML_TYPE(PaperCutApplicationStarAdsPopupSpawner)

using namespace Kestrel::Platform::PopupManager;

void PaperCutApplicationStarAdsPopupSpawner::OnCreate()
{
    const auto manager = Object().Require<PaperCutApplicationCollection::PaperCutApplicationZonesManager>();
    manager->OnReadyToGetExtraPoints.Subscribe(
        this, [this] { m_Popups->ShowPopup(m_PopupName, ShowParams::Silent(PopupLayers::Game)); });
}

} // namespace Features::PaperCutApplicationCollectionStarAdsPopup
