#pragma once

#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::Lobby {

/// Tells whether a popup that covers the whole window with opaque pixels, as the shop does (the kit's `PopupBase` with
/// a `still`), is open over the screen: from the end of its way in to the start of its way out, nothing under it can be
/// seen.
///
///     CoveringPopupWatch { id: cover }   Item { visible: !cover.covered }
class CoveringPopupWatch : public Component {
    Q_OBJECT
    Q_PROPERTY(bool covered READ IsCovered NOTIFY coveredChanged)

public:
    using IPopup = Kestrel::Platform::PopupManager::IPopup;
    using IPopupManager = Kestrel::Platform::PopupManager::IPopupManager;

    void Construct(IPopupManager& popups);

    bool IsCovered() const { return !m_Covering.empty(); }

signals:
    void coveredChanged();

private:
    void OnCreate() override;
    void OnPopupStateChanged(const IPopup& popup);

    IPopupManager* m_Popups = nullptr;
    std::vector<const IPopup*> m_Covering;
};

} // namespace Features::Lobby
