/*
 * Copies the current screen's width and height onto its object, once at creation and again
 * whenever the screen reports a change.
 */
#include "game/ui/UIObjectSizeToCanvasSize.h"

#include "engine/scene/Screen.h"

#include <QSizeF>

namespace Game::Wayfarer::UI {

REGISTER_QML_TYPE(UIObjectSizeToCanvasSize)

void UIObjectSizeToCanvasSize::OnCreate()
{
    Screen::Current().Changed.Subscribe(this, &UIObjectSizeToCanvasSize::Apply);
    Apply();
}

void UIObjectSizeToCanvasSize::Apply()
{
    Object().SetSize({Screen::Current().Width(), Screen::Current().Height()});
}

} // namespace Game::Wayfarer::UI
