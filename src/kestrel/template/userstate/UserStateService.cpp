/*
 * Carries out the player-state operations: saving, loading, loading a given state id, and signing
 * into or out of a social network. The three operations that may load go through RunLoad, which
 * checks the connection, refuses a second run, publishes progress, turns exceptions into results
 * and logs out of the server on failure. RunBody picks the steps that obtain a state id, and these
 * meet again in Finish, which loads or saves and, after a load, reinitialises. m_Progress marks a
 * running load, while the stored set of unfinished sign-ins lets Init clean up after a run that a
 * kill cut short.
 */
#include "kestrel/template/userstate/UserStateService.h"

namespace Kestrel::Template::UserState {

using namespace Platform::SocialAuthentication;
using Platform::Synchronization::SynchronizationResult;
using Status = UserStateModificationStatus;
using Step = UserStateLoadProgressStates;
namespace Errors = UserStateConstants::Errors;

namespace {

/// A refresh that fails ends the wait, unreported.
Task<> RefreshConfigs(Configs::IConfigServiceUpdater* updater, std::shared_ptr<bool> stopped)
{
    try {
        co_await updater->RequestData(true);
        // The flag is read after the wait, because UpdateConfigs may have reached its time limit
        // meanwhile; data that arrives too late is then not applied under a game that has moved
        // on.
        if (!*stopped)
            co_await updater->ApplyData();
    } catch (const std::exception& error) {
        LoggerCreator::ForChannel("UserStateService")
            .Information("The configuration refresh failed: {0}", error.what());
    }
}

} // namespace

std::string UserStateModificationResult::ToString() const
{
    std::string text = Format("[Status: {0}, SyncStatus: {1}", EnumName(Status),
        SynchronizationResult ? EnumName(SynchronizationResult->Status) : std::string("<null>"));
    // The optional parts go in before the closing bracket. A refused second load, for example, has
    // no synchronisation result, so it shows the null mark as SyncStatus and then its Error text,
    // with no SyncError.
    if (!Error.empty())
        text += ", Error: " + Error;
    if (SynchronizationResult && !SynchronizationResult->Error.empty())
        text += ", SyncError: " + SynchronizationResult->Error;
    return text + "]";
}

// Only stores what it is given; nothing is subscribed, read or signed out until Init.
UserStateService::UserStateService(Logger logger, std::shared_ptr<UserStateServiceStorage> storage,
    IUserStateServer& server, Platform::Reinitialization::IReinitializationService& reinitialization,
    Platform::Synchronization::ISynchronizationServiceExtended& synchronization, IUserStateSaveModelObserver& observer,
    ISocialAuthenticationServiceExtended& social, Configs::IConfigService& config,
    Configs::IConfigServiceUpdater& configUpdater, Features::InternetConnection::IInternetConnectionService& internet)
    : m_Logger(std::move(logger)),
      m_Storage(std::move(storage)),
      m_Server(server),
      m_Reinitialization(reinitialization),
      m_Synchronization(synchronization),
      m_Observer(observer),
      m_Social(social),
      m_Config(config),
      m_ConfigUpdater(configUpdater),
      m_Internet(internet)
{
}

UserStateRemoteConfig UserStateService::GetRemoteConfig() const
{
    // Asks the config service at each call instead of keeping a copy, so each delay or timeout is
    // looked up at the moment it is needed.
    return m_Config.GetDataOrDefault<UserStateRemoteConfig>(std::string(UserStateConstants::RemoteConfigKey));
}

void UserStateService::Init()
{
    m_Server.Init();
    // The reference is bound to a member of a returned temporary, which keeps that temporary alive
    // until the end of the if statement. Without an override in the remote config the server keeps
    // the endpoints it has.
    if (const auto& override = GetRemoteConfig().ServerConfigOverride)
        m_Server.OverrideEndpoints(
            override->ProductionServerEndpoint, override->DevelopmentServerEndpoint, override->ServerEndpointTimeout);
    m_Synchronization.StateWillBeLoaded.Subscribe(
        this, [this](const std::string&) { m_Observer.DisableSaveModelsSaving(); });

    // A copy, not a reference: SignOutWhenInitialized erases its network from the stored set, and
    // doing that to the set being looped over would invalidate the iteration.
    const auto unfinished = m_Storage->UnfinishedNetworkSignIns();
    if (unfinished.empty())
        return;
    // A sign-in that a kill cut short may have left the device authorised under another player's state, while the
    // backup brought its own progress back: forget that state before anything saves over it.
    m_Logger.Warning("Found unfinished sign-ins; logging out of the server");
    // The log-out comes first because the network sign-outs started below may have to wait, and
    // Init does not await them.
    m_Server.Logout();
    for (const auto& network : unfinished)
        SignOutWhenInitialized(network);
}

// Polls every 0.3 seconds, without a limit, until the network can take a sign-out. The network
// leaves the stored set only after SignOut has returned, so a kill during the wait makes the next
// start try again.
Task<> UserStateService::SignOutWhenInitialized(std::string network)
{
    while (!m_Social.IsNetworkInitialized(network))
        co_await Wait::Seconds(0.3);
    co_await m_Social.SignOut(network);
    RemoveUnfinished(network);
}

void UserStateService::RecordUnfinished(const std::string& network)
{
    // insert reports whether the network was new, so a repeated sign-in causes no second save. The
    // save follows at once, as the record has to outlive a kill.
    if (m_Storage->UnfinishedNetworkSignIns().insert(network).second)
        m_Storage->SaveStorage();
}

void UserStateService::RemoveUnfinished(const std::string& network)
{
    if (m_Storage->UnfinishedNetworkSignIns().erase(network) > 0)
        m_Storage->SaveStorage();
}

// SignInBody records a network only once it is signed in, so a cancelled or refused sign-in
// normally has nothing to undo here. A network that was already signed in before the run is
// recorded too, and a failed run signs it out as well.
Task<> UserStateService::TrySignOutOfUnfinished(std::string network)
{
    if (!m_Storage->UnfinishedNetworkSignIns().contains(network))
        co_return;
    co_await m_Social.SignOut(network);
    RemoveUnfinished(network);
}

void UserStateService::Raise(const std::shared_ptr<LoadProgress>& progress, Step state)
{
    // The state is set before the event, so a handler that reads the progress sees the new step.
    // Each run raises the same object, so a handler that keeps the pointer will see its values
    // change.
    progress->m_State = state;
    UserStateLoadProgressChanged.SafeInvoke(UserStateLoadProgressPtr(progress));
    m_Logger.Information("User state load progress: {0}", EnumName(state));
}

// Reuses an existing authorisation and asks the server only when there is none. Failures come back
// in ErrorResult, which callers must check before using StateId.
Task<UserStateService::StateIdFromServer> UserStateService::GetStateIdFromServer()
{
    StateIdFromServer answer;
    if (m_Server.IsAuthorized()) {
        answer.StateId = m_Server.GameStateId();
    } else {
        const auto result = co_await m_Server.AuthorizeWithoutNetwork();
        if (result.Status == UserStateServerAuthStatus::Fail) {
            answer.ErrorResult = UserStateModificationResult{Status::NotAuthorizedOnServer, result.Error};
            co_return answer;
        }
        answer.StateId = result.GameStateId.value_or("");
    }
    // Covers both branches: an authorised server with an empty id, and a successful answer without
    // an id, which value_or has turned into empty text.
    if (answer.StateId.empty())
        answer.ErrorResult =
            UserStateModificationResult{Status::NotAuthorizedOnServer, std::string(Errors::ServerIdNull)};
    co_return answer;
}

// Runs outside RunLoad, so it raises no progress, and a rejected save leaves the server
// authorisation as it was.
Task<UserStateModificationResult> UserStateService::SaveUserState()
{
    if (!m_Internet.HasAccessToInternet())
        co_return UserStateModificationResult{Status::NoInternet, {}};
    const auto state = co_await GetStateIdFromServer();
    if (state.ErrorResult)
        co_return *state.ErrorResult;
    m_Logger.Information("Saving user state");
    const SynchronizationResult result = co_await m_Synchronization.SaveState(state.StateId);
    m_Logger.Information("Saving user state finished, status = " + EnumName(result.Status));
    // The error text is the same for each rejection, so the synchronisation result goes along to
    // tell the caller the actual cause.
    if (!result.IsSuccess())
        co_return UserStateModificationResult{
            Status::RejectedSynchronization, std::string(Errors::RejectedSync), result};
    co_return UserStateModificationResult{Status::Success, {}, result};
}

Task<UserStateModificationResult> UserStateService::LoadUserState()
{
    return RunLoad("LoadUserState", Body::LoadUserState, {});
}

Task<UserStateModificationResult> UserStateService::LoadCustomUserState(std::string stateId)
{
    return RunLoad("LoadCustomUserState", Body::LoadCustomUserState, std::move(stateId));
}

Task<UserStateModificationResult> UserStateService::SignInIntoNetwork(std::string network)
{
    // Before the pipeline, whose failure would sign out of the network that the running sign-in may be entering.
    if (m_Internet.HasAccessToInternet()) {
        if (auto refusal = RefusalWhileLoading("SignInIntoNetwork"))
            co_return *refusal;
    }
    // The network is copied into the call because it is needed again below. RunLoad turns a
    // std::exception from the steps into a Failed result, so the clean-up here follows that case
    // too.
    const auto result = co_await RunLoad("SignInIntoNetwork", Body::SignInIntoNetwork, network);
    if (!result.IsSuccess()) {
        co_await TrySignOutOfUnfinished(network);
    } else {
        // The record is dropped only now, after the state was loaded or saved; a kill at an
        // earlier point leaves it for Init to find.
        RemoveUnfinished(network);
        if (!m_Storage->HasEverConnectedToNetwork()) {
            m_Storage->SetHasEverConnectedToNetwork(true);
            m_Storage->SaveStorage();
        }
    }
    co_return result;
}

Task<UserStateModificationResult> UserStateService::SignOutFromNetwork(std::string network)
{
    // Touches the network only: the server authorisation and the progress on the device stay as
    // they are.
    co_await m_Social.SignOut(std::move(network));
    co_return UserStateModificationResult{Status::Success, {}};
}

std::optional<UserStateModificationResult> UserStateService::RefusalWhileLoading(std::string_view method) const
{
    // One at a time, as two networks' buttons may start them together: one that asked the server while another was
    // still loading would find that one's state id stored, beside the progress that is still this device's own (or is
    // so again after a failed load), and save this progress under the other state.
    if (!m_Progress)
        return std::nullopt;
    m_Logger.Warning("{0} is refused: {1}", method, Errors::LoadRunning);
    return UserStateModificationResult{Status::Failed, std::string(Errors::LoadRunning)};
}

// The strings are taken by value because the coroutine continues after its suspensions, when the
// caller's own strings may be gone.
Task<UserStateModificationResult> UserStateService::RunLoad(std::string method, Body body, std::string argument)
{
    if (!m_Internet.HasAccessToInternet())
        co_return UserStateModificationResult{Status::NoInternet, {}};
    if (auto refusal = RefusalWhileLoading(method))
        co_return *refusal;
    m_Logger.Information("Start loading user state from method " + method);
    auto progress = std::make_shared<LoadProgress>();
    // Nothing suspends between the refusal check and this assignment, so two callers on the same
    // thread cannot both get past the check.
    m_Progress = progress;
    Raise(progress, Step::ProcessStarted);

    UserStateModificationResult result;
    // Without the catch, an exception would skip the steps below and leave m_Progress set, and
    // later loads would be refused.
    try {
        result = co_await RunBody(progress, body, std::move(argument));
    } catch (const std::exception& error) {
        m_Logger.Error(error, Format("Exception in {0}: {1}", method, error.what()));
        result = UserStateModificationResult{Status::Failed, error.what()};
    }
    // The steps may have authorised the device before they failed. GetStateIdFromServer skips the
    // request while an authorisation exists, so the log-out makes the next attempt ask the server
    // again.
    if (!result.IsSuccess())
        m_Server.Logout();
    m_Server.ValidateServerUserConsistency();
    Raise(progress, Step::ProcessFinished);
    // m_Progress is still set while ProcessFinished is raised, so a load started by a handler
    // during that call is refused.
    if (m_Progress == progress)
        m_Progress = nullptr;
    m_Logger.Information("Finish loading user state from method {0}, result = {1}", method, result.ToString());
    co_return result;
}

// Not a coroutine itself: it hands on the task of the chosen steps. A value outside the enum
// reaches the throw, which RunLoad catches and reports as Failed.
Task<UserStateModificationResult> UserStateService::RunBody(
    std::shared_ptr<LoadProgress> progress, Body body, std::string argument)
{
    switch (body) {
    case Body::LoadUserState: return LoadBody(std::move(progress));
    case Body::LoadCustomUserState: return LoadCustomBody(std::move(progress), std::move(argument));
    case Body::SignInIntoNetwork: return SignInBody(std::move(progress), std::move(argument));
    }
    throw ArgumentOutOfRangeException("body");
}

Task<UserStateModificationResult> UserStateService::LoadBody(std::shared_ptr<LoadProgress> progress)
{
    Raise(progress, Step::ServerAuthStarted);
    const auto state = co_await GetStateIdFromServer();
    // A failure returns without ServerAuthFinished. Listeners should take ProcessFinished, which
    // RunLoad raises on failure too, as the end of a run.
    if (state.ErrorResult)
        co_return *state.ErrorResult;
    Raise(progress, Step::ServerAuthFinished);
    co_return co_await Finish(progress, state.StateId, StateUpdateType::Load);
}

Task<UserStateModificationResult> UserStateService::LoadCustomBody(
    std::shared_ptr<LoadProgress> progress, std::string stateId)
{
    Raise(progress, Step::ServerAuthStarted);
    // An existing authorisation belongs to the state held so far, so it is dropped before the
    // custom id is requested. GetStateIdFromServer would not do here, as it would answer with the
    // id already held.
    if (m_Server.IsAuthorized())
        m_Server.Logout();
    const auto result = co_await m_Server.AuthorizeCustomStateIdWithoutNetwork(stateId);
    if (result.Status == UserStateServerAuthStatus::Fail)
        co_return UserStateModificationResult{Status::NotAuthorizedOnServer, result.Error};
    // Rejects a missing and an empty id alike, which also makes the dereference of GameStateId
    // below valid.
    if (result.GameStateId.value_or("").empty())
        co_return UserStateModificationResult{Status::NotAuthorizedOnServer, std::string(Errors::ServerIdNull)};
    Raise(progress, Step::ServerAuthFinished);
    co_return co_await Finish(progress, *result.GameStateId, StateUpdateType::Load);
}

Task<UserStateModificationResult> UserStateService::SignInBody(
    std::shared_ptr<LoadProgress> progress, std::string network)
{
    Raise(progress, Step::NetworkAuthStarted);
    // Any answer other than True leads to a sign-in attempt.
    if (m_Social.IsNetworkSignedIn(network) != SocialAuthenticationBoolean::True) {
        const auto signIn = co_await m_Social.SignIn(network);
        switch (signIn.NetworkResult.Status) {
        case SocialAuthenticationActionStatus::Successful: break;
        case SocialAuthenticationActionStatus::Canceled: co_return UserStateModificationResult{Status::Canceled, {}};
        case SocialAuthenticationActionStatus::Failed:
            co_return UserStateModificationResult{Status::NotAuthorizedInNetwork, signIn.NetworkResult.ErrorMessage};
        default: throw ArgumentOutOfRangeException("status");
        }
    }
    // Recorded before the server is asked, because from that request on a kill could leave the
    // device authorised under another state.
    RecordUnfinished(network);
    Raise(progress, Step::NetworkAuthFinished);
    Raise(progress, Step::ServerAuthStarted);

    std::map<std::string, std::string> signInData;
    // The server gets the user ids of the active networks, keyed by network; one without a known
    // user id is left out.
    for (const auto& active : m_Social.ActiveNetworks()) {
        const auto info = m_Social.GetNetworkUserInformation(active);
        if (info && info->UserId && !info->UserId->empty())
            signInData[active] = *info->UserId;
    }
    const auto result = co_await m_Server.AuthorizeNewNetwork(std::move(signInData), network);
    if (result.Status == UserStateServerAuthStatus::Fail)
        co_return UserStateModificationResult{Status::NotAuthorizedOnServer, result.Error};
    if (result.GameStateId.value_or("").empty())
        co_return UserStateModificationResult{
            Status::NotAuthorizedOnServer, std::string(Errors::ServerIdNullAfterAuthorization)};
    // With previous id A and answer A the progress is saved under A. With answer B, or with no
    // previous id at all, the ids differ: the other networks are signed out and the state is
    // loaded.
    if (result.StateIdChanged())
        co_await m_Social.SignOutFromAllExcept(network);
    Raise(progress, Step::ServerAuthFinished);
    co_return co_await Finish(
        progress, *result.GameStateId, result.StateIdChanged() ? StateUpdateType::Load : StateUpdateType::Save);
}

Task<UserStateModificationResult> UserStateService::Finish(
    std::shared_ptr<LoadProgress> progress, std::string stateId, StateUpdateType type)
{
    // Set before the event, so listeners of StateProcessingStarted already know whether a load is
    // coming.
    progress->m_StateWillBeLoaded = type == StateUpdateType::Load;
    Raise(progress, Step::StateProcessingStarted);
    SynchronizationResult result = progress->m_StateWillBeLoaded ? co_await m_Synchronization.LoadState(stateId)
                                                                 : co_await m_Synchronization.SaveState(stateId);
    // A sign-in under which the server keeps this device's state, which another device has saved since: the player
    // signs into the account's progress, so it is loaded, where the refused save would fail the sign-in until the
    // next start had loaded it.
    if (!progress->m_StateWillBeLoaded
        && result.Status == Platform::Synchronization::SynchronizationResultStatus::NeedReload
        && result.Error == Platform::Synchronization::SynchronizationConstants::Errors::SavedByAnotherDevice) {
        // Both the status and the error text had to match to get here; a NeedReload for another
        // reason stays a rejected save.
        m_Logger.Information("The state {0} was saved by another device, so the sign-in loads it", stateId);
        progress->m_StateWillBeLoaded = true;
        // Listeners get StateProcessingStarted a second time, now with StateWillBeLoaded true, but
        // StateProcessingFinished only once.
        Raise(progress, Step::StateProcessingStarted);
        result = co_await m_Synchronization.LoadState(stateId);
    }
    Raise(progress, Step::StateProcessingFinished);
    if (progress->m_StateWillBeLoaded) {
        // Also after a failed load, which put the backup back: the models read the store again.
        Raise(progress, Step::ReinitializationStarted);
        // The outcome is only logged; it does not change the result of the load.
        const auto reinitialization = co_await m_Reinitialization.Reinitialize();
        m_Logger.Information("Reinitialization result: {0}", EnumName(reinitialization));
        Raise(progress, Step::ReinitializationFinished);
        Raise(progress, Step::DelayAfterReinitializationStarted);
        co_await Wait::Seconds(GetRemoteConfig().DelayAfterReinitialization);
        Raise(progress, Step::DelayAfterReinitializationFinished);
    }
    // Checked this late so that a failed load gets its reinitialisation first. A failed save skips
    // that block and returns here.
    if (!result.IsSuccess())
        co_return UserStateModificationResult{
            Status::RejectedSynchronization, std::string(Errors::RejectedSync), result};
    if (progress->m_StateWillBeLoaded) {
        Raise(progress, Step::UpdateConfigsStarted);
        co_await UpdateConfigs();
        Raise(progress, Step::UpdateConfigsFinished);
    }
    co_return UserStateModificationResult{Status::Success, {}, result};
}

Task<> UserStateService::UpdateConfigs()
{
    // The flag is shared because the refresh may still be running when this coroutine has ended.
    // The guard sets it on each way out, an exception included.
    const auto stopped = std::make_shared<bool>(false);
    const ScopeGuard stop([stopped] { *stopped = true; });
    // Whichever ends first ends the wait. A timeout is not reported, so the load still counts as a
    // success with the configuration it has.
    co_await WhenAny(Wait::Seconds(GetRemoteConfig().UpdateConfigsTimeout), RefreshConfigs(&m_ConfigUpdater, stopped));
}

} // namespace Kestrel::Template::UserState
