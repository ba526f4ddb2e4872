#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/ui/NavigatorButtons.h"
#include "kestrel/template/userstate/IUserStateService.h"

namespace Kestrel::Template::UserState::Debugging {

/// Logs an outcome on the channel "UserStateDebugging" and returns its line.
std::string LogStateModification(std::string_view prefix, const UserStateModificationResult& result);

/// One network's row: sign in and out through the player-state service.
class UserStateDebuggingNetworkView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, networkName, m_NetworkName)
    FIELD(Ref<Button>, signInButton, m_SignInButton)
    FIELD(Ref<Button>, signOutButton, m_SignOutButton)
    FIELD(SceneObject, facebookWarningText, m_FacebookWarningText)

public:
    void Construct(IUserStateService& userState, Platform::SocialAuthentication::ISocialAuthenticationService& social);
    void Init(std::string network, SceneObject interactionBlocker, Ref<TextLabel> log);

private:
    void OnCreate() override;
    void Refresh();
    Task<> Run(bool signIn);

    IUserStateService* m_UserState = nullptr;
    Platform::SocialAuthentication::ISocialAuthenticationService* m_Social = nullptr;
    std::string m_Network;
    SceneObject m_InteractionBlocker;
    Ref<TextLabel> m_Log;
};

/// The screen: a row for each supported network, a save, and a load of the current or a named state. A panel waits
/// for the networks to start until it is closed.
class UserStateDebuggingView : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, networkViewTemplate, m_NetworkViewTemplate)
    FIELD(SceneObject, networksContainer, m_NetworksContainer)
    FIELD(SceneObject, waitForInitializationObject, m_WaitForInitializationObject)
    FIELD(Ref<Button>, closeWaitForInitializationObject, m_CloseWaitForInitializationObject)
    FIELD(SceneObject, scrollRect, m_ScrollRect)
    FIELD(SceneObject, interactionBlocker, m_InteractionBlocker)
    FIELD(Ref<Button>, saveButton, m_SaveButton)
    FIELD(Ref<Button>, loadButton, m_LoadButton)
    FIELD(SceneObject, stateIdField, m_StateIdField)
    FIELD(Ref<TextLabel>, logText, m_LogText)

public:
    void Construct(IUserStateService& userState, Platform::SocialAuthentication::ISocialAuthenticationService& social);

private:
    void OnCreate() override;
    void OnStart() override;
    void Refresh();
    Task<> Save();
    Task<> Load();

    IUserStateService* m_UserState = nullptr;
    Platform::SocialAuthentication::ISocialAuthenticationService* m_Social = nullptr;
    bool m_WaitObjectClosed = false;
};

/// Keeps the name of the screen to go back to, from "previousScene".
class UserStateDebuggingPreviousSceneSaver : public UI::PreviousSceneSaver {
    Q_OBJECT
};

class UserStateDebuggingNavigateBackButton : public UI::PreviousSceneBackButton {
    Q_OBJECT
};

/// A button elsewhere that opens the screen.
class UserStateDebuggingNavigateToSceneButton : public UI::ButtonAction {
    Q_OBJECT

public:
    void Construct(Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

private:
    void OnButtonClick() override;

    Platform::Navigator::INavigator* m_Navigator = nullptr;
};

} // namespace Kestrel::Template::UserState::Debugging
