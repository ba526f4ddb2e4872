#pragma once

#include "engine/scene/Component.h"

#include <QPointF>
#include <QSizeF>

namespace Features::MahjongGame {

/// Keeps its object's size and position in proportion to another object's size.
class RectSizeAdaptor : public Component {
    Q_OBJECT
    FIELD(SceneObject, source, m_Source)
    // The design: at this size of the source, the object has this position and size.
    FIELD(QSizeF, anchorSourceSize, m_AnchorSourceSize)
    FIELD(QPointF, anchorTargetPosition, m_AnchorTargetAnchoredPosition)
    FIELD(QSizeF, anchorTargetSize, m_AnchorTargetSize)

protected:
    void OnEnable() override { Adapt(); }
    void OnUpdate() override;

private:
    void Adapt();

    QSizeF m_LastSourceSize;
};

/// Keeps its object's centre on another's, wherever the two are in the scene.
class MahjongGameHandAutoPosition : public Component {
    Q_OBJECT
    FIELD(SceneObject, target, m_Target)

protected:
    void OnUpdate() override;
};

} // namespace Features::MahjongGame
