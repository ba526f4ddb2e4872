/*
 * Runs the profile popup, with its card and its edit panel, and the button that opens it. The
 * panel edits a working copy of name, face and colour: Save writes it to the profile service, and
 * Cancel or the next enabling loads it from there again. Card and panel change places by triggers
 * on an animator, and each is prepared while hidden so that the change need not wait for its
 * pictures. The edit mode flag, held by the service, tells the card whether its close button may
 * close the popup. Signing in to Facebook runs beside this and ends in an ordinary choice of a
 * face.
 */
#include "game/features/player/profile/views/ProfilePopupViews.h"

#include "engine/scene/Incubation.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterAhead.h"
#include "game/features/player/profile/ProfileConstants.h"
#include "game/features/player/profile/ProfileNameRules.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::Profile {

using Kestrel::Platform::SocialAuthentication::SocialAuthenticationActionStatus;
using Kestrel::Platform::SocialAuthentication::SocialAuthenticationBoolean;
using Kestrel::Platform::SocialAuthentication::SocialAuthenticationSignInResult;

REGISTER_QML_TYPE(ProfileEditPanel)
REGISTER_QML_TYPE(ProfilePanel)
REGISTER_QML_TYPE(ProfilePopupView)
REGISTER_QML_TYPE(ProfileButtonView)

namespace {

void SetPicture(const Ref<Picture>& picture, const ProfileAvatarData& avatar)
{
    picture->SetSource(avatar.Avatar);
}

} // namespace

void ProfileEditPanel::Construct(IProfileService& profile, IProfileSystem& system,
    Kestrel::Platform::PopupManager::IPopupManager& popups, Tutorial::ITutorialSystem& tutorials,
    Kestrel::Platform::WordFilter::IWordFilterService& wordFilter,
    Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService& social,
    Kestrel::Template::UserState::IUserStateService& userState,
    Kestrel::Template::UserState::IUserStateSystem& userStateSystem,
    SocialFeatures::ISocialFeaturesService& socialFeatures, SocialFeatures::ISocialFeaturesPopupsSystem& socialPopups)
{
    m_Profile = &profile;
    m_System = &system;
    m_Popups = &popups;
    m_Tutorials = &tutorials;
    m_WordFilter = &wordFilter;
    // The social services are held together in one optional, which is empty until this line.
    // Everything that reads m_Social relies on Construct having run.
    m_Social.emplace(social, userState, userStateSystem, socialFeatures, socialPopups);
}

void ProfileEditPanel::OnEnable()
{
    // The panel is shown by the popup's edit state or the card's edit button; each time it starts from the profile.
    if (!m_IsFilled)
        FillLists();
    else if (!m_IsStarted)
        // Its lists were made ahead: what runs as it first shows decides the account's offer.
        ShowFacebookOffer();
    // From the second enabling on neither branch above runs, so what a sign-in has changed in the
    // offer since then is kept.
    m_IsStarted = true;
    StartFromProfile();
}

// Does nothing if the incubator does not share frames, if the lists are there already, or if an
// earlier call is still at work. OnEnable then fills the lists itself where that is still needed.
Task<> ProfileEditPanel::MakeAhead()
{
    if (!Stage::Current().Incubator().SharesFrames() || m_IsFilled || m_IsMakingAhead)
        co_return;
    m_IsMakingAhead = true;
    // Clears the flag on every way out. ProfilePanel::EditMode waits for it to clear and would not
    // open the panel if it stayed set.
    ScopeGuard made([this] { m_IsMakingAhead = false; });
    co_await FillAhead();
    // Comes after the filling, so that the new items are part of what is rasterised.
    co_await RasteriseAhead(Object());
}

