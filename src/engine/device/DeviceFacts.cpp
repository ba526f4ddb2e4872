/*
 * Gathers what the game can tell about the machine, its memory and its battery from Linux system
 * files and C library calls. Both Current functions first look for an override in a shared
 * OverriddenFacts and otherwise read everything anew. A source that is missing mostly leaves its
 * field empty or at its default instead of failing.
 */
#include "engine/device/DeviceFacts.h"

#include "engine/core/Core.h"
#include "engine/device/Files.h"
#include "engine/device/Locale.h"

#include <array>
#include <ctime>
#include <filesystem>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace Engine {
namespace {

// An override replaces the whole answer, not single fields; setting it to nothing brings back the
// real values.
struct OverriddenFacts {
    std::optional<DeviceFacts> Facts;
    std::optional<DeviceResources> Resources;
};

std::string FirstLine(const std::filesystem::path& file)
{
    const std::string text = Files::Read(file).value_or("");
    // Without a newline, find gives npos and substr takes the whole text.
    return Strings::Trim(text.substr(0, text.find('\n')));
}

std::string SystemName()
{
    for (const auto& line : Strings::Split(Files::Read("/etc/os-release").value_or(""), "\n")) {
        if (line.starts_with("PRETTY_NAME=")) {
            // The prefix PRETTY_NAME= has 12 characters. PRETTY_NAME="My Linux 5" thus leaves the
            // quoted name, and the next step drops the quotes if both are there.
            std::string name = line.substr(12);
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
                name = name.substr(1, name.size() - 2);
            return name;
        }
    }
    // Without such a line, the kernel's name and release stand in.
    utsname system{};
    if (::uname(&system) != 0)
        return {};
    return std::string(system.sysname) + ' ' + system.release;
}

long long LocalOffsetSeconds()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // Seconds east of UTC with summer time included: 7200 for UTC+2, negative to the west.
    return local.tm_gmtoff;
}

std::optional<std::filesystem::path> Battery()
{
    // With the error code given, a missing folder yields no entries instead of an exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", error)) {
        // Mains adapters are listed in the same folder, so the type decides. The first battery
        // found is taken.
        if (FirstLine(entry.path() / "type") == "Battery")
            return entry.path();
    }
    return std::nullopt;
}

} // namespace

DeviceFacts DeviceFacts::Current()
{
    if (const auto& overridden = Static<OverriddenFacts>().Facts)
        return *overridden;
    DeviceFacts facts;
    facts.Maker = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    facts.Model = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    facts.System = SystemName();
    facts.LanguageName = LanguageEnglishName(Locale::Current().Language);
    facts.ZoneOffsetSeconds = LocalOffsetSeconds();
    return facts;
}

void DeviceFacts::Override(std::optional<DeviceFacts> facts)
{
    Static<OverriddenFacts>().Facts = std::move(facts);
}

void DeviceResources::Override(std::optional<DeviceResources> resources)
{
    Static<OverriddenFacts>().Resources = std::move(resources);
}

DeviceResources DeviceResources::Current()
{
    if (const auto& overridden = Static<OverriddenFacts>().Resources)
        return *overridden;
    DeviceResources resources;
    // The second number in statm is the resident size in pages: with 4096-byte pages, 2500 of them
    // are 10,240,000 bytes.
    const auto pages = Strings::Split(FirstLine("/proc/self/statm"), " ");
    if (pages.size() > 1) {
        if (const auto resident = Strings::TryParseLong(pages[1]))
            resources.ResidentBytes = *resident * ::sysconf(_SC_PAGESIZE);
    }
    const struct mallinfo2 heap = ::mallinfo2();
    // Memory in use within the heap, plus the large blocks that malloc maps separately.
    resources.AllocatedBytes = static_cast<long long>(heap.uordblks + heap.hblkhd);

    if (const auto battery = Battery()) {
        // The kernel gives whole percents, so 87 becomes 0.87.
        if (const auto capacity = Strings::TryParseLong(FirstLine(*battery / "capacity")))
            resources.BatteryLevel = static_cast<float>(*capacity) / 100;
        const std::string status = FirstLine(*battery / "status");
        // Just these words are taken over as they are; "Not charging" is respelled below, and any
        // other status leaves the default.
        for (const char* known : {"Charging", "Discharging", "Full"}) {
            if (status == known)
                resources.BatteryStatus = known;
        }
        if (status == "Not charging")
            resources.BatteryStatus = "NotCharging";
        // The kernel counts in tenths of a degree Celsius, so 305 becomes 30.5.
        if (const auto temperature = Strings::TryParseLong(FirstLine(*battery / "temp")))
            resources.BatteryTemperature = static_cast<float>(*temperature) / 10;
    }
    return resources;
}

// Looks the code up without regard to case. The whole code must match, so "EN" gives "English" but
// "en-US" gives "Unknown".
std::string LanguageEnglishName(std::string_view code)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 42> Names{{
        {"af", "Afrikaans"},
        {"ar", "Arabic"},
        {"eu", "Basque"},
        {"be", "Belarusian"},
        {"bg", "Bulgarian"},
        {"ca", "Catalan"},
        {"zh", "Chinese"},
        {"cs", "Czech"},
        {"da", "Danish"},
        {"nl", "Dutch"},
        {"en", "English"},
        {"et", "Estonian"},
        {"fo", "Faroese"},
        {"fi", "Finnish"},
        {"fr", "French"},
        {"de", "German"},
        {"el", "Greek"},
        {"he", "Hebrew"},
        {"hu", "Hungarian"},
        {"is", "Icelandic"},
        {"id", "Indonesian"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"lv", "Latvian"},
        {"lt", "Lithuanian"},
        {"nb", "Norwegian"},
        {"no", "Norwegian"},
        {"pl", "Polish"},
        {"pt", "Portuguese"},
        {"ro", "Romanian"},
        {"ru", "Russian"},
        {"sh", "SerboCroatian"},
        {"sk", "Slovak"},
        {"sl", "Slovenian"},
        {"es", "Spanish"},
        {"sv", "Swedish"},
        {"th", "Thai"},
        {"tr", "Turkish"},
        {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
        {"hi", "Hindi"},
    }};
    const std::string lower = Strings::ToLower(code);
    for (const auto& [iso, name] : Names) {
        if (iso == lower)
            return std::string(name);
    }
    return "Unknown";
}

} // namespace Engine
