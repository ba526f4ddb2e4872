/*
 * Declares the components of the testers' sign-in screen and of the button that leads to it. The
 * root view creates the network rows and hands each one its id, the shared blocker and the shared
 * picture view. Services arrive through Construct methods and are kept as plain pointers, which
 * have to be set before the first lifecycle method or click that uses them. The back button and
 * the scene saver take their behaviour from their base classes.
 */
#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/pictures/Picture.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationAvatarsSystem.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/ui/NavigatorButtons.h"

namespace Kestrel::Template::Features::SocialAuthentication::Debugging {

using Platform::SocialAuthentication::ISocialAuthenticationService;
using Platform::SocialAuthentication::ISocialAuthenticationServiceExtended;

/// Shows a picture at its own size over the screen.
class SocialAuthenticationDebuggingAvatarView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<Picture>, image, m_Image)

public:
    void DisplayAvatar(const Platform::SocialAuthentication::AvatarTexture& texture);
    // Deactivates the whole object; DisplayAvatar activates it again.
    void Hide() { Object().SetActive(false); }

private:
    void OnCreate() override;
};

/// One network: its state, direct sign-in and sign-out through the service, its user as JSON and its picture.
class SocialAuthenticationDebuggingNetworkView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, networkName, m_NetworkName)
    FIELD(Ref<TextLabel>, infoText, m_InfoText)
    FIELD(Ref<Button>, signInButton, m_SignInButton)
    FIELD(Ref<Button>, signOutButton, m_SignOutButton)
    FIELD(Ref<Button>, logUserInfoButton, m_LogUserInfoButton)
    FIELD(Ref<Button>, logSignInInfoButton, m_LogSignInInfoButton)
    FIELD(Ref<Button>, showAvatarButton, m_ShowAvatarButton)
    FIELD(SceneObject, facebookWarningText, m_FacebookWarningText)

public:
    // Has to run before OnCreate, which subscribes to the service's events through the pointer set
    // here. Neither object is owned, so both must outlive the row.
    void Construct(ISocialAuthenticationServiceExtended& service,
        Platform::SocialAuthentication::ISocialAuthenticationAvatarsSystem& avatars)
    {
        m_Service = &service;
        m_Avatars = &avatars;
    }

    // Completes a row after it has been instantiated; until then its network id is empty and its
    // buttons do not reflect a network.
    void Init(
        std::string network, SceneObject interactionBlocker, Ref<SocialAuthenticationDebuggingAvatarView> avatarView);

private:
    void OnCreate() override;
    void Refresh();
    Task<> SignIn();
    Task<> SignOut();
    void ShowAvatar();

    ISocialAuthenticationServiceExtended* m_Service = nullptr;
    Platform::SocialAuthentication::ISocialAuthenticationAvatarsSystem* m_Avatars = nullptr;
    std::string m_NetworkId;
    // The root passes the same object to each row, so a sign-in in one row blocks what the others
    // share with it.
    SceneObject m_InteractionBlocker;
    // May be unset: ShowAvatar checks it before use.
    Ref<SocialAuthenticationDebuggingAvatarView> m_AvatarView;
};

/// The screen's root: a row for each supported network, rebuilt whenever one has started.
class SocialAuthenticationDebuggingView : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, networkViewTemplate, m_NetworkViewTemplate)
    FIELD(SceneObject, networksContainer, m_NetworksContainer)
    FIELD(SceneObject, waitForInitializationObject, m_WaitForInitializationObject)
    FIELD(Ref<Button>, closeWaitForInitializationObject, m_CloseWaitForInitializationObject)
    FIELD(SceneObject, scrollRect, m_ScrollRect)
    FIELD(SceneObject, interactionBlocker, m_InteractionBlocker)
    FIELD(Ref<SocialAuthenticationDebuggingAvatarView>, avatarView, m_AvatarView)

public:
    void Construct(ISocialAuthenticationService& service) { m_Service = &service; }

private:
    // Clears what the container already holds, so that only rows made by Refresh remain.
    void OnCreate() override { m_NetworksContainer.DestroyChildren(); }
    void OnStart() override;
    void Refresh();

    ISocialAuthenticationService* m_Service = nullptr;
    // Set when the tester closes the wait object and not reset afterwards, so the choice holds as
    // long as this view lives.
    bool m_WaitObjectClosed = false;
};

/// Keeps the name of the screen to go back to, from "previousScene".
class SocialAuthenticationDebuggingPreviousSceneSaver : public UI::PreviousSceneSaver {
    Q_OBJECT
};

// Adds nothing to its base but a type of its own.
class SocialAuthenticationDebuggingNavigateBackButton : public UI::PreviousSceneBackButton {
    Q_OBJECT
};

/// A button elsewhere that opens the screen.
class SocialAuthenticationDebuggingNavigateToSceneButton : public UI::ButtonAction {
    Q_OBJECT

public:
    // The navigator is not owned and must be set before the first click, which dereferences it
    // unchecked.
    void Construct(Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

private:
    void OnButtonClick() override;

    Platform::Navigator::INavigator* m_Navigator = nullptr;
};

} // namespace Kestrel::Template::Features::SocialAuthentication::Debugging
