#pragma once

#include "engine/scene/Component.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Kestrel::Template::Advertising {

/// Remembers where the test screen was opened from.
class AdvertisingServiceDebuggingPreviousSceneSaver : public Component, public Platform::Navigator::INavigatedView {
    Q_OBJECT

public:
    const std::string& PreviousSceneName() const { return m_PreviousSceneName; }

    Task<> Enter(ParamMap navigateParams) override;
    Task<> Leave() override { return {}; }

private:
    std::string m_PreviousSceneName;
};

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

class AdvertisingServiceDebuggingToLobbyButton : public AdvertisingDebuggingButton {
    Q_OBJECT
    FIELD(Ref<AdvertisingServiceDebuggingPreviousSceneSaver>, sceneSaver, m_SceneSaver)

    void OnClick() override { m_Navigator->Navigate(m_SceneSaver->PreviousSceneName()); }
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
