/*
 * Asks for the player's ad consent through the consent SDK in two steps: an update of the consent
 * information, then a form that is loaded and shown if it is still needed. The adapter turns
 * callbacks into tasks: a callback writes a status, and the waiting coroutine watches it until it
 * leaves InProgress. The service on top limits both steps by time-outs and adds its own codes to
 * the adapter's. A request is refused until the update has succeeded, which both layers check.
 */
#include "kestrel/platform/googleusermessagingplatform/GoogleUmpService.h"

#include "engine/core/Resources.h"

namespace Kestrel::Platform::GoogleUserMessagingPlatform {

using namespace Hosted::Consent;
using Status = GoogleUmpAdapter::OperationStatus;

GoogleUmpSettingsAsset GoogleUmpSettingsAsset::Load()
{
    auto asset = Resources::Load<GoogleUmpSettingsAsset>(AssetKey);
    if (!asset)
        throw Exception(
            "Can't find GoogleUmpSettingsAsset object at path = Configs/GoogleUmp/GoogleUmpSettingsAsset.asset");
    return *asset;
}

// The adapter.

ConsentRequestParameters GoogleUmpAdapter::BuildParameters(
    const std::string& debugDeviceHash, std::optional<bool> forceEeaZone)
{
    ConsentRequestParameters parameters;
    // With neither a zone nor a hash no debug settings are sent. A forced zone sets the geography
    // with or without a hash; a hash alone gives default settings, so the device is listed for
    // testing and no geography is forced.
    if (forceEeaZone)
        parameters.DebugSettings = ConsentDebugSettings{
            .Geography = *forceEeaZone ? DebugGeography::Eea : DebugGeography::NotEea, .TestDeviceHashedIds = {}};
    else if (!debugDeviceHash.empty())
        parameters.DebugSettings = ConsentDebugSettings{};
    if (parameters.DebugSettings && !debugDeviceHash.empty())
        parameters.DebugSettings->TestDeviceHashedIds = {debugDeviceHash};
    return parameters;
}

Task<bool> GoogleUmpAdapter::Init(std::string debugDeviceHash, std::optional<bool> forceEeaZone)
{
    // The update is made once per adapter and not repeated after an error. A call while it runs
    // returns false at once instead of waiting.
    if (m_InitializationStatus != Status::None)
        co_return m_InitializationStatus == Status::Finished;
    m_Logger.Information("Initializing");
    const ConsentRequestParameters parameters = BuildParameters(debugDeviceHash, forceEeaZone);
    if (parameters.DebugSettings) {
        const auto& hashes = parameters.DebugSettings->TestDeviceHashedIds;
        m_Logger.Information("Debug settings enabled: location = {0}, hashes = {1}",
            EnumName(parameters.DebugSettings->Geography), hashes.empty() ? "none" : Strings::Join(",", hashes));
    }
    m_InitializationErrorCode = 0;
    // Set before the SDK is called: a callback that answered at once would otherwise have its
    // result overwritten.
    m_InitializationStatus = Status::InProgress;
    // The answer may come after the adapter is gone. The weak pointer has expired by then, and the
    // callback leaves without touching `this`.
    const std::weak_ptr<bool> alive = m_Alive;
    m_Sdk.RequestConsentInfoUpdate(parameters, [this, alive](const std::optional<ConsentError>& error) {
        if (!alive.lock())
            return;
        if (error) {
            m_Logger.Warning(
                "Error while updating consent information: code = {0}, message = {1}", error->Code, error->Message);
            // The code goes before the status, so whoever sees the status change finds the code in
            // place.
            m_InitializationErrorCode = error->Code;
            m_InitializationStatus = Status::FinishedWithError;
        } else {
            m_InitializationStatus = Status::Finished;
        }
    });
    co_await Wait::While([this] { return m_InitializationStatus == Status::InProgress; });
    m_Logger.Information("Initialization finished with status = {0}", EnumName(m_InitializationStatus.load()));
    co_return m_InitializationStatus == Status::Finished;
}

// Anything but an error reads as Requested, so this has a meaning only once a request has ended.
GoogleUmpConsentResult GoogleUmpAdapter::Result() const
{
    return m_ConsentRequestStatus == Status::FinishedWithError ? GoogleUmpConsentResult::NotRequested
                                                               : GoogleUmpConsentResult::Requested;
}

Task<GoogleUmpConsentResult> GoogleUmpAdapter::RequestConsent()
{
    if (m_InitializationStatus != Status::Finished)
        co_return GoogleUmpConsentResult::NotRequested;
    // A second caller joins the running request and shares its result, so two forms are never
    // loaded at once. After the end of a request a new call starts afresh.
    if (m_ConsentRequestStatus == Status::InProgress) {
        co_await Wait::While([this] { return m_ConsentRequestStatus == Status::InProgress; });
        co_return Result();
    }
    m_Logger.Information("Requesting loading of consent form");
    m_ConsentRequestStatus = Status::InProgress;
    m_InterruptConsentRequest = false;
    m_ConsentRequestLoadErrorCode = 0;
    m_ConsentRequestShowErrorCode = 0;
    // InProgress before LoadConsentForm is called, since OnFormLoaded may run inside that call.
    m_LoadFormStatus = Status::InProgress;
    m_ShowFormStatus = Status::None;
    if (m_Sdk.CanRequestAds()) {
        m_Logger.Information("No need to request the consent");
        // Closed by hand, as no callback will come; Result then gives Requested.
        m_ConsentRequestStatus = Status::Finished;
        m_LoadFormStatus = Status::Finished;
        m_ShowFormStatus = Status::Finished;
    } else {
        const std::weak_ptr<bool> alive = m_Alive;
        m_Sdk.LoadConsentForm(
            [this, alive](std::shared_ptr<IConsentForm> form, const std::optional<ConsentError>& error) {
                if (alive.lock())
                    OnFormLoaded(std::move(form), error);
            });
        co_await Wait::While([this] { return m_LoadFormStatus == Status::InProgress; });
        if (m_LoadFormStatus != Status::Finished) {
            m_ConsentRequestStatus = Status::FinishedWithError;
        } else {
            // Loading has succeeded here, and the wait lasts until the player closes the form or
            // showing it fails.
            co_await Wait::While([this] { return m_ShowFormStatus == Status::InProgress; });
            m_ConsentRequestStatus =
                m_ShowFormStatus == Status::Finished ? Status::Finished : Status::FinishedWithError;
        }
    }
    const GoogleUmpConsentResult result = Result();
    m_Logger.Information("Consent form result = {0}", EnumName(result));
    co_return result;
}

// Judges the answer in a fixed order: error, interruption, form. A load that was interrupted and
// also failed therefore keeps the SDK's code, while one that was interrupted and succeeded gets 50
// and its form is never shown. No error and no form gives 51.
void GoogleUmpAdapter::OnFormLoaded(std::shared_ptr<IConsentForm> form, const std::optional<ConsentError>& error)
{
    if (error) {
        m_Logger.Warning("Error while loading consent form: code = {0}, message = {1}", error->Code, error->Message);
        m_ConsentRequestLoadErrorCode = error->Code;
        m_LoadFormStatus = Status::FinishedWithError;
    } else if (m_InterruptConsentRequest) {
        m_Logger.Warning("Loading consent form is interrupted");
        m_ConsentRequestLoadErrorCode = GoogleUmpAdapterConstants::RequestInterruptedErrorCode;
        m_LoadFormStatus = Status::FinishedWithError;
    } else if (form) {
        m_Logger.Information("Consent form loaded, now it will be shown");
        m_LoadFormStatus = Status::Finished;
        m_ShowFormStatus = Status::InProgress;
        // Guarded anew, because the form may be closed long after it was loaded, when the adapter
        // no longer exists.
        const std::weak_ptr<bool> alive = m_Alive;
        form->Show([this, alive](const std::optional<ConsentError>& shown) {
            if (!alive.lock())
                return;
            if (shown) {
                m_Logger.Warning(
                    "Error while showing consent form: code = {0}, message = {1}", shown->Code, shown->Message);
                m_ConsentRequestShowErrorCode = shown->Code;
                m_ShowFormStatus = Status::FinishedWithError;
            } else {
                m_ShowFormStatus = Status::Finished;
            }
        });
    } else {
        m_Logger.Warning("Unknown error, form is null");
        m_ConsentRequestLoadErrorCode = GoogleUmpAdapterConstants::FormIsNullErrorCode;
        m_LoadFormStatus = Status::FinishedWithError;
    }
}

// True means that the caller may stop waiting: the request has ended, or the form is still loading
// and will be turned away on arrival. The flag doesn't end the request, which stays InProgress
// until the SDK answers. Once the form has loaded the result is false, and the player's answer has
// to be awaited.
bool GoogleUmpAdapter::TryInterruptRequestConsent()
{
    if (m_ConsentRequestStatus != Status::InProgress)
        return true;
    if (m_LoadFormStatus == Status::InProgress) {
        m_InterruptConsentRequest = true;
        return true;
    }
    return false;
}

// Depends on the last consent request: before one, during one and after a failed one the answer is
// false, whatever the SDK says.
bool GoogleUmpAdapter::NeedPrivacyOptionsButton()
{
    return m_ConsentRequestStatus == Status::Finished
        && m_Sdk.GetPrivacyOptionsRequirementStatus() == PrivacyOptionsRequirementStatus::Required;
}

// Returns once the form is closed or has failed. The outcome goes to the log and the status; the
// caller isn't told of an error.
Task<> GoogleUmpAdapter::ShowPrivacyOptions()
{
    m_Logger.Information("Showing privacy options form");
    m_PrivacyOptionsStatus = Status::InProgress;
    const std::weak_ptr<bool> alive = m_Alive;
    m_Sdk.ShowPrivacyOptionsForm([this, alive](const std::optional<ConsentError>& error) {
        if (!alive.lock())
            return;
        if (error) {
            m_Logger.Error(
                "Error while showing privacy options form: code = {0}, message = {1}", error->Code, error->Message);
            m_PrivacyOptionsStatus = Status::FinishedWithError;
        } else {
            m_PrivacyOptionsStatus = Status::Finished;
        }
    });
    co_await Wait::While([this] { return m_PrivacyOptionsStatus == Status::InProgress; });
    m_Logger.Information("Privacy options form result = {0}", EnumName(m_PrivacyOptionsStatus.load()));
}

// The service.

Task<> GoogleUmpService::Init()
{
    // One attempt per service. A later call returns at once, even while the first is still
    // waiting.
    if (m_InitializationStatus != InitializationStatus::None)
        co_return;
    m_InitTimeoutTriggered = false;
    m_InitializationStatus = InitializationStatus::Initializing;
    const Task<> update = RunInit();
    // A limit of 0 or less skips the race and waits for as long as the update takes. A time-out
    // ends the wait and not the update.
    if (m_Settings.InitTimeout > 0 && !co_await AwaitersUtils::TaskWithTimeout(update, m_Settings.InitTimeout)) {
        m_Logger.Warning("Initialization timeout ({0} seconds)", m_Settings.InitTimeout);
        m_InitTimeoutTriggered = true;
        co_return;
    }
    co_await update;
}

// Runs on after Init has stopped waiting, so a late answer still moves the status from
// Initializing to Success or Error, and a late success opens the way for RequestConsent.
Task<> GoogleUmpService::RunInit()
{
    const bool isUpdated = co_await m_Adapter.Init(m_DebugDeviceHash, m_ForceGdprZone);
    m_InitializationStatus = isUpdated ? InitializationStatus::Success : InitializationStatus::Error;
}

Task<GoogleUmpConsentResult> GoogleUmpService::RequestConsent()
{
    if (m_InitializationStatus != InitializationStatus::Success)
        co_return GoogleUmpConsentResult::NotRequested;
    // Both flags describe the latest request; left set, they would add a time-out to the codes of
    // the next one.
    m_RequestConsentTimeoutTriggered = false;
    m_RequestConsentTimeoutTriggeredButIgnored = false;
    const Task<GoogleUmpConsentResult> request = m_Adapter.RequestConsent();
    const float timeout = m_Settings.RequestConsentTimeout;
    // After a finish in time the second await just fetches the result. Without a limit it does the
    // whole waiting.
    if (timeout <= 0 || co_await AwaitersUtils::TaskWithTimeout(request, timeout))
        co_return co_await request;
    if (m_Adapter.TryInterruptRequestConsent()) {
        m_Logger.Warning("Request consent timeout ({0} seconds)", timeout);
        m_RequestConsentTimeoutTriggered = true;
        co_return GoogleUmpConsentResult::NotRequested;
    }
    m_Logger.Warning("Request consent timeout but we can't interrupt it ({0} seconds)", timeout);
    m_RequestConsentTimeoutTriggeredButIgnored = true;
    // The form is on screen, so the wait goes on with no limit and the real result is returned.
    co_return co_await request;
}

int GoogleUmpService::InitErrorCode() const
{
    // A sum keeps both facts: 1000 is a time-out alone, and 1003 a time-out followed by the SDK's
    // error 3.
    return m_Adapter.InitErrorCode() + (m_InitTimeoutTriggered ? GoogleUmpServiceConstants::TimeoutErrorCode : 0);
}

// A request sets at most one of the flags: 1000 when it was given up, 2000 when it was awaited
// past its limit.
int GoogleUmpService::RequestAddition() const
{
    if (m_RequestConsentTimeoutTriggered)
        return GoogleUmpServiceConstants::TimeoutErrorCode;
    return m_RequestConsentTimeoutTriggeredButIgnored ? GoogleUmpServiceConstants::TimeoutButIgnoredErrorCode : 0;
}

int GoogleUmpService::RequestConsentLoadErrorCode() const
{
    // The load and show codes get the same addition, so after a time-out neither is 0. A form that
    // arrives after the request was given up makes this 50 + 1000 = 1050, while the show code
    // stays at 1000.
    return m_Adapter.RequestConsentLoadErrorCode() + RequestAddition();
}

int GoogleUmpService::RequestConsentShowErrorCode() const
{
    return m_Adapter.RequestConsentShowErrorCode() + RequestAddition();
}

} // namespace Kestrel::Platform::GoogleUserMessagingPlatform