// Prepares as many items as FillLists will instantiate, then fills the lists in one go. It leaves
// m_IsStarted alone, so the first OnEnable still decides the Facebook offer anew.
Task<> ProfileEditPanel::FillAhead()
{
    if (m_IsFilled)
        co_return;
    // The preparations are all begun before the first is awaited, so they run side by side and not
    // one after another.
    std::vector<Task<>> making;
    // Ids run from the minimum to the count less one: a minimum of 1 and a count of 12 give 11
    // items, 1 to 11. A count below the minimum gives 0 instead of a negative number.
    making.push_back(
        Prepare(m_AvatarItemTemplate, std::max(0, m_System->GetAvatarsCount() - m_System->GetMinimumAvatarId())));
    making.push_back(
        Prepare(m_ThemeItemTemplate, std::max(0, m_System->GetThemesCount() - m_System->GetMinimumThemeId())));
    if (IsFacebookUsable())
        making.push_back(Prepare(m_FacebookAvatarItemTemplate, 1));
    for (auto& made : making)
        co_await made;
    // Shown meanwhile, the panel has filled them itself.
    if (m_IsFilled)
        co_return;
    FillLists();
    StartFromProfile();
}

void ProfileEditPanel::StartFromProfile()
{
    // The working copy is set before RefreshView writes the name into the field, so that
    // NameEdited finds the same text and takes it for no edit.
    m_EditedName = m_Profile->GetName();
    m_EditedAvatarId = m_Profile->GetCurrentAvatarId();
    m_EditedThemeId = m_Profile->GetCurrentThemeId();
    RefreshView();
    ShowTab(true);
    // Comes last, because refilling the field can report a change, and a change can enable the
    // button.
    m_SaveButton->SetInteractable(false);
}

void ProfileEditPanel::FillLists()
{
    // Marks the lists as made, which keeps OnEnable and a FillAhead still waiting from adding
    // every item a second time.
    m_IsFilled = true;
    // Added before the loop, so the Facebook face comes first in m_AvatarItems and ShowSelection
    // meets it first.
    if (IsFacebookUsable())
        AddFacebookItem();
    for (int id = m_System->GetMinimumAvatarId(); id < m_System->GetAvatarsCount(); ++id) {
        const auto item = Instantiate(m_AvatarItemTemplate, m_AvatarsContainer).Require<ProfileAvatarItem>();
        item->Init(m_System->GetAvatarDataById(id), id);
        item.Get()->Object().SetName(Format("avatar{0}", id));
        item->OnSelected.Subscribe(this, &ProfileEditPanel::AvatarSelected);
        m_AvatarItems.push_back(item);
    }
    for (int id = m_System->GetMinimumThemeId(); id < m_System->GetThemesCount(); ++id) {
        const auto item = Instantiate(m_ThemeItemTemplate, m_ThemesContainer).Require<ProfileBaseItem>();
        item->Init(m_System->GetThemeColorById(id), id);
        item.Get()->Object().SetName(Format("theme{0}", id));
        item->OnSelected.Subscribe(this, &ProfileEditPanel::ThemeSelected);
        m_ThemeItems.push_back(item);
    }
    m_WordFilter->LoadFilters(Kestrel::Platform::WordFilter::AllFilterKinds);
    // Hidden until ShowFacebookOffer has decided, as that may wait for the tutorial.
    m_FacebookConnect.SetActive(false);
    ShowFacebookOffer();
}

// Chooses between two ways to offer the account. With a tutorial running, Facebook usable and
// nobody signed in, the connect button shows and the face is hidden; without a tutorial the button
// is hidden and the face shows.
Task<> ProfileEditPanel::ShowFacebookOffer()
{
    // The popup asks for its tutorial a frame or two after the panel is filled; until then the offer stays hidden.
    if (const auto asking = Object().GetInParents<ProfileTutorialPopupComponent>())
        co_await Wait::Until([asking] { return !asking || asking->IsSettled(); });
    // Read after the wait, since before it the popup's own tutorial may not have been started yet.
    m_TutorialRanAtStart = m_Tutorials->GetCurrentLevel() != nullptr;
    // The first edit, under its tutorial, offers the account by a button of its own instead of the face.
    m_FacebookConnect.SetActive(IsFacebookUsable() && !IsFacebookSignedIn() && m_TutorialRanAtStart);
    if (m_FacebookItem)
        m_FacebookItem->SetActive(m_Social->Features.IsEnabled() && !m_TutorialRanAtStart);
}

