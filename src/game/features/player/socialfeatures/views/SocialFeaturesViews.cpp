/*
 * Drives the social connect screens: the button that opens the popup, one row for each network,
 * and the popup for a failed sign-in. A row signs in or out through the user state service and
 * then refreshes its buttons. A failed sign-in opens the fail popup with a callback to the row's
 * Retry, which waits for that popup to go before it signs in again. Two flags in the row keep
 * these overlapping tasks in order.
 */
#include "game/features/player/socialfeatures/views/SocialFeaturesViews.h"

#include "game/features/player/socialfeatures/SocialFeaturesConstants.h"

namespace Features::SocialFeatures {

using Kestrel::Platform::PopupManager::IsInClosingPopup;
using Kestrel::Platform::SocialAuthentication::SocialAuthenticationBoolean;
namespace Popups = SocialFeaturesPopupsConstants;

REGISTER_QML_TYPE(SocialFeaturesConnectPopupOpenButtonHolder)
REGISTER_QML_TYPE(SocialFeaturesConnectPopupView)
REGISTER_QML_TYPE(SocialFeaturesConnectPopupButton)
REGISTER_QML_TYPE(SocialFeaturesConnectFailPopupView)

void SocialFeaturesConnectPopupOpenButtonHolder::OnCreate()
{
    // Stays false when no network is supported. One enabled network is enough, and the rest are
    // then not asked about.
    bool shown = false;
    if (m_Features->IsEnabled()) {
        for (const std::string& network : m_Social->SupportedNetworks())
            shown = shown || m_Features->IsNetworkEnabled(network);
    }
    Object().SetActive(shown);
}

void SocialFeaturesConnectPopupOpenButtonHolder::OpenPopup()
{
    // The task isn't awaited, so the click handler doesn't wait for the popup to close.
    m_Popups->ShowSocialConnectPopup(m_OptionalPopupParent);
}

void SocialFeaturesConnectPopupButton::OnCreate()
{
    // All four must hold. A row that fails here gets no subscriptions, so it stays hidden until it
    // is created again.
    const bool available = m_Social->IsNetworkSupported(m_Network) && m_Social->IsNetworkInitialized(m_Network)
        && m_Features->IsEnabled() && m_Features->IsNetworkEnabled(m_Network);
    m_RootView.SetActive(available);
    if (!available)
        return;
    // The event's own value is ignored, because Refresh asks the service for the current state.
    m_Connection->OnInternetConnectionStateChanged.Subscribe(this, [this](bool) { Refresh(); });
    m_SignInButton->OnClick.Subscribe(this, [this] { SignIn(); });
    m_SignOutButton->OnClick.Subscribe(this, [this] { SignOut(); });
    Refresh();
}

bool SocialFeaturesConnectPopupButton::IsSignedIn() const
{
    // Any answer other than True counts as signed out.
    return m_Social->IsNetworkSignedIn(m_Network) == SocialAuthenticationBoolean::True;
}

void SocialFeaturesConnectPopupButton::Refresh()
{
    const bool online = m_Connection->HasAccessToInternet();
    const bool signedIn = IsSignedIn();
    // Being offline outweighs the sign-in state: with online false both other conditions fail, and
    // only this button shows.
    m_NoInternetButton->Object().SetActive(!online);
    m_SignOutButton->Object().SetActive(online && signedIn);
    m_SignInButton->Object().SetActive(online && !signedIn);
}

Task<> SocialFeaturesConnectPopupButton::SignIn()
{
    // SignOut tests the same flag, so a second tap can't start either operation while one is still
    // waiting.
    if (m_OperationInProgress || IsSignedIn())
        co_return;
    m_OperationInProgress = true;
    // A sign-in that loads another state may rebuild the screens: this flow then ends with its button.
    const auto result = co_await m_UserState->SignInIntoNetwork(m_Network);
    // The flag covers the network call only, and is cleared before the fail popup opens.
    m_OperationInProgress = false;
    Refresh();
    if (!result.IsSuccess())
        co_await OpenFailPopup();
}

Task<> SocialFeaturesConnectPopupButton::SignOut()
{
    if (m_OperationInProgress || !IsSignedIn())
        co_return;
    m_OperationInProgress = true;
    co_await m_UserState->SignOutFromNetwork(m_Network);
    m_OperationInProgress = false;
    Refresh();
}

Task<> SocialFeaturesConnectPopupButton::OpenFailPopup()
{
    m_HasFailPopup = true;
    // Clears the flag on every way out, an exception included; otherwise Retry would wait for
    // ever.
    ScopeGuard gone([this] { m_HasFailPopup = false; });
    // The callback is kept by the popup and may be called after this row has gone, so it tests
    // this reference first.
    const Ref<SocialFeaturesConnectPopupButton> self(this);
    co_await m_Popups->ShowSocialConnectFailPopup(
        m_Network,
        [self] {
            if (self)
                self->Retry();
        },
        Popups::SocialConnectPopupName);
}

Task<> SocialFeaturesConnectPopupButton::Retry()
{
    // Retry is called while the fail popup is still open. This wait hands control back to the
    // click handler, which then closes the popup.
    co_await Wait::While([this] { return m_HasFailPopup; });
    // The connect popup goes after the fail popup when the game closes it: a sign-in started in between would run
    // on the next screen, which may offer the loader no place, as the reinitialising screen does.
    if (m_SignInButton->Object().IsActiveSelf() && !IsInClosingPopup(Object()))
        co_await SignIn();
}

Task<> SocialFeaturesConnectFailPopupView::InitAsync(ParamMap showParams)
{
    const std::string network = showParams.Find<std::string>(Popups::ParamNetworkName).value_or("");
    // The network id is the fallback when no entry matches or the entry has no name. With
    // {GoogleSignIn, Google} the text shows "Google", without it "GoogleSignIn".
    std::string name = network;
    for (const QVariant& entry : m_Names) {
        const QVariantMap names = entry.toMap();
        if (names.value("network").toString().toStdString() == network) {
            if (const QVariant shown = names.value("name"); shown.isValid() && !shown.isNull())
                name = shown.toString().toStdString();
            break;
        }
    }
    m_Text->SetArgs(name);
    m_Text->UpdateView();
    // A missing callback becomes an empty function, which the click handler tests before calling.
    m_TryAgainAction = showParams.Find<std::function<void()>>(Popups::ParamCallbackName).value_or(nullptr);
    return {};
}

void SocialFeaturesConnectFailPopupView::OnCreate()
{
    m_TryAgainButton->OnClick.Subscribe(this, [this] {
        try {
            if (m_TryAgainAction)
                m_TryAgainAction();
        } catch (const std::exception& error) {
            LoggerCreator::ForChannel("SocialFeatures").Error(error, "Try again failed");
        }
        // Reached even if the action threw, so the popup closes either way.
        ClosePopup();
    });
    m_CloseButton->OnClick.Subscribe(this, [this] { ClosePopup(); });
}

} // namespace Features::SocialFeatures
