/*
 * Declares the consent feature in two layers. The adapter hides the SDK's callbacks behind tasks
 * and statuses, and the service drives it through IGoogleUmpAdapter, adding time-outs and debug
 * options. Calls come in this order: debug options, Init, RequestConsent, then the privacy
 * options. A request that fails gives NotRequested, and the error codes tell at which step and
 * why.
 */
#pragma once

#include "engine/core/Core.h"
#include "hosted/consent/IConsentSdk.h"

#include <atomic>

namespace Kestrel::Platform::GoogleUserMessagingPlatform {

/// The settings asset "Configs/GoogleUmp/GoogleUmpSettingsAsset". A time-out that is not above 0 is none.
struct GoogleUmpSettingsAsset {
    static constexpr auto AssetKey = "Configs/GoogleUmp/GoogleUmpSettingsAsset";

    std::string m_IosAppId;
    std::string m_AndroidAppId;
    float m_InitTimeout = -1;
    float m_RequestConsentTimeout = -1;

    RECORD(m_IosAppId, m_AndroidAppId, m_InitTimeout, m_RequestConsentTimeout)

    /// Throws when the asset is missing.
    static GoogleUmpSettingsAsset Load();
};

// What the service is given: the asset's four values, with no tie to the asset itself, so they can
// also be filled in by hand.
struct GoogleUmpSettings {
    std::string IosAppId;
    std::string AndroidAppId;
    float InitTimeout = -1;
    float RequestConsentTimeout = -1;
};

// Tells whether the request went through, not what the player chose. Whether ads may be requested
// is for IsConsentRequestApproved to say.
enum class GoogleUmpConsentResult { Requested = 0, NotRequested = 1 };

namespace GoogleUmpServiceConstants {
// Added to the adapter's code rather than put in its place: 1050 is a time-out and a form turned
// away for it.
inline constexpr int TimeoutErrorCode = 1000;
inline constexpr int TimeoutButIgnoredErrorCode = 2000;
} // namespace GoogleUmpServiceConstants

namespace GoogleUmpAdapterConstants {
// The adapter's own codes, for a load that ended without an error from the SDK and still led to no
// form on screen.
inline constexpr int RequestInterruptedErrorCode = 50;
inline constexpr int FormIsNullErrorCode = 51;
} // namespace GoogleUmpAdapterConstants

/// Everything that talks to the consent SDK.
class IGoogleUmpAdapter {
public:
    virtual ~IGoogleUmpAdapter() = default;

    // Gives whether the update succeeded. The zone has three states: true and false force it, and
    // an empty value forces nothing.
    virtual Task<bool> Init(std::string debugDeviceHash, std::optional<bool> forceEeaZone) = 0;
    virtual Task<GoogleUmpConsentResult> RequestConsent() = 0;
    // False when the form can't be called back any more and its end has to be awaited.
    virtual bool TryInterruptRequestConsent() = 0;
    virtual bool IsConsentRequestApproved() = 0;
    virtual void ResetConsentState() = 0;
    virtual bool NeedPrivacyOptionsButton() = 0;
    virtual Task<> ShowPrivacyOptions() = 0;
    // These codes are 0 until an error is recorded; the two for the request go back to 0 when the
    // next one starts.
    virtual int InitErrorCode() const = 0;
    virtual int RequestConsentLoadErrorCode() const = 0;
    virtual int RequestConsentShowErrorCode() const = 0;
};

/// The SDK's callbacks only write these statuses and codes; the main thread reads them once a frame.
class GoogleUmpAdapter final : public IGoogleUmpAdapter, public Owner {
public:
    // Init starts from None alone, while a consent request may start again from any state but
    // InProgress.
    enum class OperationStatus { None = 0, InProgress = 1, Finished = 2, FinishedWithError = 3 };

    GoogleUmpAdapter(Logger logger, Hosted::Consent::IConsentSdk& sdk) : m_Logger(std::move(logger)), m_Sdk(sdk) {}

    Task<bool> Init(std::string debugDeviceHash, std::optional<bool> forceEeaZone) override;
    Task<GoogleUmpConsentResult> RequestConsent() override;
    bool TryInterruptRequestConsent() override;
    bool IsConsentRequestApproved() override { return m_Sdk.CanRequestAds(); }
    void ResetConsentState() override { m_Sdk.Reset(); }
    bool NeedPrivacyOptionsButton() override;
    Task<> ShowPrivacyOptions() override;
    int InitErrorCode() const override { return m_InitializationErrorCode; }
    int RequestConsentLoadErrorCode() const override { return m_ConsentRequestLoadErrorCode; }
    int RequestConsentShowErrorCode() const override { return m_ConsentRequestShowErrorCode; }

    /// The request's parameters for a hash and a forced geography.
    static Hosted::Consent::ConsentRequestParameters BuildParameters(
        const std::string& debugDeviceHash, std::optional<bool> forceEeaZone);

private:
    void OnFormLoaded(
        std::shared_ptr<Hosted::Consent::IConsentForm> form, const std::optional<Hosted::Consent::ConsentError>& error);
    // To be read after a request has ended, as it takes every status but an error for success.
    GoogleUmpConsentResult Result() const;

