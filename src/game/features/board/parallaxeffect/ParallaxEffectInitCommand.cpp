/*
 * Switches the gravity sensor on if the device has one, then keeps reading it twice a second and
 * drops the readings.
 */
#include "game/features/board/parallaxeffect/ParallaxEffectInitCommand.h"

#include "engine/core/WaitBeat.h"

#include "engine/device/GravitySensor.h"

namespace Features::ParallaxEffect {

void ParallaxEffectInitCommand::BindDependencies()
{
    if (!GravitySensor::Current().IsPresent())
        return;
    GravitySensor::Current().Enable();
    LoggerCreator::ForChannel("ParallaxEffect").Information("GravitySensor: enabled");
    // Not awaited, as the loop runs for as long as the sensor is present.
    KeepSensorAwake();
}

Task<> ParallaxEffectInitCommand::KeepSensorAwake()
{
    while (GravitySensor::Current().IsPresent()) {
        GravitySensor::Current().Gravity();
        co_await Wait::NextMultipleOf(0.5);
    }
}

} // namespace Features::ParallaxEffect
