#pragma once

#include "game/features/collection/papercutapplicationcollection/views/PaperCutApplicationScreenViews.h"

namespace Features::PaperCutApplicationCollectionStarAdsPopup {

/// Opens the star offer when the picture it stands on asks for it.
class PaperCutApplicationStarAdsPopupSpawner : public Component {
    Q_OBJECT
    FIELD(std::string, popupName, m_PopupName)

public:
    void Construct(Kestrel::Platform::PopupManager::IPopupManager& popups) { m_Popups = &popups; }

private:
    void OnCreate() override;

    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
};

} // namespace Features::PaperCutApplicationCollectionStarAdsPopup
