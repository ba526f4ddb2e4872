/*
 * Turns a lean of the device into the gravity vector its sensor would report: SetTilt works the
 * vector out and stores it, and Gravity hands it out while the sensor is present and enabled.
 */
#include "engine/device/GravitySensor.h"

#include "engine/core/Runtime.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

GravitySensor& GravitySensor::Current()
{
    return Static<GravitySensor>();
}

GravitySensor::Reading GravitySensor::Gravity() const
{
    if (!m_IsPresent || !m_IsEnabled)
        return {};
    return m_Reading;
}

void GravitySensor::SetTilt(float rightwards, float upwards)
{
    m_Reading = ReadingOf(std::clamp(rightwards, -1.0f, 1.0f), std::clamp(upwards, -1.0f, 1.0f));
}

GravitySensor::Reading GravitySensor::ReadingOf(float rightwards, float upwards)
{
    constexpr float restingPitch = std::numbers::pi_v<float> / 4;
    constexpr float fullTilt = std::numbers::pi_v<float> / 6;
    const float roll = rightwards * fullTilt;
    const float pitch = restingPitch - upwards * fullTilt;
    // The length stays 1. Tilt (0, 0) gives about (0, -0.71, -0.71); (0, 1) lowers the pitch to 15
    // degrees, about (0, -0.26, -0.97).
    return {std::sin(roll), -std::cos(roll) * std::sin(pitch), -std::cos(roll) * std::cos(pitch)};
}

} // namespace Engine
