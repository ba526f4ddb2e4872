/*
 * Keeps the version and the development flag in one shared Build, which the setters overwrite;
 * until then it is version 3.0.0 and no development build.
 */
#include "engine/device/AppInfo.h"

#include "engine/core/Runtime.h"

namespace Engine::AppInfo {
namespace {

struct Build {
    std::string Version = "3.0.0";
    bool IsDevelopment = false;
};

} // namespace

std::string Version()
{
    return Static<Build>().Version;
}

bool IsDevelopment()
{
    return Static<Build>().IsDevelopment;
}

void SetDevelopment(bool isDevelopment)
{
    Static<Build>().IsDevelopment = isDevelopment;
}

void SetVersion(std::string version)
{
    Static<Build>().Version = std::move(version);
}

} // namespace Engine::AppInfo
