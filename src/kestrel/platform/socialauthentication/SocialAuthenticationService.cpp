#include "kestrel/platform/socialauthentication/SocialAuthenticationService.h"

namespace Kestrel::Platform::SocialAuthentication {
namespace {

const char* TrueOrFalse(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void SocialAuthenticationService::Init(
    std::vector<ISocialAuthenticationNetwork*> networks, SocialAuthenticationSettings settings)
{
    std::vector<ISocialAuthenticationNetwork*> added;
    for (ISocialAuthenticationNetwork* network : networks) {
        if (!network || std::ranges::count(m_Networks, network) > 0 || std::ranges::count(added, network) > 0)
            continue;
        if (network->Supported())
            added.push_back(network);
    }
    if (added.empty())
        return;
    m_Settings = settings;
    m_Networks.insert(m_Networks.end(), added.begin(), added.end());
    InitializeNetworks(std::move(added));
}

Task<> SocialAuthenticationService::InitializeNetworks(std::vector<ISocialAuthenticationNetwork*> networks)
{
    m_InitializationInProgress = true;
    std::vector<Task<>> started;
    for (ISocialAuthenticationNetwork* network : networks) {
        Task<> initialization = InitializeNetwork(network);
        started.push_back(initialization);
        if (!m_Settings.ParallelInit || !network->CanInitializeInParallel())
            co_await initialization;
    }
    co_await WhenAll(started);
    m_InitializationInProgress = false;
    AllNetworksInitialized.SafeInvoke();
}

Task<> SocialAuthenticationService::InitializeNetwork(ISocialAuthenticationNetwork* network)
{
    const std::string id = network->NetworkId();
    const bool wasActive = m_Storage.ActiveNetworks().contains(id);
    m_Logger.Information("Start initializing {0} network, active: {1}", id, TrueOrFalse(wasActive));
    try {
        co_await network->Init(this, wasActive);
        m_Logger.Information("Finish initializing " + id + " network");
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Exception while network [" + id + "] init: " + error.what());
    }
    if (wasActive && !network->SignedIn()) {
        m_Storage.ActiveNetworks().erase(id);
        m_Storage.SaveStorage();
        m_Logger.Information("Network " + id + " was active but not signed in, removing it from active list");
    }
    if (!wasActive && network->SignedIn())
        m_Logger.Warning("Network " + id + " is signed in but was not marked as active");
    NetworkInitialized.SafeInvoke(id);
}

ISocialAuthenticationNetwork* SocialAuthenticationService::Find(const std::string& network) const
{
    const auto found = std::ranges::find_if(m_Networks, [&](auto* each) { return each->NetworkId() == network; });
    return found == m_Networks.end() ? nullptr : *found;
}

std::vector<std::string> SocialAuthenticationService::SupportedNetworks() const
{
    std::vector<std::string> ids;
    for (const auto* network : m_Networks)
        ids.push_back(network->NetworkId());
    return ids;
}

std::vector<std::string> SocialAuthenticationService::ActiveNetworks() const
{
    const auto& active = m_Storage.ActiveNetworks();
    return {active.begin(), active.end()};
}

bool SocialAuthenticationService::IsNetworkInitialized(const std::string& network) const
{
    const auto* found = Find(network);
    return found && found->Initialized();
}

SocialAuthenticationBoolean SocialAuthenticationService::IsNetworkSignedIn(const std::string& network) const
{
    const auto* found = Find(network);
    if (!found || !found->Initialized())
        return SocialAuthenticationBoolean::Undefined;
    return found->SignedIn() ? SocialAuthenticationBoolean::True : SocialAuthenticationBoolean::False;
}

std::optional<SocialAuthenticationUserInfo> SocialAuthenticationService::GetNetworkUserInformation(
    const std::string& network)
{
    auto* found = Find(network);
    if (!found || !found->Initialized() || !found->SignedIn())
        return std::nullopt;
    try {
        return found->GetUserInformation();
    } catch (const std::exception& error) {
        m_Logger.Error(
            error, "Exception while getting user information from network [" + network + "]: " + error.what());
        return std::nullopt;
    }
}

std::shared_ptr<SocialAuthenticationSignInInformation> SocialAuthenticationService::GetNetworkSignInInformation(
    const std::string& network)
{
    auto* found = Find(network);
    if (!found || !found->Initialized())
        return nullptr;
    try {
        return found->GetSignInInformation();
    } catch (const std::exception& error) {
        m_Logger.Error(
            error, "Exception while getting signIn information from network [" + network + "]: " + error.what());
        return nullptr;
    }
}

Task<Json> SocialAuthenticationService::RequestNetworkInformation(std::string network, Json parameters)
{
    auto* found = Find(network);
    if (!found || !found->Initialized())
        co_return Json();
    try {
        co_return co_await found->RequestInformation(std::move(parameters));
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Exception while requesting information from network [" + network + "]: " + error.what());
    }
    co_return Json();
}

std::optional<std::string> SocialAuthenticationService::GetNetworkAnalyticsSynonym(const std::string& network) const
{
    const auto* found = Find(network);
    return found ? std::optional(found->AnalyticsSynonym()) : std::nullopt;
}

Task<SocialAuthenticationSignInResult> SocialAuthenticationService::SignIn(std::string network)
{
    SocialAuthenticationSignInResult result{.Network = network, .NetworkResult = {}};
    auto* found = Find(network);
    if (!found) {
        result.NetworkResult =
            SocialAuthenticationNetworkSignInResult::Failed(SocialAuthenticationConstants::ErrorMessages::Unknown);
    } else if (!found->Initialized()) {
        result.NetworkResult = SocialAuthenticationNetworkSignInResult::Failed(
            SocialAuthenticationConstants::ErrorMessages::NotInitialized);
    } else if (found->SignedIn()) {
        result.NetworkResult = SocialAuthenticationNetworkSignInResult::Successful();
    } else {
        NetworkSignInStarted.SafeInvoke(network);
        m_Logger.Information("Start SignIn to " + network);
        result.NetworkResult = co_await SignInTo(found);
        if (result.NetworkResult.Status == SocialAuthenticationActionStatus::Successful
            && m_Storage.ActiveNetworks().insert(network).second)
            m_Storage.SaveStorage();
    }
    NetworkSignInFinished.SafeInvoke(result);
    co_return result;
}

Task<SocialAuthenticationNetworkSignInResult> SocialAuthenticationService::SignInTo(
    ISocialAuthenticationNetwork* network)
{
    const std::string id = network->NetworkId();
    try {
        SocialAuthenticationNetworkSignInResult result = co_await network->SignIn();
        const std::string error = result.ErrorMessage.empty() ? "" : ", error = " + result.ErrorMessage;
        m_Logger.Information("Finish SignIn to {0}, result = {1}{2}", id, EnumName(result.Status), error);
        co_return result;
    } catch (const std::exception& error) {
        const std::string message = "Exception while network [" + id + "] SignIn: " + error.what();
        m_Logger.Error(error, message);
        co_return SocialAuthenticationNetworkSignInResult::Failed(message);
    }
}

Task<> SocialAuthenticationService::SignOut(std::string network)
{
    auto* found = Find(network);
    if (!found || !found->Initialized() || !found->SignedIn()) {
        NetworkSignOutFinished.SafeInvoke(network);
        co_return;
    }
    NetworkSignOutStarted.SafeInvoke(network);
    m_Logger.Information("Start SignOut from " + network);
    try {
        co_await found->SignOut();
        m_Logger.Information("Finish SignOut from " + network);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "Exception while SignOut from network [" + network + "]: " + error.what());
    }
    CompleteSignOut(network);
}

void SocialAuthenticationService::CompleteSignOut(const std::string& network)
{
    if (m_Storage.ActiveNetworks().erase(network) > 0)
        m_Storage.SaveStorage();
    NetworkSignOutFinished.SafeInvoke(network);
}

Task<> SocialAuthenticationService::SignOutFromAllExcept(std::string network)
{
    auto& active = m_Storage.ActiveNetworks();
    const bool kept = active.contains(network);
    std::vector<std::string> others;
    for (const std::string& id : active) {
        if (id != network)
            others.push_back(id);
    }
    active.clear();
    if (kept)
        active.insert(network);
    m_Storage.SaveStorage();

    std::vector<Task<>> signOuts;
    for (const std::string& id : others)
        signOuts.push_back(SignOut(id));
    co_await WhenAll(signOuts);
}

void SocialAuthenticationService::SuddenlySignedOut(const std::string& network)
{
    if (Find(network))
        CompleteSignOut(network);
}

} // namespace Kestrel::Platform::SocialAuthentication
