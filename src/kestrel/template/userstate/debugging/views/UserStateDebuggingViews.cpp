#include "kestrel/template/userstate/debugging/views/UserStateDebuggingViews.h"

#include "kestrel/template/userstate/debugging/UserStateDebuggingInitCommand.h"

#include <QQuickItem>

namespace Kestrel::Template::UserState::Debugging {

REGISTER_QML_TYPE(UserStateDebuggingNetworkView)
REGISTER_QML_TYPE(UserStateDebuggingView)

using Platform::SocialAuthentication::SocialAuthenticationBoolean;
using Platform::SocialAuthentication::SocialAuthenticationSignInResult;

std::string LogStateModification(std::string_view prefix, const UserStateModificationResult& result)
{
    const Logger logger = LoggerCreator::ForChannel("UserStateDebugging");
    const std::string line = Format("{0}: {1}", prefix, result.ToString());
    if (result.IsSuccess())
        logger.Information(line);
    else if (result.Status == UserStateModificationStatus::Canceled)
        logger.Warning(line);
    else
        logger.Error(line);
    return line;
}

void UserStateDebuggingNetworkView::Construct(
    IUserStateService& userState, Platform::SocialAuthentication::ISocialAuthenticationService& social)
{
    m_UserState = &userState;
    m_Social = &social;
}

void UserStateDebuggingNetworkView::Init(std::string network, SceneObject interactionBlocker, Ref<TextLabel> log)
{
    m_Network = std::move(network);
    m_InteractionBlocker = interactionBlocker;
    m_Log = log;
    m_NetworkName->SetText(m_Network);
    Object().SetName(m_Network + "UserStateRow");
    Refresh();
}

void UserStateDebuggingNetworkView::OnCreate()
{
    m_SignInButton->OnClick.Subscribe(this, [this] { Run(true); });
    m_SignOutButton->OnClick.Subscribe(this, [this] { Run(false); });
    m_Social->NetworkSignInFinished.Subscribe(this, [this](const SocialAuthenticationSignInResult& result) {
        if (result.Network == m_Network)
            Refresh();
    });
    m_Social->NetworkSignOutFinished.Subscribe(this, [this](const std::string& network) {
        if (network == m_Network)
            Refresh();
    });
}

void UserStateDebuggingNetworkView::Refresh()
{
    const bool initialized = m_Social->IsNetworkInitialized(m_Network);
    const bool signedIn = m_Social->IsNetworkSignedIn(m_Network) == SocialAuthenticationBoolean::True;
    m_SignInButton->SetInteractable(initialized && !signedIn);
    m_SignOutButton->SetInteractable(initialized && signedIn);
}

Task<> UserStateDebuggingNetworkView::Run(bool signIn)
{
    m_InteractionBlocker.SetActive(true);
    const ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    const auto result = signIn ? co_await m_UserState->SignInIntoNetwork(m_Network)
                               : co_await m_UserState->SignOutFromNetwork(m_Network);
    m_Log->SetText(LogStateModification(signIn ? "SignIn" : "SignOut", result));
    Refresh();
}

void UserStateDebuggingView::Construct(IUserStateService& userState,
    Platform::SocialAuthentication::ISocialAuthenticationService& social, Platform::Navigator::INavigator& navigator)
{
    m_UserState = &userState;
    m_Social = &social;
    m_Navigator = &navigator;
}

Task<> UserStateDebuggingView::Enter(ParamMap navigateParams)
{
    m_PreviousScene = navigateParams.Find<std::string>(UserStateDebuggingConstants::DebugScene::ParamPreviousSceneName);
    return {};
}

void UserStateDebuggingView::OnCreate()
{
    m_NetworksContainer.DestroyChildren();
    m_InteractionBlocker.SetActive(false);
}

void UserStateDebuggingView::OnStart()
{
    m_SaveButton->OnClick.Subscribe(this, [this] { Save(); });
    m_LoadButton->OnClick.Subscribe(this, [this] { Load(); });
    m_BackButton->OnClick.Subscribe(this, &UserStateDebuggingView::GoBack);
    m_Social->NetworkInitialized.Subscribe(this, [this](const std::string&) { Refresh(); });
    m_Social->AllNetworksInitialized.Subscribe(this, &UserStateDebuggingView::Refresh);
    Refresh();
}

void UserStateDebuggingView::Refresh()
{
    m_NetworksContainer.DestroyChildren();
    const auto networks = m_Social->SupportedNetworks();
    for (const std::string& network : networks)
        Instantiate(m_NetworkViewTemplate, m_NetworksContainer)
            .Require<UserStateDebuggingNetworkView>()
            ->Init(network, m_InteractionBlocker, m_LogText);
    m_LogText->SetText("State: " + m_UserState->GetGameStateIdFromServer());
}

Task<> UserStateDebuggingView::Save()
{
    m_InteractionBlocker.SetActive(true);
    const ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    const auto result = co_await m_UserState->SaveUserState();
    m_LogText->SetText(LogStateModification("SaveState", result));
}

Task<> UserStateDebuggingView::Load()
{
    const std::string stateId = Strings::Trim(m_StateIdField.Item()->property("text").toString().toStdString());
    m_InteractionBlocker.SetActive(true);
    const ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    const auto result =
        stateId.empty() ? co_await m_UserState->LoadUserState() : co_await m_UserState->LoadCustomUserState(stateId);
    m_LogText->SetText(LogStateModification("LoadState", result));
}

void UserStateDebuggingView::GoBack()
{
    if (!m_PreviousScene || m_PreviousScene->empty()) {
        LoggerCreator::ForChannel("UserStateDebugging")
            .Warning("Previous scene name is not set. Cannot navigate back.");
        return;
    }
    m_Navigator->Navigate(*m_PreviousScene);
}

} // namespace Kestrel::Template::UserState::Debugging