void ProfileEditPanel::AddFacebookItem()
{
    const auto item =
        Instantiate(m_FacebookAvatarItemTemplate, m_AvatarsContainer).Require<ProfileFacebookAvatarItem>();
    item.Get()->Object().SetName("avatarFacebook");
    item->Refresh();
    // A tap does not select the face directly: RunFacebook signs in first if needed, and calls
    // AvatarSelected once that has succeeded.
    item->OnSelected.Subscribe(this, [this](int id) { RunFacebook(FacebookAction::SelectAvatar, false, id); });
    // Hidden at first; ShowFacebookOffer or SignInFinished shows it.
    item->SetActive(false);
    m_FacebookItem = item;
    m_AvatarItems.push_back(item);
}

bool ProfileEditPanel::IsFacebookUsable() const
{
    return m_Social->Features.IsEnabled() && m_Social->Features.IsNetworkEnabled(ProfileConstants::FacebookNetwork)
        && m_Social->Authentication.IsNetworkInitialized(ProfileConstants::FacebookNetwork);
}

// Only a plain True counts as signed in; any other answer of the service leads to a sign-in.
bool ProfileEditPanel::IsFacebookSignedIn() const
{
    return m_Social->Authentication.IsNetworkSignedIn(ProfileConstants::FacebookNetwork)
        == SocialAuthenticationBoolean::True;
}

Task<> ProfileEditPanel::RunFacebook(FacebookAction action, bool retry, int id)
{
    // One sign-in at a time: further taps meanwhile are dropped, and a try again waits for the failure's popup to go.
    if (m_SigningIn && !retry)
        co_return;
    co_await Wait::While([this] { return m_SigningIn; });
    // The profile popup goes after the fail popup when the game closes it, as on the move to the reinitialising
    // screen: a sign-in started in between would run on the next screen.
    if (retry && Kestrel::Platform::PopupManager::IsInClosingPopup(Object()))
        co_return;
    m_SigningIn = true;
    // Clears the flag however the flow ends. A try again, which waits above for just that, could
    // not go on otherwise.
    ScopeGuard idle([this] { m_SigningIn = false; });
    // The await binds tighter than the &&, so the sign-in runs for both actions. Connect ends
    // there, and only SelectAvatar goes on to choose the face.
    if (co_await SignInFacebook(action, id) && action == FacebookAction::SelectAvatar)
        AvatarSelected(id);
}

// Gives true if the account is signed in, whether it was so before or became so here. On a failure
// it shows the fail popup, waits for it and gives false.
Task<bool> ProfileEditPanel::SignInFacebook(FacebookAction action, int id)
{
    if (IsFacebookSignedIn())
        co_return true;
    // A sign-in that loads another state rebuilds the screens: this flow then ends with the panel.
    const auto result = co_await m_Social->UserState.SignInIntoNetwork(ProfileConstants::FacebookNetwork);
    // The panel may have been destroyed during the wait, and nothing after this should touch its
    // objects or open a popup for it.
    if (m_Destroyed)
        co_return false;
    if (result.IsSuccess())
        co_return true;
    const auto popup = Object().GetInParents<Kestrel::Platform::PopupManager::PopupComponent>();
    // The popup's callback can be called after the panel has gone, so it holds a Ref that it tests
    // and not a bare this.
    const Ref<ProfileEditPanel> self(this);
    co_await m_Social->Popups.ShowSocialConnectFailPopup(
        ProfileConstants::FacebookNetwork,
        [self, action, id] {
            if (self)
                self->RunFacebook(action, true, id);
        },
        popup ? popup->PopupName() : std::string());
    // False even if the player chose to try again: that runs as a separate RunFacebook, which
    // selects the face itself when it succeeds.
    co_return false;
}

