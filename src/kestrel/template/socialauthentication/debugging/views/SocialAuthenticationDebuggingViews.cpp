/*
 * Runs the testers' sign-in screen: the root view asks the service for its supported networks and
 * makes one row for each. A row calls the service directly and sets its buttons from the service's
 * answers, so it keeps no sign-in state of its own. All rows share the root's interaction blocker
 * and picture view. Service events lead back into the refresh methods, which read the state afresh
 * instead of patching what is shown.
 */
#include "kestrel/template/socialauthentication/debugging/views/SocialAuthenticationDebuggingViews.h"

#include "kestrel/template/socialauthentication/debugging/SocialAuthenticationDebuggingInitCommand.h"

namespace Kestrel::Template::Features::SocialAuthentication::Debugging {
namespace {

using Platform::SocialAuthentication::SocialAuthenticationBoolean;
using Platform::SocialAuthentication::SocialAuthenticationSignInResult;

void Log(const std::string& line)
{
    EngineLog::Information("[SocialAuthDebug]: " + line);
}

} // namespace

REGISTER_QML_TYPE(SocialAuthenticationDebuggingAvatarView)
REGISTER_QML_TYPE(SocialAuthenticationDebuggingNetworkView)
REGISTER_QML_TYPE(SocialAuthenticationDebuggingView)
REGISTER_QML_TYPE(SocialAuthenticationDebuggingPreviousSceneSaver)
REGISTER_QML_TYPE(SocialAuthenticationDebuggingNavigateBackButton)
REGISTER_QML_TYPE(SocialAuthenticationDebuggingNavigateToSceneButton)

void SocialAuthenticationDebuggingAvatarView::OnCreate()
{
    // Closing also drops the source, so the next opening does not start from the last picture.
    m_CloseButton->OnClick.Subscribe(this, [this] {
        m_Image->SetSource("");
        Hide();
    });
}

void SocialAuthenticationDebuggingAvatarView::DisplayAvatar(
    const Platform::SocialAuthentication::AvatarTexture& texture)
{
    Object().SetActive(true);
    // The item takes the texture's own size: a 200 by 100 texture gives a 200 by 100 picture,
    // unscaled.
    m_Image->setSize(QSizeF(texture.Width, texture.Height));
    m_Image->SetSource(texture.Source.string());
}

void SocialAuthenticationDebuggingNetworkView::OnCreate()
{
    m_SignInButton->OnClick.Subscribe(this, [this] { SignIn(); });
    m_SignOutButton->OnClick.Subscribe(this, [this] { SignOut(); });
    m_LogUserInfoButton->OnClick.Subscribe(this, [this] {
        const auto info = m_Service->GetNetworkUserInformation(m_NetworkId);
        // Without user information the bare tag is written, which replaces the text of an earlier
        // click.
        m_InfoText->SetText(info ? "[UserInfo]: " + ToJson(*info).Dump(true) : "[UserInfo]");
    });
    m_LogSignInInfoButton->OnClick.Subscribe(this, [this] {
        const auto info = m_Service->GetNetworkSignInInformation(m_NetworkId);
        m_InfoText->SetText(info ? "[SignInInfo]: " + info->ToJson().Dump(true) : "[SignInInfo]");
    });
    m_ShowAvatarButton->OnClick.Subscribe(this, [this] { ShowAvatar(); });
    // The event carries the network it belongs to, and a row reacts to its own id only. Listening
    // here also catches sign-ins that were not started from this row.
    m_Service->NetworkSignInFinished.Subscribe(this, [this](const SocialAuthenticationSignInResult& result) {
        if (result.Network == m_NetworkId)
            Refresh();
    });
    m_Service->NetworkSignOutFinished.Subscribe(this, [this](const std::string& network) {
        if (network == m_NetworkId)
            Refresh();
    });
}

void SocialAuthenticationDebuggingNetworkView::Init(
    std::string network, SceneObject interactionBlocker, Ref<SocialAuthenticationDebuggingAvatarView> avatarView)
{
    // The id has to be stored before Refresh, which asks the service about the network by that id.
    m_NetworkId = std::move(network);
    m_InteractionBlocker = interactionBlocker;
    m_AvatarView = avatarView;
    m_NetworkName->SetText(m_NetworkId);
    m_FacebookWarningText.SetActive(false);
    Refresh();
}

void SocialAuthenticationDebuggingNetworkView::Refresh()
{
    const bool initialized = m_Service->IsNetworkInitialized(m_NetworkId);
    // Any answer other than True counts as signed out here.
    const bool signedIn = m_Service->IsNetworkSignedIn(m_NetworkId) == SocialAuthenticationBoolean::True;
    // Sign-in and sign-out exclude each other. An initialized, signed-out network offers sign-in
    // and the sign-in information; once signed in, it offers all but sign-in. Before
    // initialization all five buttons are off.
    m_SignInButton->SetInteractable(initialized && !signedIn);
    m_SignOutButton->SetInteractable(initialized && signedIn);
    m_LogUserInfoButton->SetInteractable(initialized && signedIn);
    m_ShowAvatarButton->SetInteractable(initialized && signedIn);
    m_LogSignInInfoButton->SetInteractable(initialized);
}

Task<> SocialAuthenticationDebuggingNetworkView::SignIn()
{
    m_InteractionBlocker.SetActive(true);
    // The guard lowers the blocker if the awaited call throws, so the screen does not stay locked.
    // On the normal path the blocker is already lowered before Refresh, and the guard merely
    // repeats that.
    ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    co_await m_Service->SignIn(m_NetworkId);
    m_InteractionBlocker.SetActive(false);
    Refresh();
}

Task<> SocialAuthenticationDebuggingNetworkView::SignOut()
{
    m_InteractionBlocker.SetActive(true);
    ScopeGuard unblock([blocker = m_InteractionBlocker] { blocker.SetActive(false); });
    co_await m_Service->SignOut(m_NetworkId);
    m_InteractionBlocker.SetActive(false);
    Refresh();
}

void SocialAuthenticationDebuggingNetworkView::ShowAvatar()
{
    const auto info = m_Service->GetNetworkUserInformation(m_NetworkId);
    // The order matters: the information and its user id are checked before the id is dereferenced
    // for the cache lookup. If something is absent, the click does nothing.
    if (!info || !info->UserId || !m_AvatarView || !m_Avatars->HasTexture(m_NetworkId, *info->UserId))
        return;
    if (const auto texture = m_Avatars->GetTexture(m_NetworkId, *info->UserId))
        m_AvatarView->DisplayAvatar(*texture);
}

void SocialAuthenticationDebuggingView::OnStart()
{
    m_InteractionBlocker.SetActive(false);
    m_CloseWaitForInitializationObject->OnClick.Subscribe(this, [this] {
        // The flag outlives the click: without it the next Refresh would bring the wait object
        // back while networks are still starting.
        m_WaitObjectClosed = true;
        m_WaitForInitializationObject.SetActive(false);
    });
    // Both events rebuild the whole list; the name of the network that has started is not needed.
    m_Service->NetworkInitialized.Subscribe(this, [this](const std::string&) { Refresh(); });
    m_Service->AllNetworksInitialized.Subscribe(this, [this] { Refresh(); });
    m_AvatarView->Hide();
    Refresh();
}

void SocialAuthenticationDebuggingView::Refresh()
{
    m_WaitForInitializationObject.SetActive(!m_WaitObjectClosed && !m_Service->AreAllNetworksInitialized());
    // Old rows go before new ones are made, otherwise each refresh would add every network again.
    // Text shown in a row is lost with it.
    m_NetworksContainer.DestroyChildren();
    const auto networks = m_Service->SupportedNetworks();
    Log("Supported networks: " + Strings::Join(", ", networks));
    for (const std::string& network : networks) {
        Instantiate(m_NetworkViewTemplate, m_NetworksContainer)
            .Require<SocialAuthenticationDebuggingNetworkView>()
            ->Init(network, m_InteractionBlocker, m_AvatarView);
        Log(Format(
            "Network {0} initialized: {1}", network, m_Service->IsNetworkInitialized(network) ? "True" : "False"));
    }
    // After a rebuild the list starts at the top again.
    m_ScrollRect.Item()->setProperty("contentY", 0);
}

void SocialAuthenticationDebuggingNavigateToSceneButton::OnButtonClick()
{
    OpenSocialAuthenticationTestScene(*m_Navigator);
}

} // namespace Kestrel::Template::Features::SocialAuthentication::Debugging
