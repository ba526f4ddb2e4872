#include "game/features/board/parallaxeffect/views/ParallaxEffectView.h"

#include "engine/device/GravitySensor.h"
#include "engine/scene/Screen.h"

namespace Features::ParallaxEffect {

REGISTER_QML_TYPE(ParallaxEffectItem)
REGISTER_QML_TYPE(ParallaxEffectView)

namespace {

bool IsZero(const QPointF& vector)
{
    return QPointF::dotProduct(vector, vector) < 1e-10;
}

double Limited(double value, double limit)
{
    return std::clamp(value, -std::abs(limit), std::abs(limit));
}

} // namespace

void ParallaxEffectView::OnEnable()
{
    m_ParallaxEffectItems = Object().GetAllInChildren<ParallaxEffectItem>();
    m_Offset.reset();
}

void ParallaxEffectView::OnUpdate()
{
    const GravitySensor::Reading reading = GravitySensor::Current().Gravity();
    const QPointF gravity = QPointF(reading.X, reading.Y) * (m_Reversed ? -1 : 1);
    if (IsZero(m_StartPosition) && !IsZero(gravity))
        m_StartPosition = gravity;

    // The sensor's y points up, the canvas's down.
    const QPointF delta = m_DeltaMult * (m_StartPosition - (gravity + WorldPosition()));
    const QPointF offset(Limited(delta.x(), m_MaxMovement.x()), -Limited(delta.y(), m_MaxMovement.y()));
    // The items stay where they are while neither the device nor the view moves.
    if (std::exchange(m_Offset, offset) == offset)
        return;
    for (const auto& item : m_ParallaxEffectItems) {
        if (item && item->Depth() != 0)
            item->Object().SetPosition(item->StartPosition() + item->Depth() * offset);
    }
}

/// In the sensor's terms: from the middle of the screen, y up, with the top edge at 1.
QPointF ParallaxEffectView::WorldPosition() const
{
    const QPointF middle(Screen::Current().Width() / 2, Screen::Current().Height() / 2);
    const QPointF fromMiddle = (Object().WorldPosition() - middle) / middle.y();
    return {fromMiddle.x(), -fromMiddle.y()};
}

} // namespace Features::ParallaxEffect
