#pragma once

#include "kestrel/template/ui/PopupButtons.h"

namespace Game::UI {

/// Shows a popup as the child of the one that holds the button.
class ShowNestedPopupButton : public Kestrel::Template::UI::ShowPopupButton {
    Q_OBJECT

    std::string FindParentPopup() const override;
};

} // namespace Game::UI
