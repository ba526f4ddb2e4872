#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::PaperCutApplicationCollection {

/// Joins the collection to its screen: the way there and back, the preloaded pictures and the reward popup.
class IPaperCutApplicationCollectionSystem {
public:
    virtual ~IPaperCutApplicationCollectionSystem() = default;

    /// Lowered while a bought step is being shown, so that the buy buttons ignore taps.
    virtual bool IsApplicationUpgradeButtonsAvailable() const = 0;
    virtual void SetApplicationUpgradeButtonsAvailable(bool available) = 0;

    virtual void Init() = 0;
    /// Leaves the lobby for the picture collection.
    virtual void OpenApplicationsScene() = 0;
    virtual void OpenLobbyScene() = 0;
    /// The rewards of the last completed picture; none when no picture was completed since the start.
    virtual Kestrel::Platform::PopupManager::PopupPtr ShowWinPopup() = 0;
    virtual bool IsAppliqueResourcesPreloaded(const std::string& resourcesPath) const = 0;
};

} // namespace Features::PaperCutApplicationCollection
