#pragma once

#include "engine/scene/Component.h"

#include <QPointF>

#include <optional>

namespace Features::ParallaxEffect {

/// Lets the view above it move its object, which therefore has no anchors.
class ParallaxEffectItem : public Component {
    Q_OBJECT
    /// How far it moves, as a multiple of the view's offset.
    OPTIONAL_FIELD(float, depth, m_Depth, 0)

public:
    float Depth() const { return m_Depth; }
    QPointF StartPosition() const { return m_StartPosition; }

private:
    void OnCreate() override { m_StartPosition = Object().Position(); }

    QPointF m_StartPosition;
};

/// Moves the items on and below its object against the tilt of the device.
class ParallaxEffectView : public Component {
    Q_OBJECT
    /// For an item of depth 1, in canvas units.
    FIELD(QPointF, maxMovement, m_MaxMovement)
    OPTIONAL_FIELD(bool, reversed, m_Reversed, false)
    /// Canvas units for one g.
    OPTIONAL_FIELD(float, deltaMult, m_DeltaMult, 1)

    void OnEnable() override;
    void OnUpdate() override;
    QPointF WorldPosition() const;

    /// How the device was first held.
    QPointF m_StartPosition;
    /// Where the items were last put.
    std::optional<QPointF> m_Offset;
    std::vector<Ref<ParallaxEffectItem>> m_ParallaxEffectItems;
};

} // namespace Features::ParallaxEffect
