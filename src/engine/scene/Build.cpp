/*
 * Answers the templates' `Build.isDevelopment` with what `AppInfo` says.
 */
#include "engine/scene/Build.h"

#include "engine/device/AppInfo.h"
#include "engine/scene/Registration.h"

namespace Engine {

REGISTER_QML_SINGLETON(Build)

bool Build::IsDevelopment()
{
    return AppInfo::IsDevelopment();
}

} // namespace Engine
