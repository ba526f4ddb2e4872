#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Kestrel::Template::Advertising {

/// Gives the button of its object something to do.
class AdvertisingDebuggingButton : public Component {
    Q_OBJECT

public:
    void Construct(Platform::Navigator::INavigator& navigator, IAdvertisingServiceDebugger& debugger);

protected:
    virtual void OnClick() = 0;

    Platform::Navigator::INavigator* m_Navigator = nullptr;
    IAdvertisingServiceDebugger* m_Debugger = nullptr;

private:
    void OnCreate() final;
};

/// Opens the test screen from any other; in a release build it does nothing.
class AdvertisingServiceDebuggingSceneButton : public AdvertisingDebuggingButton {
    Q_OBJECT

    void OnClick() override;
};

class AdvertisingServiceDebuggingLimitsResetButton : public AdvertisingDebuggingButton {
    Q_OBJECT

    void OnClick() override { m_Debugger->ResetAllLimits(); }
};

class AdvertisingServiceDebuggingSdkButton : public AdvertisingDebuggingButton {
    Q_OBJECT

    void OnClick() override { m_Debugger->ShowSdkDebugger(); }
};

/// Shows and at once hides the `AdvertisingBanner` of its object, which must leave no banner behind.
class AdvertisingServiceDebuggingBannerTestButton : public AdvertisingDebuggingButton {
    Q_OBJECT

    void OnClick() override;
};

} // namespace Kestrel::Template::Advertising