// Listens to the service and not to RunFacebook, so a sign-in to this network begun elsewhere
// updates the panel too. The face is shown here even if the tutorial had kept it hidden.
void ProfileEditPanel::SignInFinished(const SocialAuthenticationSignInResult& result)
{
    if (result.Network != ProfileConstants::FacebookNetwork
        || result.NetworkResult.Status != SocialAuthenticationActionStatus::Successful)
        return;
    if (m_FacebookItem) {
        m_FacebookItem->Refresh();
        m_FacebookItem->SetActive(true);
    }
    m_FacebookConnect.SetActive(false);
}

// These subscriptions are not given back in OnDisable, so the shared close button and the service
// events reach the panel while it is hidden as well.
void ProfileEditPanel::OnStart()
{
    m_SaveButton->OnClick.Subscribe(this, &ProfileEditPanel::Save);
    m_AvatarsTabButton->OnClick.Subscribe(this, [this] { ShowTab(true); });
    m_ThemesTabButton->OnClick.Subscribe(this, [this] { ShowTab(false); });
    m_NameInput->OnTextChanged.Subscribe(this, &ProfileEditPanel::NameEdited);
    m_EditNameButton->OnClick.Subscribe(this, [this] { m_NameInput->Focus(); });
    m_CloseButton->OnClick.Subscribe(this, &ProfileEditPanel::Cancel);
    m_FacebookConnectButton->OnClick.Subscribe(this, [this] { RunFacebook(FacebookAction::Connect, false, 0); });
    m_Social->UserStateSystem.NavigateToReinitializationScene.Subscribe(
        this, [this] { m_Popups->ClosePopup(ProfileConstants::ProfilePopup); });
    m_Social->Authentication.NetworkSignInFinished.Subscribe(this, &ProfileEditPanel::SignInFinished);
}

void ProfileEditPanel::ShowTab(bool avatars)
{
    m_AvatarsContainer.SetActive(avatars);
    m_ThemesContainer.SetActive(!avatars);
    m_Animator->SetBool("Themes", !avatars);
}

// Shows the stored profile and not the working copy, so callers load the working copy from the
// profile first, or have just saved it.
void ProfileEditPanel::RefreshView()
{
    const std::string name = m_Profile->GetName();
    m_NameText->SetText(name);
    // Written only if it differs, since each write is reported to NameEdited as a change.
    if (m_NameInput->Text() != name)
        m_NameInput->SetText(name);
    const ProfileAvatarData avatar = m_System->GetAvatarData();
    SetPicture(m_EditedAvatar, avatar);
    m_EditedAvatarBackground->SetColor(ToQColor(avatar.AvatarBackground));
    m_EditedThemeBackground->SetColor(ToQColor(m_System->GetThemeColor()));
    ShowSelection(m_Profile->GetCurrentAvatarId(), m_Profile->GetCurrentThemeId());
}

// Marks one item at most in each list and unmarks the rest. With ids 3, 3 and 5 and a wanted id of
// 3, only the first item is selected; an id that no item has leaves the list without a mark.
void ProfileEditPanel::ShowSelection(int avatarId, int themeId)
{
    const auto show = [](const auto& items, int id) {
        bool selected = false;
        for (const auto& item : items) {
            const bool isIt = !selected && item->Id() == id;
            selected = selected || isIt;
            isIt ? item->SelectView() : item->UnselectView();
        }
    };
    show(m_AvatarItems, avatarId);
    show(m_ThemeItems, themeId);
}

