/*
 * Keeps a chain of anchors joined by cubic stretches and moves a follower along it. Setting the
 * progress runs PointAt, which lets KeySpan::At choose the stretch, then blends its two ends and
 * two handles.
 */
#include "engine/scene/tweens/BezierPath.h"

#include "engine/scene/tweens/Ease.h"

namespace Engine {

REGISTER_QML_TYPE(BezierPath)

void BezierPath::OnCreate()
{
    while (m_Anchors.size() < 2)
        m_Anchors.push_back(SceneObject::Create("anchor", Object()));
}

void BezierPath::SetStart(const QPointF& position)
{
    m_Anchors.at(0).SetWorldPosition(position);
}

void BezierPath::SetEnd(const QPointF& position)
{
    m_Anchors.at(m_Anchors.size() - 1).SetWorldPosition(position);
}

QPointF BezierPath::PointAt(double progress) const
{
    const auto [stretch, t] = KeySpan::At(progress, std::max<std::size_t>(m_Anchors.size(), 2), {});
    const QPointF from = m_Anchors.at(stretch).WorldPosition();
    const QPointF to = m_Anchors.at(stretch + 1).WorldPosition();

    // A stretch needs its full pair: with four handles, a third stretch falls back to the bend.
    const bool hasHandles = m_Handles.size() >= 2 * (stretch + 1);
    const QPointF chord = to - from;
    // A cubic reaches three quarters of the way out to its handles.
    const QPointF aside = QPointF(chord.y(), -chord.x()) * (m_Bend / 0.75);
    // A chord of (300, 0) from the origin with bend 0.2 gives (100, -80) and (200, -80), so the
    // middle lies at (150, -60).
    const QPointF first = from + (hasHandles ? m_Handles[2 * stretch] : aside + chord / 3);
    const QPointF second = to + (hasHandles ? m_Handles[2 * stretch + 1] : aside - chord / 3);

    const double rest = 1 - t;
    return rest * rest * rest * from + 3 * rest * t * (rest * first + t * second) + t * t * t * to;
}

void BezierPath::SetProgress(double progress)
{
    m_Progress = progress;
    // With fewer than two anchors PointAt would throw, so the progress is only stored.
    if (m_Follower.Item() && m_Anchors.size() >= 2)
        m_Follower.SetWorldPosition(PointAt(progress));
}

} // namespace Engine
