/*
 * Turns value lists into tracks on a target's properties and writes the pose for a given time.
 * Prepare has to run before Show: it builds a track for each property that has values and returns
 * the length, delay included. Show turns the time into progress from 0 to 1, and ValueAt picks two
 * neighbouring keys and eases between them. Once the end is written the tracks are dropped, so
 * further calls change nothing until the next Prepare.
 */
#include "engine/scene/animation/Keyframes.h"

#include "engine/scene/Registration.h"
#include "engine/scene/tweens/Ease.h"
#include "engine/scene/tweens/Pose.h"

#include <QColor>
#include <QJSValue>
#include <QQmlInfo>

namespace Engine {

REGISTER_QML_TYPE(Keyframes)

namespace {

// A script value is unwrapped first, and a single value becomes a list of one.
QVariantList ListOf(QVariant values)
{
    if (values.metaType() == QMetaType::fromType<QJSValue>())
        values = values.value<QJSValue>().toVariant();
    return values.typeId() == QMetaType::QVariantList ? values.toList() : QVariantList{values};
}

QColor Mix(const QColor& from, const QColor& to, double progress)
{
    const auto mix = [&](float first, float second) {
        // Easing such as OutBack runs past 1, which would push a channel out of its range.
        return std::clamp(std::lerp(first, second, static_cast<float>(progress)), 0.0f, 1.0f);
    };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
        mix(from.alphaF(), to.alphaF()));
}

} // namespace

double Keyframes::Prepare(QObject* defaultTarget, double defaultDuration)
{
    m_Tracks.clear();
    m_KeyTimes.assign(m_Times.begin(), m_Times.end());
    m_IsPosed = false;
    m_HasStarted = false;

    if (QObject* target = m_Target.value_or(defaultTarget)) {
        AddTrack(target, "x", m_X);
        AddTrack(target, "y", m_Y);
        AddTrack(target, "scale", m_Scale);
        AddTrack(target, "opacity", m_Opacity);
        AddTrack(target, "rotation", m_Rotation);
        AddTrack(target, m_Property.toUtf8().constData(), m_Values);
        for (const auto& [name, values] :
            {std::pair{"shiftX", &m_ShiftX}, {"shiftY", &m_ShiftY}, {"scaleX", &m_ScaleX}, {"scaleY", &m_ScaleY}}) {
            // For an item these four go to its Pose; any other target must have properties of
            // these names itself.
            auto* item = qobject_cast<QQuickItem*>(target);
            if (values->isValid())
                AddTrack(item ? &Pose::Of(*item) : target, name, *values);
        }
    }

    const bool hasDuration = m_Duration >= 0 && std::isfinite(m_Duration);
    // With no tracks and no duration of its own it adds only its delay, so it does not hold a clip
    // open for the default time.
    m_PlayDuration = hasDuration ? m_Duration : (m_Tracks.empty() ? 0 : defaultDuration);
    return m_Delay + m_PlayDuration;
}

void Keyframes::AddTrack(QObject* object, const char* name, const QVariant& values)
{
    if (!values.isValid())
        return;
    const QMetaObject& type = *object->metaObject();
    Track track{object, type.property(type.indexOfProperty(name)), ListOf(values)};
    if (!track.Property.isWritable() || track.Values.empty()) {
        qmlWarning(this) << "Can't animate \"" << name << "\"";
        return;
    }

    const QMetaType propertyType = track.Property.metaType();
    // Whole numbers are mixed as doubles too, since ValueAt blends only doubles and colors.
    const bool isNumber = propertyType.id() == QMetaType::Int || propertyType.id() == QMetaType::Float;
    track.StartsFromCurrent = track.Values.size() == 1;
    // A single value is an end without a start: 1.2 is kept as [1.2, 1.2], and Show replaces the
    // first with the current value when the delay is over.
    if (track.StartsFromCurrent)
        track.Values.prepend(track.Values.front());
    for (QVariant& value : track.Values)
        value.convert(isNumber ? QMetaType::fromType<double>() : propertyType);
    m_Tracks.push_back(std::move(track));
}

void Keyframes::Show(double time)
{
    // While it waits out its delay, an object holds its first value. That is written once, so that earlier keyframes
    // of the same property can run meanwhile.
    const bool isWaiting = time < m_Delay;
    if (isWaiting && std::exchange(m_IsPosed, true))
        return;
    const bool isStarting = !isWaiting && !std::exchange(m_HasStarted, true);
    // With a delay of 100 and a duration of 200, time 200 gives 0.5. A duration of 0 goes straight
    // to the end.
    const double progress = isWaiting ? 0 : m_PlayDuration > 0 ? std::min((time - m_Delay) / m_PlayDuration, 1.0) : 1;

    for (Track& track : m_Tracks) {
        if (!track.Object || (isWaiting && track.StartsFromCurrent))
            continue;
        if (isStarting && track.StartsFromCurrent) {
            QVariant current = track.Property.read(track.Object);
            current.convert(track.Values.back().metaType());
            track.Values.front() = current;
        }
        track.Property.write(track.Object, ValueAt(track.Values, progress));
    }
    if (progress >= 1)
        m_Tracks.clear();
}

QVariant Keyframes::ValueAt(const QVariantList& values, double progress) const
{
    const auto [key, time] = KeySpan::At(progress, static_cast<std::size_t>(values.size()), m_KeyTimes);
    const QVariant& from = values[static_cast<qsizetype>(key)];
    // Relies on at least two values, which AddTrack ensures.
    const QVariant& to = values[static_cast<qsizetype>(key) + 1];
    if (time >= 1)
        return to;

    const double eased =
        m_Easing ? m_Easing->valueForProgress(time) : Evaluate(values.size() > 2 ? Ease::InOutSine : DefaultEase, time);
    if (to.typeId() == QMetaType::Double)
        return std::lerp(from.toDouble(), to.toDouble(), eased);
    if (to.typeId() == QMetaType::QColor)
        return Mix(from.value<QColor>(), to.value<QColor>(), eased);
    // Other types can't be blended, so they hold the earlier value until the span is over.
    return from;
}

} // namespace Engine
