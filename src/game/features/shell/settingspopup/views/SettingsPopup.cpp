/*
 * Fills the settings popup and answers its buttons. InitAsync writes the user id and decides which
 * buttons show, from the navigation state, the leagues, the connection and the privacy options.
 * OnStart subscribes to two events: a change of connection updates the share buttons, and a
 * request to reinitialize closes the popup. The other handlers open a web page or another popup,
 * or copy the user id.
 */
#include "game/features/shell/settingspopup/views/SettingsPopup.h"

#include "engine/device/Clipboard.h"
#include "engine/device/LinkOpener.h"
#include "engine/device/Settings.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/shell/settingspopup/SettingsPopupConstants.h"

namespace Features::SettingsPopup {

using namespace Kestrel::Platform::PopupManager;

namespace {

void OpenPage(const std::string& path)
{
    // The path is appended as it is, so it must begin with a slash and the setting must not end
    // with one.
    LinkOpener::Current().Open(Settings::Get("WEBSITE", "https://wayfarer-puzzle.com") + path);
}

} // namespace

REGISTER_QML_TYPE(SettingsPopup)

void SettingsPopup::Construct(IPopupManager& popups, INavigator& navigator, IUserModelData& user,
    IDeleteUserSystem& deleteUser, ISupportSystem& support, Leagues::ILeaguesService& leagues,
    IInternetConnectionService& connection, IUserStateSystem& userState, IGdprPrivacyOptionsSystem* privacyOptions)
{
    // May be null, unlike the services that come in as references.
    m_PrivacyOptions = privacyOptions;
    m_Popups = &popups;
    m_Navigator = &navigator;
    m_User = &user;
    m_DeleteUser = &deleteUser;
    m_Support = &support;
    m_Leagues = &leagues;
    m_Connection = &connection;
    m_UserState = &userState;
}

Task<> SettingsPopup::InitAsync(ParamMap)
{
    m_UserIdLabel->SetText(m_User->UserId());
    const bool isOnBoard =
        m_Navigator->CurrentState()->Name() == MahjongGameView::MahjongGameViewConstants::NavigationName;
    // Away from the board the button is hidden, whatever the leagues say.
    m_MainMenuButton.SetActive(isOnBoard && m_Leagues->Available());
    UpdateShareButtons();
    // Hidden both when there is no privacy system and when that system needs no options. The null
    // test must come first.
    m_PrivacyOptionsButton.SetActive(m_PrivacyOptions && m_PrivacyOptions->IsNeeded());
    return {};
}

void SettingsPopup::ShowPrivacyOptions()
{
    // Tested here too, because QML can call this method whatever state the button is in.
    if (m_PrivacyOptions)
        m_PrivacyOptions->Show();
}

void SettingsPopup::OnStart()
{
    // InitAsync sets the share buttons once; this keeps them right when the connection changes
    // later.
    m_Connection->OnInternetConnectionStateChanged.Subscribe(this, &SettingsPopup::UpdateShareButtons);
    m_UserState->NavigateToReinitializationScene.Subscribe(this, &SettingsPopup::ClosePopup);
}

void SettingsPopup::ShowTermsAndConditions()
{
    OpenPage("/terms-of-service");
}

void SettingsPopup::ShowPrivacyPolicy()
{
    OpenPage("/privacy-policy");
}

void SettingsPopup::CopyUserId()
{
    Clipboard::Current().SetText(m_User->UserId());
    // Not awaited, so the call returns while the hint is still up.
    ShowCopyHint();
}

void SettingsPopup::OpenGuide()
{
    using namespace SettingsPopupConstants;
    m_Popups->ShowPopup(HowToPlayPopupKey, ShowParams::On(PopupLayers::Game), SettingsPopupKey);
}

void SettingsPopup::UpdateShareButtons()
{
    // One reading decides both buttons, so exactly one of them is switched on.
    const bool isOnline = m_Connection->HasAccessToInternet();
    m_ShareLinkButton.SetActive(isOnline);
    m_ShareLinkNoInternetButton.SetActive(!isOnline);
}

Task<> SettingsPopup::ShowCopyHint()
{
    m_UserIdCopyHint.SetActive(true);
    co_await Wait::Seconds(1);
    m_UserIdCopyHint.SetActive(false);
}

} // namespace Features::SettingsPopup
