/*
 * Registers script commands that start saves, loads, sign-ins and sign-outs of the player's state,
 * and one that writes a made-up state straight into the cloud. The first four get the service from
 * IdleService and start nothing when a load is running; they drop the returned task, so the script
 * goes on without its result. OtherDevice uses no game service: it writes documents and an account
 * link, which a later sign-in with that account can find.
 */
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "hosted/signin/SignInAccounts.h"
#include "hosted/userstateserver/UserStateServerProtocol.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "support/DriveCommands.h"

namespace Testing {
namespace {

using Kestrel::Template::UserState::IUserStateService;

/// The screens start one operation at a time, so a command leaves a running load alone.
IUserStateService* IdleService(GameDriver& game)
{
    auto& service = game.Resolve<IUserStateService>();
    return service.UserStateLoadProgress() ? nullptr : &service;
}

// Each operation runs on while the script goes on, as it does behind the game's own screens.

void Save(GameDriver& game, DriveArguments&)
{
    if (auto* service = IdleService(game))
        service->SaveUserState();
}

void Load(GameDriver& game, DriveArguments& arguments)
{
    // Without a word the player's own state is loaded; "cloud-load state-a" goes to
    // LoadCustomUserState instead.
    const std::string state = arguments.IsEmpty() ? "" : arguments.Word();
    if (auto* service = IdleService(game))
        state.empty() ? service->LoadUserState() : service->LoadCustomUserState(state);
}

void SignIn(GameDriver& game, DriveArguments& arguments)
{
    const std::string network = arguments.Word();
    if (auto* service = IdleService(game))
        service->SignInIntoNetwork(network);
}

void SignOut(GameDriver& game, DriveArguments& arguments)
{
    const std::string network = arguments.Word();
    if (auto* service = IdleService(game))
        service->SignOutFromNetwork(network);
}

/// A progress that another device saved: its level and coins in the cloud, and a Facebook account linked to it.
void OtherDevice(GameDriver&, DriveArguments& arguments)
{
    using namespace Hosted::DocumentDatabase;
    const std::string state = arguments.Word();
    // The arguments are read in the order STATE ACCOUNT LEVEL COINS, so these reads cannot be
    // swapped. An unknown account number throws before anything is written to the cloud.
    const auto account = Hosted::SignIn::SampleAccountNumbered(arguments.Integer());
    if (!account)
        throw ArgumentException("No sample account has that number");
    const int level = arguments.Integer();
    const int coins = arguments.Integer();
    const std::string document = "SyncProgress/" + state;
    const auto entry = [&](const std::string& key, const Json& value) {
        // A model is kept as JSON text under "D", not as a nested object, hence the Dump: level 7
        // is stored as the string {"Level":7}.
        Poke(document + "/State/UserModel-" + key, Json::Object({{"D", value.Dump()}, {"V", "3.0.0"}}));
    };
    entry("UserModel", Json::Object({{"UserId", state}}));
    entry("UserProgressUserModel", Json::Object({{"Level", level}}));
    entry("CurrencyCoinsUserModel", Json::Object({{"Amount", coins}}));
    // The link comes after this, so the account is tied to the state only once its documents are
    // in place.
    Poke(document, Json::Object({{"N", 1}}));
    Hosted::UserStateServer::Link("Facebook", account->UserIdOn("Facebook"), state);
}

} // namespace

DRIVE_COMMAND("cloud-save", "", "starts a save of the player's state to the cloud", Save)
DRIVE_COMMAND("cloud-load", "[STATE]", "starts a load of the player's own cloud state, or of another", Load)
DRIVE_COMMAND("cloud-signin", "NETWORK", "starts a sign-in, which loads the account's state or saves under it", SignIn)
DRIVE_COMMAND("cloud-signout", "NETWORK", "starts a sign-out of a network; the player keeps its state", SignOut)
DRIVE_COMMAND("cloud-other-device", "STATE ACCOUNT LEVEL COINS",
    "puts another device's progress into the cloud, linked to a sample Facebook account", OtherDevice)

} // namespace Testing
