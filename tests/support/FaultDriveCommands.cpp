#include "engine/device/DataFolder.h"
#include "engine/device/Http.h"
#include "engine/device/LinkOpener.h"
#include "hosted/analytics/LocalHostedAnalytics.h"
#include "hosted/attribution/LocalAttributionSdk.h"
#include "hosted/consent/LocalConsentSdk.h"
#include "hosted/contentserver/ContentServer.h"
#include "hosted/notifications/LocalPhoneNotifications.h"
#include "hosted/pubsub/PubSubReceiver.h"
#include "hosted/push/LocalPushMessaging.h"
#include "hosted/realtimedatabase/IRealtimeDatabase.h"
#include "hosted/remoteconfig/RemoteConfigServer.h"
#include "hosted/signin/SignInSettings.h"
#include "hosted/timeserver/LocalTimeServer.h"
#include "support/AdPlay.h"
#include "support/DriveCommands.h"
#include "support/StorePlay.h"

namespace Testing {
namespace {

using Hosted::RemoteConfig::RemoteConfigServer;

// The enumerator names are the words typed in the script, so renaming one changes the command.
enum class AdFault { None, Load, Show };
enum class LinkFault { None, Fail };

template <class Fault>
Fault FaultNamed(const std::string& name)
{
    // Wraps the name as a JSON string, so the JSON conversion of enumerations does the lookup and
    // each service needs no parser of its own.
    return FromJson<Fault>(Json(name));
}

void SetAdFault(GameDriver& game, AdFault fault)
{
    // Both flags are written each time, so Load also ends an earlier Show, and None ends both.
    AdMediation(game).FailLoads = fault == AdFault::Load;
    AdMediation(game).FailShows = fault == AdFault::Show;
}

/// Ends with the game.
struct FailingLinks : Owner {};

/// As a desktop without a browser or a mail application.
void SetLinkFault(LinkFault fault)
{
    LinkOpener& links = LinkOpener::Current();
    FailingLinks& owner = Static<FailingLinks>();
    // Dropping the old subscription first keeps a repeated Fail from reporting the same link
    // twice, and is all that None needs.
    links.Opened.Unsubscribe(&owner);
    if (fault == LinkFault::Fail)
        links.Opened.Subscribe(
            &owner, [](const std::string& address) { LinkOpener::Current().ReportFailure(address); });
}

void SetConfigFault(RemoteConfigServer::Faults fault)
{
    // Loaded, changed and saved as a whole, so the server's other settings survive a change of
    // fault.
    auto server = RemoteConfigServer::Load(DataFolder::Hosted());
    server.Fault = fault;
    server.Save(DataFolder::Hosted());
}

void SetSignInFault(Hosted::SignIn::SignInFault fault)
{
    auto settings = Hosted::SignIn::SignInSettings::Read();
    settings.Fault = fault;
    settings.Write();
}

/// "Ask", a status of the phone's answer, or "RequestPending" for none; a kept answer is forgotten.
void SetPhoneAnswer(const std::string& answer)
{
    auto phone = Hosted::Notifications::PhoneState::Read();
    // The answer is stored as text, without the enumeration lookup the other services use. None
    // means the phone asks again.
    phone.Answer = answer == "None" ? "Ask" : answer;
    // Without this reset, a permission settled earlier would still stand beside the new answer.
    phone.Permission = Hosted::Notifications::PermissionStatus::NotRequested;
    phone.Write();
}

void SetPushDelivery(Hosted::Push::PushSettings::TokenDelivery delivery)
{
    auto push = Hosted::Push::PushSettings::Read();
    push.Delivery = delivery;
    push.Write();
}

void SetFault(GameDriver& game, DriveArguments& arguments)
{
    // Both words are read before anything is changed, so a missing one throws with every service
    // untouched. For example, ads Load becomes AdFault::Load, which sets FailLoads and clears
    // FailShows. Time, content and pubsub share the faults of Http, told apart by the server's
    // address.
    const std::string service = arguments.Word();
    const std::string fault = arguments.Word();
    if (service == "store")
        SetStoreFault(FaultNamed<StoreFault>(fault));
    else if (service == "config")
        SetConfigFault(FaultNamed<RemoteConfigServer::Faults>(fault));
    else if (service == "ads")
        SetAdFault(game, FaultNamed<AdFault>(fault));
    else if (service == "signin")
        SetSignInFault(FaultNamed<Hosted::SignIn::SignInFault>(fault));
    else if (service == "links")
        SetLinkFault(FaultNamed<LinkFault>(fault));
    else if (service == "time")
        Http::SetFault(std::string(Hosted::TimeServer::Address), FaultNamed<Http::Fault>(fault));
    else if (service == "notifications")
        SetPhoneAnswer(fault);
    else if (service == "push")
        SetPushDelivery(FaultNamed<Hosted::Push::PushSettings::TokenDelivery>(fault));
    else if (service == "content")
        Http::SetFault(Hosted::ContentServer::Address, FaultNamed<Http::Fault>(fault));
    else if (service == "analytics")
        Hosted::Analytics::LocalHostedAnalytics::SetFault(
            FaultNamed<Hosted::Analytics::LocalHostedAnalytics::Faults>(fault));
    else if (service == "pubsub")
        Http::SetFault(std::string(Hosted::PubSub::Address), FaultNamed<Http::Fault>(fault));
    else if (service == "consent")
        Hosted::Consent::ConsentSettings{.Fault = FaultNamed<Hosted::Consent::ConsentFault>(fault)}.Write();
    else if (service == "attribution") {
        // Read first to keep the other attribution settings, unlike consent above, which writes
        // new settings with only the fault given.
        auto settings = Hosted::Attribution::AttributionSettings::Read();
        settings.Fault = FaultNamed<Hosted::Attribution::AttributionFault>(fault);
        settings.Write();
    } else if (service == "database") {
        auto settings = Hosted::RealtimeDatabase::RealtimeDatabaseSettings::Read();
        settings.Fault = FaultNamed<Hosted::RealtimeDatabase::RealtimeDatabaseFault>(fault);
        settings.Write();
    } else
        throw DriveException("The service is store, config, ads, analytics, signin, links, time, content, pubsub, "
                             "notifications, push, consent, attribution or database");
}

} // namespace

// Registers at load. The text is the help line that DescribeDriveCommands prints, so it has to be
// kept in step with the branches of SetFault by hand.
DRIVE_COMMAND("fault", "SERVICE FAULT | None",
    "makes a stand-in fail: store Decline…, config Error…, signin SlowInit|FailInit|GraphError|GraphTimeout|"
    "ForgetToken|NoUserId, notifications Ask|Allowed|Denied…, push AtOnce|Late|Never, consent "
    "UpdateError|Stall|NoForm|FormError, attribution SessionRetry|IdsStall, database Error|Stall; until a restart: ads "
    "Load|Show, analytics Error, links Fail, time|content|pubsub Stall…",
    SetFault)

} // namespace Testing