void ProfileEditPanel::NameEdited(const std::string& text)
{
    switch (ProfileNameRules::Judge(text)) {
    case ProfileNameRules::NameChange::Refused:
        m_Hints->ShowHint(ProfileNameHintType::NotSupported);
        m_NameInput->SetText(m_EditedName);
        break;
    case ProfileNameRules::NameChange::Cut: m_NameInput->SetText(ProfileNameRules::CutToMaxLength(text)); break;
    case ProfileNameRules::NameChange::Accepted:
        // Text the panel put in itself comes back here equal to the working copy, and must not
        // enable Save.
        if (text == m_EditedName)
            break;
        m_EditedName = text;
        m_NameText->SetText(text);
        m_SaveButton->SetInteractable(true);
        break;
    }
}

// Changes the working copy and the preview only; the profile keeps its old face until Save.
// Choices made while BackToCard is preparing the card are dropped.
void ProfileEditPanel::AvatarSelected(int id)
{
    if (m_IsLeaving)
        return;
    m_EditedAvatarId = id;
    m_SaveButton->SetInteractable(true);
    const ProfileAvatarData avatar = m_System->GetAvatarDataById(id);
    SetPicture(m_EditedAvatar, avatar);
    m_EditedAvatarBackground->SetColor(ToQColor(avatar.AvatarBackground));
    // Both lists are marked anew, so the edited colour is passed along; the stored one would undo
    // the mark of an unsaved choice.
    ShowSelection(id, m_EditedThemeId);
}

void ProfileEditPanel::ThemeSelected(int id)
{
    if (m_IsLeaving)
        return;
    m_EditedThemeId = id;
    m_SaveButton->SetInteractable(true);
    m_EditedThemeBackground->SetColor(ToQColor(m_System->GetThemeColorById(id)));
    ShowSelection(m_EditedAvatarId, id);
}

void ProfileEditPanel::Save()
{
    if (m_IsLeaving)
        return;
    // Checked before anything is written, so a bad name saves nothing. The name goes back to the
    // stored one, while the chosen face and colour stay in the working copy for the next try.
    if (ProfileNameRules::IsInvalid(m_EditedName, *m_WordFilter)) {
        m_Hints->ShowHint(ProfileNameHintType::InvalidName);
        m_EditedName = m_Profile->GetName();
        m_NameInput->SetText(m_EditedName);
        return;
    }
    m_Profile->SetName(m_EditedName);
    m_Profile->SetAvatarId(m_EditedAvatarId);
    m_Profile->SetThemeId(m_EditedThemeId);
    m_Profile->Register();
    m_Profile->SaveProfile();
    // Has to be off before the card is back, as ProfilePanel::Close does nothing while it is on.
    m_Profile->SetIsEditMode(false);
    m_SaveButton->SetInteractable(false);
    // Under a tutorial the popup closes from here and the card is not shown again.
    if (m_Tutorials->GetCurrentLevel() != nullptr) {
        m_TutorialTrigger->TriggerEvent();
        m_Popups->ClosePopup(ProfileConstants::ProfilePopup);
        return;
    }
    RefreshView();
    BackToCard();
}

void ProfileEditPanel::Cancel()
{
    // All three values are taken back before RefreshView, so the name it writes equals the working
    // copy and does not enable Save.
    m_EditedName = m_Profile->GetName();
    m_EditedAvatarId = m_Profile->GetCurrentAvatarId();
    m_EditedThemeId = m_Profile->GetCurrentThemeId();
    RefreshView();
    BackToCard();
    m_Profile->SetIsEditMode(false);
}

Task<> ProfileEditPanel::BackToCard()
{
    // The close button is the card's too: while the card shows, it only closes the popup.
    if (!Object().IsActive()) {
        m_Animator->SetTrigger(ProfileConstants::ProfileTrigger);
        co_return;
    }
    // Lets the first call through and drops the others. Until the guard clears the flag, Save and
    // the choice of a face or colour are blocked too.
    if (std::exchange(m_IsLeaving, true))
        co_return;
    ScopeGuard left([this] { m_IsLeaving = false; });
    // The card takes in the current profile and is rasterised while still hidden; the trigger
    // waits for that, so the old data does not flash up.
    co_await m_Card.Require<ProfilePanel>()->MakeAhead();
    m_Animator->SetTrigger(ProfileConstants::ProfileTrigger);
}

