#pragma once

#include "engine/scene/Component.h"

namespace Game::Wayfarer::UI {

/// Keeps its object as large as the canvas, whatever the size of its parent.
class UIObjectSizeToCanvasSize : public Component {
    Q_OBJECT

    void OnCreate() override;
    void Apply();
};

} // namespace Game::Wayfarer::UI
