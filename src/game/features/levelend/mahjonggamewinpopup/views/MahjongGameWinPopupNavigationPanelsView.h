#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "engine/scene/pictures/Picture.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/localization/views/LocalizationTextView.h"

namespace Features::MahjongGameWinPopup {

/// A panel that counts down while it is visible, and hears the first press anywhere on the screen.
class MahjongGameWinPopupNavigationPanelBaseView : public Component {
    Q_OBJECT
    /// Gets the triggers "Show" and "Hide".
    FIELD(Ref<Animator>, animator, m_Animator)
    /// What the animator shows and hides.
    FIELD(SceneObject, panel, m_Panel)
    /// The countdown takes a hundredth off this in each frame, so it lasts longer than it says.
    OPTIONAL_FIELD(int, timeToThinkSeconds, m_TimeToThinkSeconds, 5)

public:
    bool IsVisible() const { return m_IsVisible; }
    void Show();
    void Hide();
    /// Makes the first rasters of what the panel shows, while it is hidden, so that it shows without a long frame.
    Task<> RasteriseAhead() const;

protected:
    static constexpr float CountdownStep = 0.01f;

    /// The token is cancelled by `StopCountdown`, the first press and `Hide`.
    virtual Task<> ApprovedShow(CancellationToken countdown) = 0;
    virtual void FirstTouch() = 0;
    /// A press that is the target's own business, and not the panel's touch. The countdown goes on, so that a
    /// sub-popup whose every spot is a button still ends.
    virtual bool LeavesToItsTarget(const PointerEvent&) const { return false; }

    int TimeToThinkSeconds() const { return m_TimeToThinkSeconds; }
    void StopCountdown();

private:
    void TouchAction(const PointerEvent& press);

    bool m_IsVisible = false;
    CancellationTokenSource m_Countdown;
};

/// Between two sub-popups. A press on a button of the sub-popup that is done, such as an event's Play, does what the
/// button says; a press anywhere else moves on.
class MahjongGameWinPopupSkipPanelView : public MahjongGameWinPopupNavigationPanelBaseView {
    Q_OBJECT

public:
    /// At most once each time it is shown.
    Event<> OnSkipPressed;

private:
    static constexpr double FaintestShown = 0.05;

    Task<> ApprovedShow(CancellationToken countdown) override;
    void FirstTouch() override { Skip(); }
    /// A shown button that takes taps.
    bool LeavesToItsTarget(const PointerEvent& press) const override;
    void Skip();
};

/// After the last sub-popup. It starts the next level by itself unless the player touches the screen.
class MahjongGameWinPopupGoAheadPanelView : public MahjongGameWinPopupNavigationPanelBaseView {
    Q_OBJECT
    FIELD(Ref<Picture>, timerImage, m_TimerImage)
    /// Takes the level and the seconds left.
    FIELD(Ref<LocalizationTextView>, timerText, m_TimerText)
    FIELD(SceneObject, noTimerText, m_NoTimerText)
    FIELD(Ref<Button>, nextLevelButton, m_NextLevelButton)
    FIELD(SceneObject, timerTextOnButton, m_TimerTextOnButton)
    /// Takes the level.
    FIELD(Ref<LocalizationTextView>, noTimerTextOnButton, m_NoTimerTextOnButton)
    FIELD(Ref<Button>, lobbyButton, m_LobbyButton)

public:
    Event<> OnGoToLobbyPressed;
    Event<> OnNextLevelPressed;

    void Construct(Leagues::ILeaguesService& leagues, UserProgress::IUserProgressService& progress);

private:
    void OnCreate() override;
    Task<> ApprovedShow(CancellationToken countdown) override;
    void FirstTouch() override { ShowTimer(false); }
    void ShowTimer(bool isShown);
    void ShowSecondsLeft(int seconds);
    void GoToNextLevel();
    void GoToLobby();

    Leagues::ILeaguesService* m_Leagues = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
};

/// Shows one of the two panels at a time.
class MahjongGameWinPopupNavigationPanelsView : public Component {
    Q_OBJECT
    FIELD(Ref<MahjongGameWinPopupGoAheadPanelView>, goAheadPanel, m_GoAheadPanel)
    FIELD(Ref<MahjongGameWinPopupSkipPanelView>, skipPanel, m_SkipPanel)

public:
    /// Of both panels, a share of each frame, for a popup that will show them.
    Task<> RasteriseAhead() const;
    Event<> OnSkipPressed;
    Event<> OnGoToLobbyPressed;
    Event<> OnNextLevelPressed;

    bool IsAnyPanelActive() const { return m_GoAheadPanel->IsVisible() || m_SkipPanel->IsVisible(); }
    void ShowGoAheadPanel();
    void ShowSkipPanel();
    void HideGoAheadPanel() { m_GoAheadPanel->Hide(); }
    void HideSkipPanel() { m_SkipPanel->Hide(); }
    void HideAll();

private:
    void OnCreate() override;
};

} // namespace Features::MahjongGameWinPopup
