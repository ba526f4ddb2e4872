/*
 * Keeps one installer per run and brings the SDK up in two steps. Prepare configures the SDK's
 * component from the settings asset and activates it with manual start, and Initialize then starts
 * the SDK with callbacks that lead back to this object. Attribution and session results are posted
 * through OnMainThread before their events are raised. The callbacks and posted calls hold a weak
 * reference to m_Alive, whose pointer OnDestroy clears, so those arriving later do nothing.
 */
#include "kestrel/platform/adjust/views/AdjustInstaller.h"

#include "engine/core/Resources.h"
#include "engine/scene/Registration.h"

namespace Kestrel::Platform::Adjust {
namespace {

using namespace Hosted::Attribution;

// Null before the first OnCreate and after that installer's OnDestroy, so Instance may return
// null.
struct InstallerOfTheRun {
    AdjustInstaller* Installer = nullptr;
};

} // namespace

REGISTER_QML_TYPE(AdjustInstaller)

IAdjustInstaller* IAdjustInstaller::Instance()
{
    return Static<InstallerOfTheRun>().Installer;
}

void AdjustInstaller::OnCreate()
{
    auto& ofTheRun = Static<InstallerOfTheRun>();
    if (ofTheRun.Installer && ofTheRun.Installer != this) {
        // A second installer steps aside, and the first stays the one that Instance returns.
        Object().SetActive(false);
        Object().Destroy();
        return;
    }
    ofTheRun.Installer = this;
    Object().KeepAcrossScenes();
    if (!Resources::Load<AdjustInstallerSettings>(AdjustInstallerSettings::AssetKey))
        throw Exception("AdjustInstallerSettings.Instance is null");
}

void AdjustInstaller::OnDestroy()
{
    *m_Alive = nullptr;
    // A duplicate that is destroyed must not clear the entry, which belongs to the first
    // installer.
    if (auto& ofTheRun = Static<InstallerOfTheRun>(); ofTheRun.Installer == this)
        ofTheRun.Installer = nullptr;
}

void AdjustInstaller::Prepare()
{
    if (m_IsPrepared)
        return;
    m_Logger.Information("Prepare method is called");
    const auto settings = Resources::Load<AdjustInstallerSettings>(AdjustInstallerSettings::AssetKey);
    if (!settings)
        throw Exception("AdjustInstallerSettings.Instance is null");
    m_SdkComponent->Configure(settings->AndroidReleaseAppToken, settings->ReleaseEnvironment, settings->LogLevel);
    m_Logger.Information(
        "Settings: env = {0}; logLevel = {1}", EnumName(settings->ReleaseEnvironment), EnumName(settings->LogLevel));
    // Set before the object is activated below, as the SDK is to wait for the Start call in
    // Initialize.
    m_SdkComponent->SetStartManually(true);
    m_Logger.Information("The SDK's component is activated");
    const SceneObject sdkObject = m_SdkComponent->Object();
    sdkObject.KeepAcrossScenes();
    sdkObject.SetActive(true);
    // Set last, so a Prepare that threw over missing settings can be called again.
    m_IsPrepared = true;
}

void AdjustInstaller::Initialize()
{
    if (!m_IsPrepared)
        throw InvalidOperationException("Method Prepare must be called before calling Initialize");
    if (m_IsInitialized)
        return;
    m_Logger.Information("Initialize method is called");
    // Set before Start, so a second call does nothing even while Start is still running.
    m_IsInitialized = true;
    m_Logger.Information("Sdk will be started manually now");
    const std::weak_ptr<AdjustInstaller*> alive = m_Alive;
    // Wraps a handler so that it is skipped once the installer is gone. The lock fails when
    // m_Alive itself has been freed, and the inner pointer is null after OnDestroy; both are
    // checked because the object can outlast its OnDestroy.
    const auto with = [alive](auto call) {
        return [alive, call](const auto&... args) {
            if (const auto installer = alive.lock(); installer && *installer)
                call(**installer, args...);
        };
    };
    SdkCallbacks callbacks{.DeferredDeepLink = with([](AdjustInstaller& installer, const std::string& link) {
                               installer.OnDeferredDeepLinkOpened(link);
                           }),
        .AttributionChanged = with([](AdjustInstaller& installer, const std::optional<AttributionRecord>& record) {
            installer.OnAttributionChanged(record);
        }),
        .SessionSuccess = with([](AdjustInstaller& installer) { installer.OnSessionSuccess(); }),
        .SessionFailed = with([](AdjustInstaller& installer, const std::optional<SessionFailure>& failure) {
            installer.OnSessionFailed(failure);
        })};
    m_Sdk->Start(m_SdkComponent->Config(), std::move(callbacks));
    m_Logger.Information("Sdk is started");
}

void AdjustInstaller::OnMainThread(std::function<void(AdjustInstaller&)> call)
{
    // Looked up again when the posted call runs, as the installer may have been destroyed in
    // between.
    const std::weak_ptr<AdjustInstaller*> alive = m_Alive;
    Runtime::Post([alive, call = std::move(call)] {
        if (const auto installer = alive.lock(); installer && *installer)
            call(**installer);
    });
}

void AdjustInstaller::OnDeferredDeepLinkOpened(const std::string& deepLink)
{
    DeferredDeepLinkOpened.Raise(deepLink);
    // An empty link is handed on, but not to later subscribers.
    if (deepLink.empty())
        DeferredDeepLinkOpened.Forget();
}

void AdjustInstaller::OnAttributionChanged(const std::optional<AttributionRecord>& attribution)
{
    // Holds its own copy of the two texts, because the record passed by reference may be gone by
    // the time the posted call runs.
    std::optional<AdjustCampaignAttributionData> data;
    if (attribution)
        data = AdjustCampaignAttributionData{.Network = attribution->Network, .Campaign = attribution->Campaign};
    OnMainThread([data](AdjustInstaller& installer) {
        installer.AttributionChanged.Raise(data);
        // None is handed on, but not to later subscribers.
        if (!data)
            installer.AttributionChanged.Forget();
    });
}

void AdjustInstaller::OnSessionSuccess()
{
    OnMainThread([](AdjustInstaller& installer) { installer.AdjustSessionTrackedStatus.Raise(true, false); });
}

void AdjustInstaller::OnSessionFailed(const std::optional<SessionFailure>& failure)
{
    // Worked out before posting, for the same reason. No failure record counts as no retry.
    const bool willRetry = failure && failure->WillRetry;
    OnMainThread(
        [willRetry](AdjustInstaller& installer) { installer.AdjustSessionTrackedStatus.Raise(false, willRetry); });
}

} // namespace Kestrel::Platform::Adjust