    Logger m_Logger;
    Hosted::Consent::IConsentSdk& m_Sdk;
    // Atomic, because a callback may write them on another thread than the one that waits.
    std::atomic<OperationStatus> m_InitializationStatus = OperationStatus::None;
    std::atomic<OperationStatus> m_ConsentRequestStatus = OperationStatus::None;
    std::atomic<OperationStatus> m_PrivacyOptionsStatus = OperationStatus::None;
    // The two stages of one consent request; m_ConsentRequestStatus spans both and is settled
    // after them.
    std::atomic<OperationStatus> m_LoadFormStatus = OperationStatus::None;
    std::atomic<OperationStatus> m_ShowFormStatus = OperationStatus::None;
    // Set while a form loads, read when it arrives, and cleared by the next request.
    std::atomic<bool> m_InterruptConsentRequest = false;
    std::atomic<int> m_InitializationErrorCode = 0;
    std::atomic<int> m_ConsentRequestLoadErrorCode = 0;
    std::atomic<int> m_ConsentRequestShowErrorCode = 0;
    // Callbacks hold it weakly, and its expiry tells a late one that the adapter is gone. The
    // value itself is never read.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// The game's only way to the consent SDK: the update at start-up and the form, each with its time-out.
class IGoogleUmpService {
public:
    virtual ~IGoogleUmpService() = default;

    virtual Task<> Init() = 0;
    virtual Task<GoogleUmpConsentResult> RequestConsent() = 0;
    virtual bool IsConsentRequestApproved() = 0;
    /// Whether the player must be offered the privacy options.
    virtual bool NeedPrivacyOptionsButton() = 0;
    virtual Task<> ShowPrivacyOptions() = 0;
    virtual int InitErrorCode() const = 0;
    virtual int RequestConsentLoadErrorCode() const = 0;
    virtual int RequestConsentShowErrorCode() const = 0;
};

/// Takes effect at the update, so before `Init`.
class IGoogleUmpServiceDebugger {
public:
    virtual ~IGoogleUmpServiceDebugger() = default;

    virtual void ForceGdprZone() = 0;
    virtual void ForceNonGdprZone() = 0;
    virtual void SetDebugDeviceHash(std::string hash) = 0;
    virtual void ResetConsentState() = 0;
};

// Holds the adapter by reference, so the adapter must outlive it. The game and the debug tools
// each get an interface of their own to the same object.
class GoogleUmpService final : public IGoogleUmpService, public IGoogleUmpServiceDebugger, public Owner {
public:
    // After a time-out the status stays at Initializing until the update ends.
    enum class InitializationStatus { None = 0, Initializing = 1, Success = 2, Error = 3 };

    GoogleUmpService(Logger logger, GoogleUmpSettings settings, IGoogleUmpAdapter& adapter)
        : m_Logger(std::move(logger)), m_Settings(std::move(settings)), m_Adapter(adapter)
    {
    }

    Task<> Init() override;
    Task<GoogleUmpConsentResult> RequestConsent() override;
    bool IsConsentRequestApproved() override { return m_Adapter.IsConsentRequestApproved(); }
    bool NeedPrivacyOptionsButton() override { return m_Adapter.NeedPrivacyOptionsButton(); }
    Task<> ShowPrivacyOptions() override { return m_Adapter.ShowPrivacyOptions(); }
    int InitErrorCode() const override;
    int RequestConsentLoadErrorCode() const override;
    int RequestConsentShowErrorCode() const override;

    // Stored until RunInit hands it to the adapter together with the hash; of the two zone calls
    // the last one counts.
    void ForceGdprZone() override { m_ForceGdprZone = true; }
    void ForceNonGdprZone() override { m_ForceGdprZone = false; }
    void SetDebugDeviceHash(std::string hash) override { m_DebugDeviceHash = std::move(hash); }
    // Resets the SDK alone. The statuses kept here and in the adapter stay, so a finished update
    // is not made again.
    void ResetConsentState() override { m_Adapter.ResetConsentState(); }

private:
    Task<> RunInit();
    int RequestAddition() const;

    Logger m_Logger;
    GoogleUmpSettings m_Settings;
    IGoogleUmpAdapter& m_Adapter;
    InitializationStatus m_InitializationStatus = InitializationStatus::None;
    // Stays set when the answer comes late, so InitErrorCode goes on telling of the time-out.
    bool m_InitTimeoutTriggered = false;
    bool m_RequestConsentTimeoutTriggered = false;
    bool m_RequestConsentTimeoutTriggeredButIgnored = false;
    std::string m_DebugDeviceHash;
    // Empty forces no zone, which differs from false, the forced zone outside the EEA.
    std::optional<bool> m_ForceGdprZone;
};

} // namespace Kestrel::Platform::GoogleUserMessagingPlatform
