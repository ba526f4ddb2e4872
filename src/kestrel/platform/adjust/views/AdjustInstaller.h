#pragma once

#include "hosted/attribution/views/AttributionSdkComponent.h"
#include "kestrel/platform/adjust/AdjustInstallerEvents.h"
#include "kestrel/platform/adjust/AdjustInstallerSettings.h"

namespace Kestrel::Platform::Adjust {

/// Starts the attribution SDK by hand, once a process, and hands its callbacks on to the game. It lives in the first
/// scene and outlives every scene; a second one removes itself.
class AdjustInstaller : public Component, public IAdjustInstaller {
    Q_OBJECT
    FIELD(Ref<Hosted::Attribution::AttributionSdkComponent>, sdkComponent, m_SdkComponent)

public:
    void Construct(Lazy<Hosted::Attribution::IAttributionSdk> sdk) { m_Sdk = sdk; }

    void Prepare() override;
    void Initialize() override;
    bool IsDevBuild() const { return false; }
    static const std::string& GetAppTokenFromSettings(const AdjustInstallerSettings& settings, bool devBuild)
    {
        return devBuild ? settings.AndroidDebugAppToken : settings.AndroidReleaseAppToken;
    }

    void OnDeferredDeepLinkOpened(const std::string& deepLink);
    void OnAttributionChanged(const std::optional<Hosted::Attribution::AttributionRecord>& attribution);
    void OnSessionSuccess();
    void OnSessionFailed(const std::optional<Hosted::Attribution::SessionFailure>& failure);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// On the main thread, at the start of the next frame, unless the installer is gone by then.
    void OnMainThread(std::function<void(AdjustInstaller&)> call);

    Lazy<Hosted::Attribution::IAttributionSdk> m_Sdk;
    Logger m_Logger = LoggerCreator::ForChannel("AdjustInstaller");
    std::shared_ptr<AdjustInstaller*> m_Alive = std::make_shared<AdjustInstaller*>(this);
    bool m_IsPrepared = false;
    bool m_IsInitialized = false;
};

} // namespace Kestrel::Platform::Adjust
