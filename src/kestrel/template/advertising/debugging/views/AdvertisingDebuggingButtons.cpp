/*
 * Gives the buttons of the ad test tools their click actions. The base class takes its services in
 * Construct() and subscribes to the button in OnCreate(), so a derived class supplies only
 * OnClick(). The saver keeps the state named on entry, and the lobby button navigates back to it.
 */
#include "kestrel/template/advertising/debugging/views/AdvertisingDebuggingButtons.h"

#include "engine/scene/Button.h"
#include "kestrel/template/advertising/debugging/AdvertisingDebugNavigation.h"
#include "kestrel/template/advertising/views/AdvertisingBanner.h"

namespace Kestrel::Template::Advertising {

REGISTER_QML_TYPE(AdvertisingServiceDebuggingPreviousSceneSaver)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingSceneButton)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingToLobbyButton)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingLimitsResetButton)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingSdkButton)
REGISTER_QML_TYPE(AdvertisingServiceDebuggingBannerTestButton)

Task<> AdvertisingServiceDebuggingPreviousSceneSaver::Enter(ParamMap navigateParams)
{
    using AdvertisingServiceDebuggingConstants::DebugScene::ParamPreviousSceneName;
    // Assigned on each entry, so a name from an earlier visit does not linger.
    m_PreviousSceneName = navigateParams.Find<std::string>(ParamPreviousSceneName).value_or("");
    return {};
}

void AdvertisingDebuggingButton::Construct(
    Platform::Navigator::INavigator& navigator, IAdvertisingServiceDebugger& debugger)
{
    m_Navigator = &navigator;
    m_Debugger = &debugger;
}

void AdvertisingDebuggingButton::OnCreate()
{
    // The Button must sit on the same object. The subscription goes through the virtual OnClick(),
    // so the derived class's action runs.
    Object().Require<Button>()->OnClick.Subscribe(this, &AdvertisingDebuggingButton::OnClick);
}

void AdvertisingServiceDebuggingSceneButton::OnClick()
{
    OpenTestScreen(*m_Navigator);
}

void AdvertisingServiceDebuggingBannerTestButton::OnClick()
{
    const auto banner = Object().Require<AdvertisingBanner>();
    EngineLog::Information("Show banner");
    // Both calls fall within one click with no frame between them, so the hide can arrive while
    // the showing is still under way.
    banner->SetVisible(true);
    EngineLog::Information("Hide banner");
    banner->SetVisible(false);
}

} // namespace Kestrel::Template::Advertising
