/*
 * Takes a new player's name and registers the profile from it, or registers a drawn face and
 * colour if the popup is closed. Each change of the field goes through TextChanged, and accepted
 * text is kept in m_LastText and passed to the profile service. Continue judges that kept text and
 * leads on to the edit screen, while Close draws the defaults and starts the tutorial. Both set
 * m_IsLeaving, so that just one of them takes effect.
 */
#include "game/features/player/profile/views/ProfileEnterNamePopupView.h"

#include "game/features/player/profile/ProfileNameRules.h"

namespace Features::Profile {

REGISTER_QML_TYPE(ProfileEnterNamePopupView)

void ProfileEnterNamePopupView::Construct(IProfileService& profile, IProfileSystem& system,
    Kestrel::Platform::PopupManager::IPopupManager& popups,
    Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials,
    Kestrel::Platform::WordFilter::IWordFilterService& wordFilter)
{
    m_Profile = &profile;
    m_System = &system;
    m_Popups = &popups;
    m_Tutorials = &tutorials;
    m_WordFilter = &wordFilter;
    // Read as the popup opens, so that Continue finds the lists ready.
    wordFilter.LoadFilters(Kestrel::Platform::WordFilter::AllFilterKinds);
}

// OnDisable takes back the same three subscriptions, so a popup that is disabled and enabled again
// still handles a tap once.
void ProfileEnterNamePopupView::OnEnable()
{
    m_CloseButton->OnClick.Subscribe(this, &ProfileEnterNamePopupView::Close);
    m_ContinueButton->OnClick.Subscribe(this, &ProfileEnterNamePopupView::Continue);
    m_NameInput->OnTextChanged.Subscribe(this, &ProfileEnterNamePopupView::TextChanged);
}

void ProfileEnterNamePopupView::OnDisable()
{
    m_CloseButton->OnClick.Unsubscribe(this);
    m_ContinueButton->OnClick.Unsubscribe(this);
    m_NameInput->OnTextChanged.Unsubscribe(this);
}

void ProfileEnterNamePopupView::TextChanged(const std::string& text)
{
    switch (ProfileNameRules::Judge(text)) {
    case ProfileNameRules::NameChange::Refused:
        m_Hints->ShowHint(ProfileNameHintType::NotSupported);
        // Writing to the field calls this handler again with the restored text, which is judged
        // like typed text.
        m_NameInput->SetText(m_LastText);
        break;
    // The cut text is not stored here: it comes back as a change of its own and is stored if it is
    // judged Accepted then.
    case ProfileNameRules::NameChange::Cut: m_NameInput->SetText(ProfileNameRules::CutToMaxLength(text)); break;
    case ProfileNameRules::NameChange::Accepted:
        m_LastText = text;
        m_Profile->SetName(text);
        break;
    }
}

void ProfileEnterNamePopupView::Continue()
{
    if (m_IsLeaving)
        return;
    // A failed name leaves m_IsLeaving unset, so the player can type another and tap again.
    if (ProfileNameRules::IsInvalid(m_LastText, *m_WordFilter)) {
        m_Hints->ShowHint(ProfileNameHintType::InvalidName);
        m_NameInput->SetText("");
        return;
    }
    m_IsLeaving = true;
    m_IsNameRegistered = true;
    m_Profile->Register();
    m_Popups->ClosePopup(PopupName());
    m_System->OpenEditProfile();
    m_TutorialTrigger->TriggerEvent();
}

void ProfileEnterNamePopupView::Close()
{
    if (m_IsLeaving)
        return;
    m_IsLeaving = true;
    if (!m_IsNameRegistered) {
        const int avatar = DrawAvatarId(*m_System);
        const int theme = DrawThemeId(*m_System);
        m_Profile->SetName("");
        m_Profile->RegisterDefault(avatar, theme);
        m_IsNameRegistered = true;
    }
    m_Popups->ClosePopup(PopupName());
    m_TutorialTrigger->TriggerEvent();
    m_Tutorials->StartTutorial();
}

} // namespace Features::Profile
