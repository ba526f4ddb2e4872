/*
 * Adds a shift and a stretch to an item's transform list, with the stretch taken about the item's
 * own transform origin.
 */
#include "engine/scene/tweens/Pose.h"

#include <QMatrix4x4>

namespace Engine {

Pose& Pose::Of(QQuickItem& item)
{
    auto* pose = item.findChild<Pose*>(QString(), Qt::FindDirectChildrenOnly);
    // The item becomes the parent, so later calls find this same Pose, and it dies with the item.
    return pose ? *pose : *new Pose(item);
}

Pose::Pose(QQuickItem& item) : QQuickTransform(&item), m_Item(item)
{
    appendToItem(&item);
    connect(this, &Pose::changed, this, &Pose::update);
}

void Pose::SetShift(const QPointF& shift)
{
    m_ShiftX = shift.x();
    m_ShiftY = shift.y();
    emit changed();
}

void Pose::SetStretch(double x, double y)
{
    m_ScaleX = x;
    m_ScaleY = y;
    emit changed();
}

void Pose::applyTo(QMatrix4x4* matrix) const
{
    const QPointF origin = m_Item.transformOriginPoint();
    // A point is scaled about the origin first and shifted last, so the stretch does not change
    // the shift.
    matrix->translate(QVector3D(origin + QPointF(m_ShiftX, m_ShiftY)));
    matrix->scale(static_cast<float>(m_ScaleX), static_cast<float>(m_ScaleY));
    matrix->translate(QVector3D(-origin));
}

} // namespace Engine
