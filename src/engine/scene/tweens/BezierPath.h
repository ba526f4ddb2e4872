#pragma once

#include "engine/scene/Component.h"

#include <QPointF>

namespace Engine {

/// A curve through the centres of some objects, its anchors.
///
///     BezierPath { bend: -0.3 }                                        // code places the two ends
///     BezierPath { points: [start, end]; handles: [Qt.point(0, -300), Qt.point(200, 0)] }
///     BezierPath { id: path; follower: coin }                          // a clip animates `progress`
class BezierPath : public Component {
    Q_OBJECT
    /// Without them the path makes two blank ones.
    OPTIONAL_FIELD(std::vector<SceneObject>, points, m_Anchors)
    /// Two for each stretch: where it heads from its first anchor, and where it comes to its second from.
    OPTIONAL_FIELD(std::vector<QPointF>, handles, m_Handles)
    /// How far a stretch without handles bulges to the left of its direction, as a share of its length.
    OPTIONAL_FIELD(float, bend, m_Bend, 0.2f)
    /// Is put on the path whenever `progress` is set.
    OPTIONAL_FIELD(SceneObject, follower, m_Follower)
    Q_PROPERTY(double progress READ Progress WRITE SetProgress)

public:
    const std::vector<SceneObject>& Anchors() const { return m_Anchors; }
    // Move the first and the last anchor to a point on the canvas.
    void SetStart(const QPointF& position);
    void SetEnd(const QPointF& position);

    /// The point on the canvas for a progress from 0 to 1. Every stretch takes an equal share.
    QPointF PointAt(double progress) const;

    double Progress() const { return m_Progress; }
    void SetProgress(double progress);

private:
    void OnCreate() override;

    double m_Progress = 0;
};

} // namespace Engine