void ProfileEditPanel::OnDisable()
{
    // Id 0 stands for no face chosen, as ProfilePopupView::InitAsync sets it for the first edit.
    // The stored id is read, so a face tapped but not saved counts as none. With face 0 and colour
    // 4 stored, a face is drawn and colour 4 stays.
    if (m_Profile->GetCurrentAvatarId() != 0)
        return;
    // Leaving the first edit without a face gives one; a colour already chosen stays, and the draw is kept at once,
    // since the profile is registered and a registration by default would not store it.
    const int theme = m_Profile->GetCurrentThemeId() == 0 ? DrawThemeId(*m_System) : m_Profile->GetCurrentThemeId();
    m_Profile->RegisterDefault(DrawAvatarId(*m_System), theme);
    m_Profile->SaveSilently();
}

void ProfileEditPanel::OnDestroy()
{
    m_Destroyed = true;
    // The flag lives in the profile service and not in the panel, so it would stay on after the
    // panel has gone.
    m_Profile->SetIsEditMode(false);
}

void ProfilePanel::Construct(IProfileService& profile, UserProgress::IUserProgressService& progress,
    Kestrel::Platform::PopupManager::IPopupManager& popups, IProfileSystem& system,
    Kestrel::Template::UserData::IUserModelData& user,
    Kestrel::Platform::Localization::ILocalizationService& localization)
{
    m_Profile = &profile;
    m_Progress = &progress;
    m_Popups = &popups;
    m_System = &system;
    m_User = &user;
    m_Localization = &localization;
}

void ProfilePanel::OnEnable()
{
    m_Profile->OnProfileSaved.Subscribe(this, &ProfilePanel::Refresh);
    m_EditButton->OnClick.Subscribe(this, &ProfilePanel::EditMode);
    m_CloseButton->OnClick.Subscribe(this, &ProfilePanel::Close);
    m_CalendarHintButton->OnClick.Subscribe(this, &ProfilePanel::ShowCalendarHint);
    m_CalendarHintButton->SetInteractable(true);
    // Saves made while the card was disabled were not heard, so it reads the profile afresh each
    // time it is enabled.
    Refresh();
}

void ProfilePanel::OnDisable()
{
    m_Profile->OnProfileSaved.Unsubscribe(this);
    m_EditButton->OnClick.Unsubscribe(this);
    m_CloseButton->OnClick.Unsubscribe(this);
    m_CalendarHintButton->OnClick.Unsubscribe(this);
}

void ProfilePanel::Refresh()
{
    m_NameText->SetText(m_Profile->GetName());
    // The creation time is in Unix seconds and is shown as month and year: 1700000000 becomes
    // 11/2023. The same text fills the label and the localized hint.
    const std::string since = DateTime::FromUnixSeconds(static_cast<double>(m_User->CreatedAt())).ToString("MM/yyyy");
    m_FirstEntryText->SetText(since);
    m_FirstEntryHintText->SetText(m_Localization->GetText("profilePlayingSince", since));
    m_CurrentLevelText->SetText(ToText(m_Progress->GetLevel()));
    const ProfileAvatarData avatar = m_System->GetAvatarData();
    SetPicture(m_AvatarImage, avatar);
    m_AvatarBackgroundImage->SetColor(ToQColor(avatar.AvatarBackground));
    m_ThemeBackgroundImage->SetColor(ToQColor(m_System->GetThemeColor()));
}

Task<> ProfilePanel::EditMode()
{
    // Further taps are dropped while the first is still waiting for the panel.
    if (std::exchange(m_IsOpeningEdit, true))
        co_return;
    ScopeGuard opened([this] { m_IsOpeningEdit = false; });
    m_CalendarHintButton->SetInteractable(false);
    // Set before the wait, because ProfilePanel::Close tests it.
    m_Profile->SetIsEditMode(true);
    // The card stays until the panel's lists are made and its page rasterised, if that is still on its way.
    co_await Wait::Until([panel = m_EditPanel] { return !panel || !panel->IsMakingAhead(); });
    m_Animator->SetTrigger(ProfileConstants::EditProfileTrigger);
}

