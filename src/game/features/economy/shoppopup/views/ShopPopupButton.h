#pragma once

#include "engine/scene/Component.h"
#include "game/features/economy/shoppopup/IShopPopupSystem.h"

namespace Features::ShopPopup {

/// Makes the button of its object open the shop.
class ShopPopupButton : public Component {
    Q_OBJECT
    FIELD(std::string, gamePlace, m_GamePlace)
    OPTIONAL_FIELD(std::string, parentPopupName, m_ParentPopupName)

public:
    void Construct(IShopPopupSystem& shop) { m_Shop = &shop; }

private:
    void OnStart() override;

    IShopPopupSystem* m_Shop = nullptr;
};

} // namespace Features::ShopPopup
