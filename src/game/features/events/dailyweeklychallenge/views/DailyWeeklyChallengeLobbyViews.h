/*
 * Declares the components that show the challenge's icon in the lobby, leave the lobby for its
 * screen and keep its tutorial going between the two. Services arrive through Construct as
 * references and are kept as plain pointers that nothing here deletes, so they have to outlive the
 * component. Construct has to run before the lifecycle methods, which use those pointers
 * unchecked. What a component remembers between calls is small: flags that waiting tasks or
 * OnDestroy read later, and the home of the hint's closer.
 */
#pragma once

#include "game/features/common/gametutorial/views/GameTutorialScreenComponents.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeTutorialSystem.h"
#include "game/features/events/dailyweeklychallenge/views/DailyWeeklyChallengePopupViews.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "game/features/shell/lobby/ILobbyService.h"
#include "game/features/shell/lobby/views/BaseLobbyLeaveProcessor.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"

namespace Features::DailyWeeklyChallenge {

// Declared ahead, because the loader holds a Ref to a class that is defined after it.
class DailyWeeklyChallengeLobbyButtonView;

/// In the lobby: puts the challenge's icon there once its assets are on the device.
class DailyWeeklyChallengeLobbyButtonLoader : public Component {
    Q_OBJECT
    FIELD(SceneObject, container, m_Container)

public:
    // Just stores the services; the work starts in OnCreate.
    void Construct(IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeSystem& system,
        Kestrel::Platform::Navigator::INavigator& navigator, IDailyWeeklyChallengeGraphicsOverrideService& graphics,
        Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials);

protected:
    void OnCreate() override;
    // Load may be suspended in a wait at this moment. It reads the flag when it wakes and then
    // stops.
    void OnDestroy() override { m_Destroyed = true; }

private:
    // Waits for the resources, creates the icon once, waits until the lobby takes taps and then
    // asks for a tutorial. Does nothing while the challenge is off.
    Task<> Load();

    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    IDailyWeeklyChallengeSystem* m_System = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    IDailyWeeklyChallengeGraphicsOverrideService* m_Graphics = nullptr;
    // Null until Load has created the icon, and afterwards too if the icon holds no such view;
    // test it before use.
    Ref<DailyWeeklyChallengeLobbyButtonView> m_LobbyButtonView;
    bool m_Loaded = false;
    bool m_Destroyed = false;
    // The latest word from the navigator, kept for an icon that is created after it came. It
    // starts as false, so an early icon doesn't open the challenge.
    bool m_Interactive = false;
};

/// The challenge's lobby icon: locked below its level with a hint, else it opens the week; a badge counts the week
/// rewards that can be claimed.
class DailyWeeklyChallengeLobbyButtonView : public Component {
    Q_OBJECT
    FIELD(SceneObject, root, m_Root)
    FIELD(SceneObject, unlockedView, m_UnlockedView)
    FIELD(SceneObject, lockedView, m_LockedView)
    FIELD(SceneObject, lockedHint, m_LockedHint)
    FIELD(Ref<Kestrel::Platform::Localization::LocalizationTextView>, lockedHintText, m_LockedHintText)
    FIELD(SceneObject, lockedHintClosingObject, m_LockedHintClosingObject)
    FIELD(SceneObject, notificator, m_Notificator)
    FIELD(Ref<TextLabel>, notificatorText, m_NotificatorText)

public:
    void Construct(IDailyWeeklyChallengeService& challenge, UserProgress::IUserProgressService& progress,
        IDailyWeeklyChallengeWeeksService& weeks, IDailyWeeklyChallengeSystem& system, Lobby::ILobbyService& lobby);

