#include "game/features/player/profile/views/ProfileControls.h"

#include "game/features/player/profile/ProfileConstants.h"

#include <QQuickItem>

namespace Features::Profile {

REGISTER_QML_TYPE(ProfileNameInput)
REGISTER_QML_TYPE(ProfileNameHints)
REGISTER_QML_TYPE(ProfileTutorialPopupComponent)
REGISTER_QML_TYPE(ProfileBaseItem)
REGISTER_QML_TYPE(ProfileAvatarItem)
REGISTER_QML_TYPE(ProfileFacebookAvatarItem)

void ProfileNameInput::OnCreate()
{
    QObject::connect(m_Input.Item(), SIGNAL(textChanged()), this, SLOT(InputChanged()));
}

std::string ProfileNameInput::Text() const
{
    return m_Input->property("text").toString().toStdString();
}

void ProfileNameInput::SetText(const std::string& text)
{
    // Putting text in reports a change again, as typing does.
    m_Input->setProperty("text", QString::fromStdString(text));
}

void ProfileNameInput::Focus()
{
    m_Input->forceActiveFocus();
}

void ProfileNameInput::InputChanged()
{
    OnTextChanged.SafeInvoke(Text());
}

Task<> ProfileNameHints::ShowHint(ProfileNameHintType type)
{
    if (m_IsShowing)
        co_return;
    m_InvalidNameHint.SetActive(type == ProfileNameHintType::InvalidName);
    m_NotSupportedHint.SetActive(type == ProfileNameHintType::NotSupported);
    m_IsShowing = true;
    m_Bubble.SetActive(true);
    m_Animator->SetTrigger("Show");
    // The hint goes with the popup: this coroutine ends with its component.
    co_await Wait::Seconds(2.5);
    m_Animator->SetTrigger("Close");
    co_await Wait::Seconds(0.5);
    m_IsShowing = false;
    m_Bubble.SetActive(false);
}

void ProfileTutorialPopupComponent::OnStart()
{
    if (m_StartOnStart)
        StartSoon();
}

Task<> ProfileTutorialPopupComponent::StartSoon()
{
    // The popup's tutorial layer takes over the tutorials' view as it starts, which may be after this component; and a
    // screen that came up while the popup was on its way has put its own over it. The popup's comes on top again.
    co_await Wait::Frames(1);
    if (const auto view = Object().GetInChildren<Kestrel::Template::Features::Tutorial::ITutorialSystemView>())
        m_Tutorials->SetView(view);
    // That screen may also have started the profile's tutorial already, in its own view: it starts again in this one.
    const auto running = m_Tutorials->GetCurrentLevel();
    if (running && running->Id().starts_with(ProfileConstants::ProfileLiveOpsId)) {
        m_Tutorials->TerminateTutorial();
        co_await Wait::Frames(1);
    }
    m_Tutorials->StartTutorial();
    m_Asked = true;
}

void ProfileTutorialPopupComponent::OnDestroy()
{
    if (!m_StartOnStart)
        m_Tutorials->StartTutorial();
}

void ProfileBaseItem::OnStart()
{
    m_SelectButton->OnClick.Subscribe(this, [this] {
        if (IsActiveAndEnabled())
            Select();
    });
}

void ProfileBaseItem::Init(const ProfileColor& color, int id)
{
    m_ColorBackground->SetColor(ToQColor(color));
    m_SelectedColorBackground->SetColor(ToQColor(color));
    m_Id = id;
}

void ProfileBaseItem::Select()
{
    OnSelected.SafeInvoke(m_Id);
    if (m_TutorialTrigger)
        m_TutorialTrigger->TriggerEvent();
}

void ProfileBaseItem::SelectView()
{
    m_Frame.SetActive(false);
    m_SelectedFrame.SetActive(true);
    SceneObject(m_SelectedColorBackground.Get()).SetActive(true);
}

void ProfileBaseItem::UnselectView()
{
    m_Frame.SetActive(true);
    m_SelectedFrame.SetActive(false);
    SceneObject(m_SelectedColorBackground.Get()).SetActive(false);
}

void ProfileAvatarItem::Init(const ProfileAvatarData& avatar, int id)
{
    ProfileBaseItem::Init(avatar.AvatarBackground, id);
    m_Avatar->SetSource(avatar.Avatar);
    m_SelectedAvatar->SetSource(avatar.Avatar);
}

void ProfileAvatarItem::SelectView()
{
    ProfileBaseItem::SelectView();
    SceneObject(m_SelectedAvatar.Get()).SetActive(true);
}

void ProfileAvatarItem::UnselectView()
{
    ProfileBaseItem::UnselectView();
    SceneObject(m_SelectedAvatar.Get()).SetActive(false);
}

void ProfileFacebookAvatarItem::Refresh()
{
    m_NoPicture.SetActive(true);
    if (m_Social->IsNetworkSignedIn(ProfileConstants::FacebookNetwork)
        == Kestrel::Platform::SocialAuthentication::SocialAuthenticationBoolean::True) {
        Init(m_System->GetAvatarDataById(ProfileConstants::FacebookAvatarId), ProfileConstants::FacebookAvatarId);
        m_NoPicture.SetActive(false);
    }
    SetId(ProfileConstants::FacebookAvatarId);
}

} // namespace Features::Profile
