/*
 * Follows popup state changes and keeps a list of the shown popups that cover the screen.
 */
#include "game/features/shell/lobby/views/CoveringPopupWatch.h"

#include <QQuickItem>

namespace Features::Lobby {

REGISTER_QML_TYPE(CoveringPopupWatch)

using Kestrel::Platform::PopupManager::PopupState;

void CoveringPopupWatch::Construct(IPopupManager& popups)
{
    m_Popups = &popups;
}

void CoveringPopupWatch::OnCreate()
{
    m_Popups->OnPopupStateChanged.Subscribe(this, &CoveringPopupWatch::OnPopupStateChanged);
}

void CoveringPopupWatch::OnPopupStateChanged(const IPopup& popup)
{
    const bool wasCovered = IsCovered();
    // Removed first in every case, so a popup is listed at most once and drops out in any state
    // but `ViewShown`.
    std::erase(m_Covering, &popup);
    if (popup.CurrentState() == PopupState::ViewShown) {
        const QQuickItem* root = popup.PopupSceneObject().Item();
        if (root && root->property("still").value<QQuickItem*>())
            m_Covering.push_back(&popup);
    }
    // With two covering popups open, closing one changes nothing and emits nothing.
    if (IsCovered() != wasCovered)
        emit coveredChanged();
}

} // namespace Features::Lobby