    // Reads the challenge, the level and the week rewards anew and closes an open hint. Runs at
    // the start, on a change of level and before the challenge is opened.
    void UpdateView();
    // Q_INVOKABLE makes this and the two hint methods callable from QML, where their names are
    // looked up as text: a rename has to be made there too.
    Q_INVOKABLE void OpenChallenge();
    Q_INVOKABLE void ShowLockedHint();
    Q_INVOKABLE void HideLockedHint();
    // Guards OpenChallenge alone; the locked hint still opens when this is false.
    void SetInteractive(bool value) { m_Interactive = value; }
    // Asks the service directly, so Construct must have run.
    int GetUnlockLevel() const { return m_Challenge->MinLevel(); }
    // Counts the reward types that are available and not yet collected; 0 hides the badge.
    int GetNotificationsCount() const;

protected:
    void OnStart() override;

private:
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
    IDailyWeeklyChallengeWeeksService* m_Weeks = nullptr;
    IDailyWeeklyChallengeSystem* m_System = nullptr;
    Lobby::ILobbyService* m_Lobby = nullptr;
    // Where the closer belongs while no hint shows. ShowLockedHint moves it to the top of the
    // scene, and HideLockedHint needs the parent and the index to put it back.
    SceneObject m_ClosingParent;
    int m_ClosingSiblingIndex = 0;
    // True by default, so a view that no loader manages opens at once; the loader replaces it as
    // soon as the icon exists.
    bool m_Interactive = true;
};

/// Leaving the lobby for the challenge: its background slides in from the left while the lobby moves out.
class DailyWeeklyChallengeLobbyLeaveProcessor : public Lobby::BaseLobbyLeaveProcessor {
    Q_OBJECT
    FIELD(SceneObject, backgroundHolder, m_BackgroundHolder)
    FIELD(SceneObject, canvas, m_Canvas)
    FIELD(SceneObject, lobbyContent, m_LobbyContent)
    FIELD(Ref<Animator>, lobbyViewAnimator, m_LobbyViewAnimator)
    OPTIONAL_FIELD(float, animationTime, m_AnimationTime, 0.4f)
    OPTIONAL_FIELD(float, animationHiddenSpeed, m_AnimationHiddenSpeed, 1.5f)

public:
    void Construct(IDailyWeeklyChallengeGraphicsOverrideService& graphics) { m_Graphics = &graphics; }
    // Completes when the slide is over, or at once for a destination other than the challenge's.
    Task<> ProcessLeave(std::string leaveDestination) override;

private:
    IDailyWeeklyChallengeGraphicsOverrideService* m_Graphics = nullptr;
};

/// In the lobby: a tutorial that leads into the challenge goes on when the lobby goes.
class DailyWeeklyChallengeTutorialLobbyComponent : public Component {
    Q_OBJECT
    FIELD(Ref<GameTutorial::GameTutorialLobbyComponent>, lobbyTutorialComponent, m_LobbyTutorialComponent)

public:
    void Construct(Kestrel::Platform::Navigator::INavigator& navigator) { m_Navigator = &navigator; }

protected:
    // Subscribes to the navigator; the lobby's own tutorial component has to be told before its
    // screen is destroyed.
    void OnCreate() override;

private:
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
};

/// On the challenge's screen: its tutorial ends with the screen, unless the screen goes for the challenge again.
class DailyWeeklyChallengeTutorialFieldComponent : public Component {
    Q_OBJECT

public:
    void Construct(Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials,
        Kestrel::Platform::Navigator::INavigator& navigator);

protected:
    void OnCreate() override;
    // Stops listening, then ends the tutorial unless m_KeepTutorial was set.
    void OnDestroy() override;

private:
    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    // Set when a navigation to the challenge's scene is about to start and not reset after that,
    // as it holds for the rest of this component's life.
    bool m_KeepTutorial = false;
};

/// In the main popup: the tutorial's stages that wait for the popup and for the day's button.
class DailyWeeklyChallengeTutorialPopupComponent : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, tutorialDayButton, m_TutorialDayButton)
    FIELD(Ref<Button>, tutorialDayOfflineButton, m_TutorialDayOfflineButton)
    FIELD(Ref<GameTutorial::GameTutorialEventTrigger>, gameTutorialEventTrigger, m_GameTutorialEventTrigger)

public:
    void Construct(Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials,
        IDailyWeeklyChallengeTutorialSystem& challengeTutorial, IDailyWeeklyChallengeService& challenge);

protected:
    // Connects the day's buttons before Run starts the tutorial, so that a tap in its first stage
    // already counts.
    void OnStart() override;
    void OnDestroy() override;

private:
    // Checks that the popup is open and that a day is unlocked, starts the tutorial, waits for the
    // popup to be shown and then finishes the stages that wait for it.
    Task<> Run();

    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
    IDailyWeeklyChallengeTutorialSystem* m_ChallengeTutorial = nullptr;
    IDailyWeeklyChallengeService* m_Challenge = nullptr;
};

/// Tells the tutorial's day that its tutorial runs.
class DailyWeeklyChallengeTutorialSystemObserver
    : public Component,
      public Kestrel::Template::Features::Tutorial::ITutorialSystemObserver {
    Q_OBJECT
    FIELD(Ref<DailyWeeklyChallengeItem>, item, m_DailyWeeklyChallengeItem)

public:
    // Also registers this object as an observer, which OnDestroy must undo: the tutorial system
    // would otherwise keep a reference to a destroyed component.
    void Construct(Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials);

    // Called by the tutorial system for a tutorial that starts while this component exists;
    // OnStart covers one that was already running.
    Task<> TutorialStarted(Kestrel::Template::Features::Tutorial::TutorialLevelPtr level,
        Kestrel::Template::Features::Tutorial::ITutorialSystemView*) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
};

} // namespace Features::DailyWeeklyChallenge
