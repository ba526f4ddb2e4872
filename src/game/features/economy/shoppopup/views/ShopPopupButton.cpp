/*
 * Opens the shop when the button on the same object is clicked.
 */
#include "game/features/economy/shoppopup/views/ShopPopupButton.h"

#include "engine/scene/Button.h"

namespace Features::ShopPopup {

REGISTER_QML_TYPE(ShopPopupButton)

void ShopPopupButton::OnStart()
{
    // The place and the parent popup are read at each click, not at start.
    Object().Require<Button>()->OnClick.Subscribe(this, [this] { m_Shop->ShowPopup(m_GamePlace, m_ParentPopupName); });
}

} // namespace Features::ShopPopup
