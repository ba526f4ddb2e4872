#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/Component.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "game/features/common/gametutorial/views/GameTutorialScreenComponents.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

#include <QColor>

namespace Features::Profile {

inline QColor ToQColor(const ProfileColor& color)
{
    return QColor::fromRgbF(color.r, color.g, color.b, color.a);
}

/// The text field of a name: tells every change of its text, and takes text back.
class ProfileNameInput : public Component {
    Q_OBJECT
    FIELD(SceneObject, input, m_Input)

public:
    Event<std::string> OnTextChanged;

    std::string Text() const;
    void SetText(const std::string& text);
    void Focus();

private slots:
    void InputChanged();

private:
    void OnCreate() override;
};

enum class ProfileNameHintType { InvalidName, NotSupported };

/// The bubble under a name field: one hint at a time, for a while.
class ProfileNameHints : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, bubble, m_Bubble)
    FIELD(SceneObject, invalidNameHint, m_InvalidNameHint)
    FIELD(SceneObject, notSupportedHint, m_NotSupportedHint)

public:
    Task<> ShowHint(ProfileNameHintType type);
    bool IsShowing() const { return m_IsShowing; }

private:
    void OnCreate() override { m_Bubble.SetActive(false); }

    bool m_IsShowing = false;
};

/// Starts a tutorial as a profile popup comes, or as it goes.
class ProfileTutorialPopupComponent : public Component {
    Q_OBJECT
    OPTIONAL_FIELD(bool, startOnStart, m_StartOnStart, true)

public:
    void Construct(Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials) { m_Tutorials = &tutorials; }

    /// The popup's tutorial has been asked for, or is not this component's to ask for: what runs now is what runs.
    bool IsSettled() const { return !m_StartOnStart || m_Asked; }

private:
    void OnStart() override;
    void OnDestroy() override;
    Task<> StartSoon();

    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    bool m_Asked = false;
};

/// One choice of the edit panel: a colour, or a face on its colour.
class ProfileBaseItem : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, selectButton, m_SelectButton)
    FIELD(SceneObject, frame, m_Frame)
    FIELD(SceneObject, selectedFrame, m_SelectedFrame)
    FIELD(Ref<Picture>, colorBackground, m_ColorBackground)
    FIELD(Ref<Picture>, selectedColorBackground, m_SelectedColorBackground)
    OPTIONAL_FIELD(Ref<GameTutorial::GameTutorialEventTrigger>, tutorialTrigger, m_TutorialTrigger)

public:
    Event<int> OnSelected;

    int Id() const { return m_Id; }
    void Init(const ProfileColor& color, int id);
    void Select();
    virtual void SelectView();
    virtual void UnselectView();
    void SetActive(bool isActive) { Object().SetActive(isActive); }

protected:
    void SetId(int id) { m_Id = id; }

private:
    void OnStart() override;

    int m_Id = 0;
};

class ProfileAvatarItem : public ProfileBaseItem {
    Q_OBJECT
    FIELD(Ref<Picture>, avatar, m_Avatar)
    FIELD(Ref<Picture>, selectedAvatar, m_SelectedAvatar)

public:
    void Init(const ProfileAvatarData& avatar, int id);
    void SelectView() override;
    void UnselectView() override;
};

/// The face of the player's Facebook account: its picture while signed in, else a mark that asks for it.
class ProfileFacebookAvatarItem : public ProfileAvatarItem {
    Q_OBJECT
    FIELD(SceneObject, noPicture, m_NoPicture)

public:
    void Construct(
        IProfileSystem& system, Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService& social)
    {
        m_System = &system;
        m_Social = &social;
    }

    void Refresh();

private:
    IProfileSystem* m_System = nullptr;
    Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService* m_Social = nullptr;
};

} // namespace Features::Profile
