#pragma once

#include "engine/scene/SceneObject.h"

#include <QRectF>
#include <optional>

namespace Testing {

/// Everything on the screen that takes presses, at one moment. Far cheaper than a hit test for each.
class Controls {
public:
    enum class Kind { Button, Tile, Blocker };

    struct Control {
        Engine::SceneObject Object;
        Kind Is = Kind::Button;
        QRectF Area;
    };

    Controls();

    /// Those whose centre is on the canvas and under no other.
    std::vector<Control> Reachable(Kind kind) const;
    /// The highest drawn of those that take a press at `place`, as a tap there finds it.
    std::optional<Control> At(QPointF place) const;
    /// Differs when a control has come or gone.
    std::size_t Fingerprint() const;
    /// What a tap can reach, and what covers the most of the canvas: for a report of a standstill.
    std::string Describe() const;

private:
    void Collect(QQuickItem& item);

    /// From the lowest drawn to the highest.
    std::vector<Control> m_All;
};

} // namespace Testing
