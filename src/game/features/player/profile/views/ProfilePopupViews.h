#pragma once

#include "engine/scene/pictures/TextLabel.h"
#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "game/features/player/profile/views/ProfileControls.h"
#include "game/features/player/socialfeatures/ISocialFeaturesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/platform/wordfilter/IWordFilterService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "kestrel/template/userstate/IUserStateSystem.h"

namespace Features::Profile {

namespace Tutorial = Kestrel::Template::Features::Tutorial;

/// The edit panel: the name, a face and a colour, saved together.
class ProfileEditPanel : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, facebookConnect, m_FacebookConnect)
    FIELD(Ref<Button>, facebookConnectButton, m_FacebookConnectButton)
    FIELD(SceneTemplate, avatarItemTemplate, m_AvatarItemTemplate)
    FIELD(SceneTemplate, facebookAvatarItemTemplate, m_FacebookAvatarItemTemplate)
    FIELD(SceneTemplate, themeItemTemplate, m_ThemeItemTemplate)
    FIELD(SceneObject, avatarsContainer, m_AvatarsContainer)
    FIELD(SceneObject, themesContainer, m_ThemesContainer)
    FIELD(Ref<Button>, saveButton, m_SaveButton)
    FIELD(Ref<Picture>, editedAvatar, m_EditedAvatar)
    FIELD(Ref<Picture>, editedAvatarBackground, m_EditedAvatarBackground)
    FIELD(Ref<Picture>, editedThemeBackground, m_EditedThemeBackground)
    FIELD(Ref<Button>, avatarsTabButton, m_AvatarsTabButton)
    FIELD(Ref<Button>, themesTabButton, m_ThemesTabButton)
    FIELD(Ref<ProfileNameInput>, nameInput, m_NameInput)
    FIELD(Ref<TextLabel>, nameText, m_NameText)
    FIELD(Ref<Button>, editNameButton, m_EditNameButton)
    FIELD(Ref<ProfileNameHints>, hints, m_Hints)
    FIELD(Ref<GameTutorial::GameTutorialEventTrigger>, tutorialTrigger, m_TutorialTrigger)
    /// The card's page, which Save and Cancel bring back.
    FIELD(SceneObject, card, m_Card)

public:
    struct Social {
        Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService& Authentication;
        Kestrel::Template::UserState::IUserStateService& UserState;
        Kestrel::Template::UserState::IUserStateSystem& UserStateSystem;
        SocialFeatures::ISocialFeaturesService& Features;
        SocialFeatures::ISocialFeaturesPopupsSystem& Popups;
    };

    void Construct(IProfileService& profile, IProfileSystem& system,
        Kestrel::Platform::PopupManager::IPopupManager& popups, Tutorial::ITutorialSystem& tutorials,
        Kestrel::Platform::WordFilter::IWordFilterService& wordFilter,
        Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService& social,
        Kestrel::Template::UserState::IUserStateService& userState,
        Kestrel::Template::UserState::IUserStateSystem& userStateSystem,
        SocialFeatures::ISocialFeaturesService& socialFeatures,
        SocialFeatures::ISocialFeaturesPopupsSystem& socialPopups);

    /// Has the faces and colours made ahead, a share of each frame, and fills the lists with them while the panel is
    /// not shown yet, so that the frame that shows it neither makes them nor rasterises what they show.
    Task<> FillAhead();
    /// While the card shows: the same, and then the pictures and labels of the panel's page rasterised beside the
    /// frames, so that the card's Edit shows it in a frame that only draws it. At once where nothing is spread over
    /// frames, or the lists are filled.
    Task<> MakeAhead();
    bool IsMakingAhead() const { return m_IsMakingAhead; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FillLists();
    /// The panel as it starts, from the profile.
    void StartFromProfile();
    void AddFacebookItem();
    Task<> ShowFacebookOffer();
    bool IsFacebookUsable() const;
    bool IsFacebookSignedIn() const;
    enum class FacebookAction { SelectAvatar, Connect };
    Task<> RunFacebook(FacebookAction action, bool retry, int id);
    /// True once Facebook is signed in; a failure shows the connect-failure popup, whose try again repeats `action`.
    Task<bool> SignInFacebook(FacebookAction action, int id);
    void SignInFinished(const Kestrel::Platform::SocialAuthentication::SocialAuthenticationSignInResult& result);
    void RefreshView();
    void ShowSelection(int avatarId, int themeId);
    void ShowTab(bool avatars);
    void NameEdited(const std::string& text);
    void AvatarSelected(int id);
    void ThemeSelected(int id);
    void Save();
    void Cancel();
    /// Shows the card once what it shows now is rasterised: the panel stays until then, and takes no other choice.
    Task<> BackToCard();

    IProfileService* m_Profile = nullptr;
    IProfileSystem* m_System = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    Kestrel::Platform::WordFilter::IWordFilterService* m_WordFilter = nullptr;
    std::optional<Social> m_Social;
    std::vector<Ref<ProfileAvatarItem>> m_AvatarItems;
    Ref<ProfileFacebookAvatarItem> m_FacebookItem;
    std::vector<Ref<ProfileBaseItem>> m_ThemeItems;
    std::string m_EditedName;
    int m_EditedAvatarId = 0;
    int m_EditedThemeId = 0;
    bool m_TutorialRanAtStart = false;
    bool m_IsFilled = false;
    bool m_IsStarted = false;
    bool m_IsMakingAhead = false;
    bool m_IsLeaving = false;
    bool m_Destroyed = false;
    bool m_SigningIn = false;
};

