#pragma once

#include <optional>
#include <string>

namespace Engine {

/// What the device says about itself, for analytics and diagnostics. What the system does not tell is empty, or -1.
struct DeviceFacts {
    std::string Maker; ///< "LENOVO"
    std::string Model; ///< "ThinkPad T14"
    std::string System; ///< the system's name and version: "Debian GNU/Linux 13 (trixie)"
    /// The system language's English name, as in "German"; "Unknown" for a language without one.
    std::string LanguageName = "Unknown";
    /// The local zone's offset from UTC at this moment, in seconds.
    long long ZoneOffsetSeconds = 0;

    static DeviceFacts Current();
    /// Makes `Current` answer these, for tests; nothing goes back to asking the system.
    static void Override(std::optional<DeviceFacts> facts);
};

/// What the device's resources are at this moment.
struct DeviceResources {
    /// -1 where unknown.
    long long ResidentBytes = -1;
    long long AllocatedBytes = -1;
    /// 0 to 1, or -1 without a battery.
    float BatteryLevel = -1;
    /// "Charging", "Discharging", "Full", "NotCharging", or "Unknown".
    std::string BatteryStatus = "Unknown";
    /// Degrees Celsius, or -1.
    float BatteryTemperature = -1;

    static DeviceResources Current();
    /// Makes `Current` answer these, for tests; nothing goes back to asking the system.
    static void Override(std::optional<DeviceResources> resources);
};

/// The English name of an ISO 639 language code: "de" gives "German", anything unknown "Unknown".
std::string LanguageEnglishName(std::string_view code);

} // namespace Engine
