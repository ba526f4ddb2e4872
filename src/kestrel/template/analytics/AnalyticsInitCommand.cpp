/*
 * Builds the analytics of the game at startup and keeps its user properties current.
 * ExecuteInternal binds the services, then adds listeners, user properties and preprocessors, and
 * only after that sends the first event. The tracking ids are requested last and arrive on their
 * own time. Reinitialize later repeats just the user properties through the same
 * SetUserProperties, using the manager kept in m_AnalyticsManager.
 */
#include "kestrel/template/analytics/AnalyticsInitCommand.h"

#include "engine/device/AppInfo.h"
#include "hosted/analytics/LocalHostedAnalytics.h"
#include "kestrel/platform/adjust/AdjustTracker.h"
#include "kestrel/platform/analytics/AnalyticsManager.h"
#include "kestrel/platform/analytics/LogAnalyticsListener.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/analytics/AnalyticsConstants.h"
#include "kestrel/template/analytics/AnalyticsGameModeManager.h"
#include "kestrel/template/analytics/AnalyticsPopupStateTracker.h"
#include "kestrel/template/analytics/AnalyticsPreprocessors.h"
#include "kestrel/template/analytics/BalanceChangeExtension.h"
#include "kestrel/template/analytics/FirebaseAnalyticsListener.h"
#include "kestrel/template/analytics/views/TrackAnyButtonClick.h"
#include "kestrel/template/buildnumber/IBuildNumberService.h"
#include "kestrel/template/googlepubsubanalytics/GooglePubSubAnalyticsListener.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"
#include "kestrel/template/installtime/IInstallTimeService.h"
#include "kestrel/template/synchronization/SaveModelSynchronizationDataCollector.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Analytics {

using namespace Platform::Analytics;
using Features::GooglePubSubAnalytics::GooglePubSubAnalyticsListener;

Task<> AnalyticsInitCommand::ExecuteInternal()
{
    // From here on Reinitialize may be called, which is why it checks that the manager has been
    // set.
    Resolve<Platform::Reinitialization::IReinitializationService>().AddParticipant(*this);

    Bind<Hosted::Analytics::IHostedAnalytics>().To<Hosted::Analytics::LocalHostedAnalytics>();
    Bind<IAnalyticsManager>().To<AnalyticsManager>();
    BindLogger<TrackAnyButtonClick>("TrackAnyButtonClick");
    BindLogger<AnalyticsPopupStateTracker>("AnalyticsPopupStateTracker");
    Bind<IAnalyticsGameModeManager>().To<AnalyticsGameModeManager>();
    Bind<GooglePubSubAnalyticsListener>().ToSelf();
    Create<BalanceChangeTracker>();

    // Kept for RequestTrackingIds and Reinitialize, which run after this method has moved on. It
    // can be resolved only after the bindings above.
    m_AnalyticsManager = &Resolve<IAnalyticsManager>();
    Create<TrackAnyButtonClick>();
    Create<AnalyticsPopupStateTracker>();

    // The log listener is added for dev users only.
    if (Resolve<UserData::IUserModelData>().IsDev())
        m_AnalyticsManager->AddListener(Create<LogAnalyticsListener>());
    // The topic's listener journals each event before the hosted service records it, so that a kill between the two
    // never leaves an event in the hosted record that the topic will not get.
    m_AnalyticsManager->AddListener(Resolve<GooglePubSubAnalyticsListener>());
    m_AnalyticsManager->AddListener(Create<FirebaseAnalyticsListener>());

    // Has to precede the first event, so that the properties are already set when it is sent. If
    // this throws, app_started isn't sent.
    SetUserProperties();

    // The collector may be missing from the container, and the preprocessor is then given null.
    auto& sequenceNumber = Create<AnalyticsSequenceNumberPreprocessor>(
        GetContainer().TryResolve<Synchronization::ISaveModelSynchronizationDataCollector>());
    // Synchronization is optional too. Where it exists, the preprocessor is told before a state is
    // loaded and again afterwards.
    if (auto* synchronization = GetContainer().TryResolve<Platform::Synchronization::ISynchronizationService>()) {
        // The handlers hold the preprocessor by reference, so it has to live as long as these
        // subscriptions.
        synchronization->StateWillBeLoaded.Subscribe(
            this, [&sequenceNumber](const std::string&) { sequenceNumber.OnStateWillBeLoaded(); });
        synchronization->PostStateLoaded.Subscribe(
            this, [&sequenceNumber](const Platform::Synchronization::SynchronizationResult& result) {
                // Failed loads are passed on as well, as false, so that each outcome reaches the
                // preprocessor.
                sequenceNumber.OnPostStateLoaded(result.IsSuccess());
            });
    }
    // Both preprocessors are added before app_started is sent, since one added later would miss
    // that event.
    m_AnalyticsManager->AddAnalyticsPreprocessor(sequenceNumber);
    m_AnalyticsManager->AddAnalyticsPreprocessor(Create<AnalyticsConfigVersionsPreprocessor>(GetContainer()));

    m_AnalyticsManager->GetNewEvent(AnalyticsConstants::AppStarted)->Send();
    // Not awaited, so a slow tracker doesn't hold up startup. The first event therefore doesn't
    // wait for the Adjust id.
    RequestTrackingIds();
    return {};
}

Task<> AnalyticsInitCommand::RequestTrackingIds()
{
    auto& tracker = Resolve<Platform::Adjust::IAdjustTrackerService>();
    const Task<std::string> advertisingId = tracker.GetAdvertisingId();
    // Without an Adjust id the property is left unset and isn't sent as an empty value.
    if (const auto adjustId = co_await tracker.GetAdjustId())
        m_AnalyticsManager->SetUserProperty(AnalyticsConstants::CurrentTrackingSystemId, *adjustId);
    co_await advertisingId;
}

// Listeners and preprocessors stay from the first run. Adding them again here would register them
// twice.
Task<> AnalyticsInitCommand::Reinitialize(ReinitializationProgress)
{
    if (m_AnalyticsManager)
        SetUserProperties();
    return {};
}

void AnalyticsInitCommand::SetUserProperties()
{
    // Resolved on each call and not kept, so that after a reinitialization the values come from
    // what the container holds then.
    const auto& user = Resolve<UserData::IUserModelData>();
    const auto buildNumber = Resolve<BuildNumber::IBuildNumberService>().BuildNumber();
    // Checked before the first property is set, so a missing build number can't leave only some of
    // them updated.
    if (!buildNumber)
        throw Exception("The build has no number");

    m_AnalyticsManager->SetUserProperty(AnalyticsConstants::ClientInstallId,
        Resolve<InstallIdentification::IInstallIdentificationService>().GetInstallId());
    m_AnalyticsManager->SetUserProperty(AnalyticsConstants::IsTestDevice, user.IsDev());
    m_AnalyticsManager->SetUserProperty(AnalyticsConstants::CreatedAt, user.CreatedAt());
    m_AnalyticsManager->SetUserProperty(
        AnalyticsConstants::InstallCreatedAt, Resolve<InstallTime::IInstallTimeService>().InstallTime());
    m_AnalyticsManager->SetUserProperty(AnalyticsConstants::AppVersion, AppInfo::Version());
    m_AnalyticsManager->SetUserProperty(AnalyticsConstants::BuildId, *buildNumber);
    m_AnalyticsManager->SetUserProperty(AnalyticsConstants::InstallVersionCode, user.InstallVersionCode());
}

} // namespace Kestrel::Template::Analytics