/// The card: name, face, colour, since when, the level and the statistics.
class ProfilePanel : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, closeButton, m_CloseButton)
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<Button>, editButton, m_EditButton)
    FIELD(Ref<TextLabel>, nameText, m_NameText)
    FIELD(Ref<TextLabel>, firstEntryText, m_FirstEntryText)
    FIELD(Ref<TextLabel>, currentLevelText, m_CurrentLevelText)
    FIELD(Ref<Picture>, avatarImage, m_AvatarImage)
    FIELD(Ref<Picture>, avatarBackgroundImage, m_AvatarBackgroundImage)
    FIELD(Ref<Picture>, themeBackgroundImage, m_ThemeBackgroundImage)
    FIELD(Ref<Button>, calendarHintButton, m_CalendarHintButton)
    FIELD(Ref<Animator>, calendarHintAnimator, m_CalendarHintAnimator)
    FIELD(SceneObject, calendarHint, m_CalendarHint)
    FIELD(Ref<TextLabel>, firstEntryHintText, m_FirstEntryHintText)
    FIELD(Ref<ProfileEditPanel>, editPanel, m_EditPanel)

public:
    void Construct(IProfileService& profile, UserProgress::IUserProgressService& progress,
        Kestrel::Platform::PopupManager::IPopupManager& popups, IProfileSystem& system,
        Kestrel::Template::UserData::IUserModelData& user,
        Kestrel::Platform::Localization::ILocalizationService& localization);

    /// While the edit panel shows: the card takes what it will show and has it rasterised beside the frames, so that
    /// the way back shows it in a frame that only draws it. At once where nothing is spread over frames.
    Task<> MakeAhead();

private:
    void OnCreate() override { m_CalendarHint.SetActive(false); }
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    Task<> EditMode();
    void Close();
    Task<> ShowCalendarHint();

    IProfileService* m_Profile = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    IProfileSystem* m_System = nullptr;
    Kestrel::Template::UserData::IUserModelData* m_User = nullptr;
    Kestrel::Platform::Localization::ILocalizationService* m_Localization = nullptr;
    bool m_IsCalendarHintShowing = false;
    bool m_IsOpeningEdit = false;
};

/// The profile popup: the card, or the edit panel, as "ProfileStateParam" says.
class ProfilePopupView : public Kestrel::Platform::PopupManager::PopupComponent,
                         public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(Ref<TextLabel>, firstTryWinsText, m_FirstTryWinsText)
    FIELD(Ref<TextLabel>, fairyGiftsText, m_FairyGiftsText)
    FIELD(Ref<TextLabel>, coinsRushWinsText, m_CoinsRushWinsText)
    FIELD(Ref<ProfileEditPanel>, editPanel, m_EditPanel)
    /// The popup's root, whose "page" the state's clip sets.
    FIELD(SceneObject, pages, m_Pages)

public:
    void Construct(IProfileService& profile, IProfileGeneralStatsService& stats)
    {
        m_Profile = &profile;
        m_Stats = &stats;
    }

    Task<> InitAsync(ParamMap params) override;

private:
    void OnEnable() override;

    IProfileService* m_Profile = nullptr;
    IProfileGeneralStatsService* m_Stats = nullptr;
    std::string m_State = "Profile";
};

/// The lobby's button: the player's face; it opens the card, or the name entry for a new player.
class ProfileButtonView : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(Ref<Picture>, backgroundImage, m_BackgroundImage)
    FIELD(Ref<Picture>, avatarImage, m_AvatarImage)

public:
    void Construct(IProfileService& profile, IProfileSystem& system)
    {
        m_Profile = &profile;
        m_System = &system;
    }

private:
    void OnStart() override;
    void Refresh();

    IProfileService* m_Profile = nullptr;
    IProfileSystem* m_System = nullptr;
};

} // namespace Features::Profile
