#pragma once

#include "engine/scene/Button.h"
#include "game/features/player/socialfeatures/ISocialFeaturesService.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/ui/ButtonAction.h"
#include "kestrel/template/userstate/IUserStateService.h"

#include <QVariantList>

namespace Features::SocialFeatures {

using Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService;

/// On a button that opens the connect popup; hidden while no network may be connected.
class SocialFeaturesConnectPopupOpenButtonHolder : public Kestrel::Template::UI::ButtonAction {
    Q_OBJECT
    /// The popup to open it in; empty for none.
    OPTIONAL_FIELD(std::string, optionalPopupParent, m_OptionalPopupParent)

public:
    void Construct(
        ISocialFeaturesService& features, ISocialFeaturesPopupsSystem& popups, ISocialAuthenticationService& social)
    {
        m_Features = &features;
        m_Popups = &popups;
        m_Social = &social;
    }

    void OpenPopup();

private:
    void OnCreate() override;
    void OnButtonClick() override { OpenPopup(); }

    ISocialFeaturesService* m_Features = nullptr;
    ISocialFeaturesPopupsSystem* m_Popups = nullptr;
    ISocialAuthenticationService* m_Social = nullptr;
};

class SocialFeaturesConnectPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                       public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT

public:
    Task<> InitAsync(ParamMap) override { return {}; }
};

/// One network's row in the connect popup. It decides once, as it is made, whether the network is there; then it
/// shows exactly one of its three buttons. It follows the connection, and its own sign-ins and sign-outs only.
class SocialFeaturesConnectPopupButton : public Component {
    Q_OBJECT
    FIELD(std::string, network, m_Network)
    FIELD(SceneObject, rootView, m_RootView)
    FIELD(Ref<Button>, signInButton, m_SignInButton)
    FIELD(Ref<Button>, signOutButton, m_SignOutButton)
    FIELD(Ref<Button>, noInternetButton, m_NoInternetButton)

public:
    using IInternetConnectionService = Kestrel::Template::Features::InternetConnection::IInternetConnectionService;
    using IUserStateService = Kestrel::Template::UserState::IUserStateService;

    void Construct(ISocialAuthenticationService& social, ISocialFeaturesService& features, IUserStateService& userState,
        IInternetConnectionService& connection, ISocialFeaturesPopupsSystem& popups)
    {
        m_Social = &social;
        m_Features = &features;
        m_UserState = &userState;
        m_Connection = &connection;
        m_Popups = &popups;
    }

private:
    void OnCreate() override;
    void Refresh();
    bool IsSignedIn() const;
    Task<> SignIn();
    Task<> SignOut();
    Task<> OpenFailPopup();
    Task<> Retry();

    ISocialAuthenticationService* m_Social = nullptr;
    ISocialFeaturesService* m_Features = nullptr;
    IUserStateService* m_UserState = nullptr;
    IInternetConnectionService* m_Connection = nullptr;
    ISocialFeaturesPopupsSystem* m_Popups = nullptr;
    bool m_OperationInProgress = false;
    bool m_HasFailPopup = false;
};

/// "Couldn't connect to {0}.", with a way to try again.
class SocialFeaturesConnectFailPopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                                           public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    /// Each entry {network, name}: the name to show for a network id.
    Q_PROPERTY(QVariantList names MEMBER m_Names)
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, text, m_Text)
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<Button>, tryAgainButton, m_TryAgainButton)

public:
    Task<> InitAsync(ParamMap showParams) override;

private:
    void OnCreate() override;

    QVariantList m_Names;
    std::function<void()> m_TryAgainAction;
};

} // namespace Features::SocialFeatures
