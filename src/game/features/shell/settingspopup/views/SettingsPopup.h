/*
 * Declares the settings popup, whose invokable methods are there for QML to call. Construct
 * supplies the services that the other methods work through, so it must run first. The fields are
 * scene objects to switch on and off, apart from the label, which gets the user id. Two things can
 * change after the popup is filled: the share buttons, which follow the connection, and the hint
 * that appears for a moment after a copy.
 */
#pragma once

#include "engine/scene/pictures/TextLabel.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/deleteuser/IDeleteUserSystem.h"
#include "kestrel/template/gdpr/GdprAnalytics.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"
#include "kestrel/template/support/ISupportSystem.h"
#include "kestrel/template/userdata/UserModel.h"
#include "kestrel/template/userstate/IUserStateSystem.h"

namespace Features::SettingsPopup {

class SettingsPopup : public Kestrel::Platform::PopupManager::PopupComponent,
                      public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<TextLabel>, userIdLabel, m_UserIdLabel)
    FIELD(SceneObject, userIdCopyHint, m_UserIdCopyHint)
    FIELD(SceneObject, mainMenuButton, m_MainMenuButton)
    FIELD(SceneObject, shareLinkButton, m_ShareLinkButton)
    FIELD(SceneObject, shareLinkNoInternetButton, m_ShareLinkNoInternetButton)
    FIELD(SceneObject, privacyOptionsButton, m_PrivacyOptionsButton)

public:
    using IPopupManager = Kestrel::Platform::PopupManager::IPopupManager;
    using INavigator = Kestrel::Platform::Navigator::INavigator;
    using IUserModelData = Kestrel::Template::UserData::IUserModelData;
    using IDeleteUserSystem = Kestrel::Template::Features::DeleteUser::IDeleteUserSystem;
    using ISupportSystem = Kestrel::Template::Features::Support::ISupportSystem;
    using IInternetConnectionService = Kestrel::Template::Features::InternetConnection::IInternetConnectionService;
    using IUserStateSystem = Kestrel::Template::UserState::IUserStateSystem;
    using IGdprPrivacyOptionsSystem = Kestrel::Template::Features::Gdpr::IGdprPrivacyOptionsSystem;

    // The privacy options come as a pointer because they may be null; their button then stays
    // hidden and ShowPrivacyOptions does nothing. The services are not owned, so they must outlive
    // the popup.
    void Construct(IPopupManager& popups, INavigator& navigator, IUserModelData& user, IDeleteUserSystem& deleteUser,
        ISupportSystem& support, Leagues::ILeaguesService& leagues, IInternetConnectionService& connection,
        IUserStateSystem& userState, IGdprPrivacyOptionsSystem* privacyOptions);

    // Ignores its parameters, since everything shown comes from the services. The main menu and
    // privacy buttons are decided only here, so a later change in the leagues or the privacy
    // options doesn't reach them.
    Task<> InitAsync(ParamMap) override;

    // Only proposes the deletion; the popup itself deletes nothing.
    Q_INVOKABLE void DeleteAccount() { m_DeleteUser->ProposeUserDeletion(); }
    Q_INVOKABLE void ShowPrivacyOptions();
    Q_INVOKABLE void ShowTermsAndConditions();
    Q_INVOKABLE void ShowPrivacyPolicy();
    Q_INVOKABLE void ContactSupport() { m_Support->OpenSupport(); }
    // Reads the id from the user data again, not from the label.
    Q_INVOKABLE void CopyUserId();
    // Shows the how-to-play popup on the Game layer, passing this popup's own key along.
    Q_INVOKABLE void OpenGuide();

private:
    void OnStart() override;
    // Serves both InitAsync and the connection event, so the first state and later changes follow
    // one rule.
    void UpdateShareButtons();
    // Takes the hint down one second after showing it.
    Task<> ShowCopyHint();

    IPopupManager* m_Popups = nullptr;
    INavigator* m_Navigator = nullptr;
    IUserModelData* m_User = nullptr;
    IDeleteUserSystem* m_DeleteUser = nullptr;
    ISupportSystem* m_Support = nullptr;
    Leagues::ILeaguesService* m_Leagues = nullptr;
    IInternetConnectionService* m_Connection = nullptr;
    IUserStateSystem* m_UserState = nullptr;
    // Null is a valid value here, so test it before use.
    IGdprPrivacyOptionsSystem* m_PrivacyOptions = nullptr;
};

} // namespace Features::SettingsPopup
