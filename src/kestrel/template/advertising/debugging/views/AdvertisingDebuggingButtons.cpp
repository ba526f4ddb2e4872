#include "kestrel/template/advertising/debugging/views/AdvertisingDebuggingButtons.h"

#include "engine/scene/Button.h"
#include "kestrel/template/advertising/debugging/AdvertisingServiceDebuggingConstants.h"
#include "kestrel/template/advertising/views/AdvertisingBanner.h"
#include "kestrel/template/ui/NavigatorButtons.h"

namespace Kestrel::Template::Advertising {

REGISTER_QML_TYPE(AdvertisingServiceDebuggingSceneButton)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingLimitsResetButton)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingSdkButton)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingBannerTestButton)

void AdvertisingDebuggingButton::Construct(
    Platform::Navigator::INavigator& navigator, IAdvertisingServiceDebugger& debugger)
{
    m_Navigator = &navigator;
    m_Debugger = &debugger;
}

void AdvertisingDebuggingButton::OnCreate()
{
    Object().Require<Button>()->OnClick.Subscribe(this, &AdvertisingDebuggingButton::OnClick);
}

void AdvertisingServiceDebuggingSceneButton::OnClick()
{
    UI::OpenTestScreen(*m_Navigator, AdvertisingServiceDebuggingConstants::DebugScene::Name);
}

void AdvertisingServiceDebuggingBannerTestButton::OnClick()
{
    const auto banner = Object().Require<AdvertisingBanner>();
    EngineLog::Information("Show banner");
    banner->SetVisible(true);
    EngineLog::Information("Hide banner");
    banner->SetVisible(false);
}

} // namespace Kestrel::Template::Advertising