Task<> ProfilePanel::MakeAhead()
{
    // Hidden, the card listens to no save: it takes the profile as it is now, which its enabling then finds in place.
    Refresh();
    co_await RasteriseAhead(Object());
}

// In edit mode the close button belongs to the panel's Cancel, which leads back to the card, so
// the popup stays open.
void ProfilePanel::Close()
{
    if (!m_Profile->IsEditMode())
        m_Popups->ClosePopup(ProfileConstants::ProfilePopup);
}

Task<> ProfilePanel::ShowCalendarHint()
{
    if (m_IsCalendarHintShowing)
        co_return;
    m_IsCalendarHintShowing = true;
    m_CalendarHint.SetActive(true);
    m_CalendarHintAnimator->SetTrigger("Show");
    co_await Wait::Seconds(2);
    m_CalendarHintAnimator->SetTrigger("Close");
    co_await Wait::Seconds(0.5);
    // Cleared only after the closing half second, so taps during the whole 2.5 seconds do not
    // start the hint again.
    m_IsCalendarHintShowing = false;
    m_CalendarHint.SetActive(false);
}

Task<> ProfilePopupView::InitAsync(ParamMap params)
{
    m_State = params.Get<std::string>(ProfileConstants::ProfileStateParam);
    if (m_State == ProfileConstants::EditProfileTrigger) {
        // Zero ids mark the first edit as having no face or colour, which lets the panel's
        // OnDisable give them if the player leaves without saving.
        m_Profile->SetAvatarId(0);
        m_Profile->SetThemeId(0);
        // The page that its state's clip shows is the one whose pictures and labels are rasterised before the popup
        // shows, with the panel's lists filled.
        m_Pages.Item()->setProperty("page", QString::fromStdString(m_State));
        // Awaited, so the popup is not shown with empty lists. For other states the panel is made
        // later, from OnEnable, and does not hold up the card.
        co_await m_EditPanel->FillAhead();
    }
    m_Animator->SetTrigger(m_State);
}

void ProfilePopupView::OnEnable()
{
    // The card's Edit then shows the panel in a frame that only draws it.
    if (m_State != ProfileConstants::EditProfileTrigger)
        m_EditPanel->MakeAhead();
    // Set on each enabling, so a popup that is enabled again returns to the state it was opened
    // with.
    m_Animator->SetTrigger(m_State);
    m_FirstTryWinsText->SetText(AmountText(m_Stats->FirstTryWins()));
    m_FairyGiftsText->SetText(AmountText(m_Stats->FairyGifts()));
    m_CoinsRushWinsText->SetText(AmountText(m_Stats->CoinsRushWins()));
}

void ProfileButtonView::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] {
        // Asked at the tap and not at the start, so the same button leads to the profile once the
        // player has registered.
        if (m_Profile->IsRegistered())
            m_System->OpenProfile(ProfileConstants::EnterLobby);
        else
            m_System->OpenProfileCreationPopup(ProfileConstants::EnterLobby);
    });
    m_Profile->OnProfileSaved.Subscribe(this, &ProfileButtonView::Refresh);
    // A registration by default is announced by an event of its own, so listening for saves alone
    // would leave the old face on the button.
    m_Profile->OnProfileRegisteredByDefault.Subscribe(this, &ProfileButtonView::Refresh);
    Refresh();
}

void ProfileButtonView::Refresh()
{
    const ProfileAvatarData avatar = m_System->GetAvatarData();
    SetPicture(m_AvatarImage, avatar);
    m_BackgroundImage->SetColor(ToQColor(avatar.AvatarBackground));
}

} // namespace Features::Profile
