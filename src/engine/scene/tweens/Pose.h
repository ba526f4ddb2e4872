#pragma once

#include <QQuickItem>

namespace Engine {

/// Shifts and stretches an item without touching its place or scale, so it works under anchors and layouts and
/// adds to a move that is under way.
class Pose : public QQuickTransform {
    Q_OBJECT
    Q_PROPERTY(double shiftX MEMBER m_ShiftX NOTIFY changed)
    Q_PROPERTY(double shiftY MEMBER m_ShiftY NOTIFY changed)
    Q_PROPERTY(double scaleX MEMBER m_ScaleX NOTIFY changed)
    Q_PROPERTY(double scaleY MEMBER m_ScaleY NOTIFY changed)

public:
    /// Made at first use.
    static Pose& Of(QQuickItem& item);

    void SetShift(const QPointF& shift);
    void SetStretch(double x, double y);
    void applyTo(QMatrix4x4* matrix) const override;

signals:
    void changed();

private:
    explicit Pose(QQuickItem& item);

    QQuickItem& m_Item;
    double m_ShiftX = 0;
    double m_ShiftY = 0;
    double m_ScaleX = 1;
    double m_ScaleY = 1;
};

} // namespace Engine
