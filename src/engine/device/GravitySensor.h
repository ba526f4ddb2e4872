#pragma once

namespace Engine {

/// Stands in for a phone's gravity sensor. In a real window the mouse pointer does the tilting.
class GravitySensor {
public:
    /// In g, along the device's axes: x to the right, y up the screen, z out of it.
    struct Reading {
        float X = 0;
        float Y = 0;
        float Z = 0;

        bool operator==(const Reading&) const = default;
    };

    static GravitySensor& Current();

    bool IsPresent() const { return m_IsPresent; }
    void SetPresent(bool isPresent) { m_IsPresent = isPresent; }

    bool IsEnabled() const { return m_IsEnabled; }
    void Enable() { m_IsEnabled = true; }

    /// All zero until the sensor is enabled.
    Reading Gravity() const;

    /// Leans the device from the way it is usually held; each from -1 to 1.
    void SetTilt(float rightwards, float upwards);

private:
    /// The reading of a tilt, worked out as the tilt is set: a screen's monitors read it at every frame.
    static Reading ReadingOf(float rightwards, float upwards);

    bool m_IsPresent = true;
    bool m_IsEnabled = false;
    Reading m_Reading = ReadingOf(0, 0);
};

} // namespace Engine
