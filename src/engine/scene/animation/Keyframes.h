#pragma once

#include <QEasingCurve>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>
#include <vector>

namespace Engine {

/// Animates one object inside a Clip. Each property takes the values to pass through, or one value to go to from
/// wherever it is. Times are milliseconds, as everywhere in QML.
///
///     Keyframes { target: star; scale: [0, 1.2, 1]; opacity: 1; delay: 100; duration: 300 }
///     Keyframes { target: glow; property: "color"; values: ["white", "gold"] }
class Keyframes : public QObject {
    Q_OBJECT
    /// By default the clip's, which by default is the animator's object.
    Q_PROPERTY(QObject* target READ Target WRITE SetTarget)
    /// By default the clip's, which by default is 250.
    Q_PROPERTY(double duration MEMBER m_Duration)
    Q_PROPERTY(double delay MEMBER m_Delay)
    /// Between each two values. By default OutQuad for one stretch and InOutSine for more.
    Q_PROPERTY(QEasingCurve easing READ Easing WRITE SetEasing)
    /// When each value is reached, from 0 to 1; by default at even intervals.
    Q_PROPERTY(QList<double> times MEMBER m_Times)

    Q_PROPERTY(QVariant x MEMBER m_X)
    Q_PROPERTY(QVariant y MEMBER m_Y)
    Q_PROPERTY(QVariant scale MEMBER m_Scale)
    Q_PROPERTY(QVariant opacity MEMBER m_Opacity)
    Q_PROPERTY(QVariant rotation MEMBER m_Rotation)
    // These add to the item's place and scale, so they work under anchors and layouts.
    Q_PROPERTY(QVariant shiftX MEMBER m_ShiftX)
    Q_PROPERTY(QVariant shiftY MEMBER m_ShiftY)
    Q_PROPERTY(QVariant scaleX MEMBER m_ScaleX)
    Q_PROPERTY(QVariant scaleY MEMBER m_ScaleY)
    // Any other number, colour or switch. A switch jumps from value to value.
    Q_PROPERTY(QString property MEMBER m_Property)
    Q_PROPERTY(QVariant values MEMBER m_Values)

public:
    QObject* Target() const { return m_Target.value_or(nullptr); }
    void SetTarget(QObject* target) { m_Target = target; }
    QEasingCurve Easing() const { return m_Easing.value_or(QEasingCurve(QEasingCurve::OutQuad)); }
    void SetEasing(const QEasingCurve& easing) { m_Easing = easing; }

private:
    friend class Clip;

    struct Track {
        QPointer<QObject> Object;
        QMetaProperty Property;
        QVariantList Values;
        bool StartsFromCurrent = false;
    };

    /// Readies a new play and gives its length.
    double Prepare(QObject* defaultTarget, double defaultDuration);
    void AddTrack(QObject* object, const char* name, const QVariant& values);
    void Show(double time);
    QVariant ValueAt(const QVariantList& values, double progress) const;

    std::optional<QPointer<QObject>> m_Target;
    double m_Duration = -1;
    double m_Delay = 0;
    std::optional<QEasingCurve> m_Easing;
    QList<double> m_Times;
    QVariant m_X, m_Y, m_Scale, m_Opacity, m_Rotation, m_ShiftX, m_ShiftY, m_ScaleX, m_ScaleY, m_Values;
    QString m_Property;

    std::vector<Track> m_Tracks;
    std::vector<float> m_KeyTimes;
    double m_PlayDuration = 0;
    bool m_IsPosed = false;
    bool m_HasStarted = false;
};

} // namespace Engine
