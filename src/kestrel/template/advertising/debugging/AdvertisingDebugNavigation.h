#pragma once

#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/advertising/debugging/AdvertisingServiceDebuggingConstants.h"

namespace Kestrel::Template::Advertising {

inline void OpenTestScreen(Platform::Navigator::INavigator& navigator)
{
    namespace DebugScene = AdvertisingServiceDebuggingConstants::DebugScene;

    // From the test screen itself, its way back would be lost.
    if (const std::string current = navigator.CurrentState()->Name(); current != DebugScene::Name)
        navigator.Navigate(DebugScene::Name, {{DebugScene::ParamPreviousSceneName, current}});
}

} // namespace Kestrel::Template::Advertising
