/*
 * Runs the testers' screen, on which the player's state is saved and loaded and social networks
 * are signed in and out. The main view builds one row per supported network and hands each the
 * same interaction blocker and log label, so an operation started in a row blocks the whole screen
 * and reports in the same place as a save or load. Construct must supply the services before
 * OnCreate and OnStart run, since these subscribe to them or use them.
 */
#include "kestrel/template/userstate/debugging/views/UserStateDebuggingViews.h"

#include "kestrel/template/userstate/debugging/UserStateDebuggingInitCommand.h"

#include <QQuickItem>

namespace Kestrel::Template::UserState::Debugging {

REGISTER_QML_TYPE(UserStateDebuggingNetworkView)
REGISTER_QML_TYPE(UserStateDebuggingView)
REGISTER_QML_TYPE(UserStateDebuggingPreviousSceneSaver)
REGISTER_QML_TYPE(UserStateDebuggingNavigateBackButton)
REGISTER_QML_TYPE(UserStateDebuggingNavigateToSceneButton)

using Platform::SocialAuthentication::SocialAuthenticationBoolean;
using Platform::SocialAuthentication::SocialAuthenticationSignInResult;

namespace {

void Log(const std::string& line)
{
    EngineLog::Information("[UserStateDebug]: " + line);
}

} // namespace

// Logs success as information, a cancellation as a warning and another outcome as an error. The
// line is returned so that the screen can show the same text.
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

// Ties the row to its network and must follow its creation, as Refresh and the buttons work with
// m_Network.
void UserStateDebuggingNetworkView::Init(std::string network, SceneObject interactionBlocker, Ref<TextLabel> log)
{
    m_Network = std::move(network);
    m_InteractionBlocker = interactionBlocker;
    m_Log = log;
    m_NetworkName->SetText(m_Network);
    m_FacebookWarningText.SetActive(false);
    Object().SetName(m_Network + "UserStateRow");
    Refresh();
}

void UserStateDebuggingNetworkView::OnCreate()
{
    m_SignInButton->OnClick.Subscribe(this, [this] { Run(true); });
    m_SignOutButton->OnClick.Subscribe(this, [this] { Run(false); });
    // The event covers all networks, so each row picks out its own. m_Network is read when the
    // event arrives, so subscribing does not depend on Init having run.
    m_Social->NetworkSignInFinished.Subscribe(this, [this](const SocialAuthenticationSignInResult& result) {
        if (result.Network == m_Network)
            Refresh();
    });
    m_Social->NetworkSignOutFinished.Subscribe(this, [this](const std::string& network) {
        if (network == m_Network)
            Refresh();
    });
}

// At most one button is enabled: neither before the network is initialised, then sign-out if it is
// signed in and sign-in if not. A signed-in answer other than True counts as not signed in.
void UserStateDebuggingNetworkView::Refresh()
{
    const bool initialized = m_Social->IsNetworkInitialized(m_Network);
    const bool signedIn = m_Social->IsNetworkSignedIn(m_Network) == SocialAuthenticationBoolean::True;
    m_SignInButton->SetInteractable(initialized && !signedIn);
    m_SignOutButton->SetInteractable(initialized && signedIn);
}

// Serves both buttons, true for signing in. The buttons are refreshed at the end from the
// network's actual status, whatever the result was.
Task<> UserStateDebuggingNetworkView::Run(bool signIn)
{
    m_InteractionBlocker.SetActive(true);
    // A row that the screen rebuilt meanwhile still lifts the blocker.
    const ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    const auto result = signIn ? co_await m_UserState->SignInIntoNetwork(m_Network)
                               : co_await m_UserState->SignOutFromNetwork(m_Network);
    m_Log->SetText(LogStateModification(signIn ? "SignIn" : "SignOut", result));
    Refresh();
}

void UserStateDebuggingView::Construct(
    IUserStateService& userState, Platform::SocialAuthentication::ISocialAuthenticationService& social)
{
    m_UserState = &userState;
    m_Social = &social;
}

// Clears out children already in the container, so that it holds only rows made by Refresh.
void UserStateDebuggingView::OnCreate()
{
    m_NetworksContainer.DestroyChildren();
}

void UserStateDebuggingView::OnStart()
{
    m_InteractionBlocker.SetActive(false);
    m_CloseWaitForInitializationObject->OnClick.Subscribe(this, [this] {
        // Remembered because Refresh runs again at each network's initialisation and would
        // otherwise bring the closed notice back.
        m_WaitObjectClosed = true;
        m_WaitForInitializationObject.SetActive(false);
    });
    m_SaveButton->OnClick.Subscribe(this, [this] { Save(); });
    m_LoadButton->OnClick.Subscribe(this, [this] { Load(); });
    m_Social->NetworkInitialized.Subscribe(this, [this](const std::string&) { Refresh(); });
    m_Social->AllNetworksInitialized.Subscribe(this, &UserStateDebuggingView::Refresh);
    Refresh();
}

// Rebuilds the whole list each time. The old rows are destroyed first, or a second run would show
// each network twice. It also replaces the log label's text, including the result of an earlier
// operation.
void UserStateDebuggingView::Refresh()
{
    m_WaitForInitializationObject.SetActive(!m_WaitObjectClosed && !m_Social->AreAllNetworksInitialized());
    m_NetworksContainer.DestroyChildren();
    const auto networks = m_Social->SupportedNetworks();
    Log("Supported networks: " + Strings::Join(", ", networks));
    for (const std::string& network : networks) {
        // The row is made from the template and must carry a UserStateDebuggingNetworkView.
        Instantiate(m_NetworkViewTemplate, m_NetworksContainer)
            .Require<UserStateDebuggingNetworkView>()
            ->Init(network, m_InteractionBlocker, m_LogText);
        Log(Format(
            "Network {0} initialized: {1}", network, m_Social->IsNetworkInitialized(network) ? "True" : "False"));
    }
    // Scrolls the rebuilt list back to the top.
    m_ScrollRect.Item()->setProperty("contentY", 0);
    m_LogText->SetText("State: " + m_UserState->GetGameStateIdFromServer());
}

Task<> UserStateDebuggingView::Save()
{
    m_InteractionBlocker.SetActive(true);
    // The guard lifts the blocker however the coroutine ends, also when the save throws.
    const ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    const auto result = co_await m_UserState->SaveUserState();
    m_LogText->SetText(LogStateModification("SaveState", result));
}

// An id in the field loads that state, an empty or blank field the player's own: " abc " calls
// LoadCustomUserState("abc"), while "  " calls LoadUserState.
Task<> UserStateDebuggingView::Load()
{
    // Read before the first wait, so later typing does not change which state is loaded.
    const std::string stateId = Strings::Trim(m_StateIdField.Item()->property("text").toString().toStdString());
    m_InteractionBlocker.SetActive(true);
    const ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    const auto result =
        stateId.empty() ? co_await m_UserState->LoadUserState() : co_await m_UserState->LoadCustomUserState(stateId);
    m_LogText->SetText(LogStateModification("LoadState", result));
}

// Takes the same route as the console action, so the screen that is open now is passed on as the
// one to go back to.
void UserStateDebuggingNavigateToSceneButton::OnButtonClick()
{
    OpenUserStateTestScene(*m_Navigator);
}

} // namespace Kestrel::Template::UserState::Debugging
