/*
 * Drives the win popup's two timed panels, the one between sub-popups and the one after the last.
 * Show starts listening for presses and runs the derived panel's countdown; the countdown's end,
 * or a press handed to FirstTouch, decides what comes next. The skip panel moves on in both cases,
 * while the go-ahead panel starts the next level when time runs out but on a touch only drops its
 * timer and waits for a button. The outer view hides one panel before it shows the other and
 * passes their events up.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupNavigationPanelsView.h"

#include "engine/scene/Input.h"
#include "engine/scene/pictures/RasterAhead.h"

#include <QQuickItem>

namespace Features::MahjongGameWinPopup {

REGISTER_QML_TYPE(MahjongGameWinPopupSkipPanelView)
REGISTER_QML_TYPE(MahjongGameWinPopupGoAheadPanelView)
REGISTER_QML_TYPE(MahjongGameWinPopupNavigationPanelsView)

void MahjongGameWinPopupNavigationPanelBaseView::Show()
{
    // A second call while the panel is shown must not subscribe again or restart the countdown.
    if (std::exchange(m_IsVisible, true))
        return;

    Input::Current().Pressed.Subscribe(this, &MahjongGameWinPopupNavigationPanelBaseView::TouchAction);
    m_Animator->SetTrigger("Show");
    // Not awaited: the countdown runs on by itself with a fresh token.
    ApprovedShow(m_Countdown.Restart());
}

void MahjongGameWinPopupNavigationPanelBaseView::Hide()
{
    if (!std::exchange(m_IsVisible, false))
        return;

    StopCountdown();
    m_Animator->SetTrigger("Hide");
}

Task<> MahjongGameWinPopupNavigationPanelBaseView::RasteriseAhead() const
{
    return Engine::RasteriseAhead(m_Panel);
}

// Ends the listening as well as the countdown, so no further press is heard until the next Show. A
// press on the skip panel gets here twice, from TouchAction and again from Skip.
void MahjongGameWinPopupNavigationPanelBaseView::StopCountdown()
{
    Input::Current().Pressed.Unsubscribe(this);
    m_Countdown.Cancel();
}

void MahjongGameWinPopupNavigationPanelBaseView::TouchAction(const PointerEvent& press)
{
    if (LeavesToItsTarget(press))
        return;
    StopCountdown();
    FirstTouch();
}

Task<> MahjongGameWinPopupSkipPanelView::ApprovedShow(CancellationToken countdown)
{
    // Each wait takes at least a frame, so at 60 frames a second the default 5 seconds, about 500
    // steps, last over 8. A value of 0 moves on at once.
    for (auto timeLeft = static_cast<float>(TimeToThinkSeconds()); timeLeft > 0; timeLeft -= CountdownStep)
        co_await Wait::Seconds(CountdownStep, countdown);
    Skip();
}

bool MahjongGameWinPopupSkipPanelView::LeavesToItsTarget(const PointerEvent& press) const
{
    const auto button = press.Target ? press.Target.Get<Button>() : Ref<Button>();
    if (!button || !button->IsInteractable())
        return false;
    // A sub-popup's part that has faded out, as an ended ad offer has, still takes presses, but the player sees none.
    double opacity = 1;
    // An item's own opacity leaves out its parents', so the whole chain is multiplied: an opaque
    // button in a parent at 0.04 comes to 0.04, below FaintestShown, and the press moves on.
    for (const QQuickItem* item = press.Target.Item(); item; item = item->parentItem())
        opacity *= item->opacity();
    return opacity >= FaintestShown;
}

void MahjongGameWinPopupSkipPanelView::Skip()
{
    StopCountdown();
    OnSkipPressed.SafeInvoke();
}

void MahjongGameWinPopupGoAheadPanelView::Construct(
    Leagues::ILeaguesService& leagues, UserProgress::IUserProgressService& progress)
{
    m_Leagues = &leagues;
    m_Progress = &progress;
}

void MahjongGameWinPopupGoAheadPanelView::OnCreate()
{
    m_LobbyButton->OnClick.Subscribe(this, &MahjongGameWinPopupGoAheadPanelView::GoToLobby);
    m_NextLevelButton->OnClick.Subscribe(this, &MahjongGameWinPopupGoAheadPanelView::GoToNextLevel);
    m_NoTimerTextOnButton->SetArgs(m_Progress->GetLevel());
    m_TimerText->SetArgs(m_Progress->GetLevel(), TimeToThinkSeconds());
    // Asked once, at creation; a later change in the leagues does not show or hide the button.
    m_LobbyButton->Object().SetActive(m_Leagues->Available());
}

Task<> MahjongGameWinPopupGoAheadPanelView::ApprovedShow(CancellationToken countdown)
{
    ShowTimer(true);

    const auto total = static_cast<float>(TimeToThinkSeconds());
    int lastWhole = TimeToThinkSeconds();
    for (float timeLeft = total; timeLeft > 0; timeLeft -= CountdownStep) {
        m_TimerImage->SetFillAmount(timeLeft / total);
        // Writes the label only when a whole second is passed, not in each step: at 4.99 the whole
        // part drops from 5 to 4 and the label shows 5, rounded up.
        if (const int whole = static_cast<int>(timeLeft); std::exchange(lastWhole, whole) != whole)
            ShowSecondsLeft(static_cast<int>(std::ceil(timeLeft)));
        co_await Wait::Seconds(CountdownStep, countdown);
    }

    // The loop leaves the label at 1 and the fill just above zero, so both get their end values
    // here.
    m_TimerImage->SetFillAmount(0);
    ShowSecondsLeft(0);
    GoToNextLevel();
}

void MahjongGameWinPopupGoAheadPanelView::ShowTimer(bool isShown)
{
    m_NoTimerText.SetActive(!isShown);
    m_NoTimerTextOnButton->Object().SetActive(!isShown);
    m_TimerText->Object().SetActive(isShown);
    m_TimerImage->setVisible(isShown);
    m_TimerTextOnButton.SetActive(isShown);
}

void MahjongGameWinPopupGoAheadPanelView::ShowSecondsLeft(int seconds)
{
    m_TimerText->SetArgs(m_Progress->GetLevel(), seconds);
    m_TimerText->UpdateView();
}

void MahjongGameWinPopupGoAheadPanelView::GoToNextLevel()
{
    StopCountdown();
    OnNextLevelPressed.SafeInvoke();
}

void MahjongGameWinPopupGoAheadPanelView::GoToLobby()
{
    StopCountdown();
    OnGoToLobbyPressed.SafeInvoke();
}

void MahjongGameWinPopupNavigationPanelsView::OnCreate()
{
    m_SkipPanel->OnSkipPressed.Subscribe(this, [this] { OnSkipPressed.SafeInvoke(); });
    m_GoAheadPanel->OnGoToLobbyPressed.Subscribe(this, [this] { OnGoToLobbyPressed.SafeInvoke(); });
    m_GoAheadPanel->OnNextLevelPressed.Subscribe(this, [this] { OnNextLevelPressed.SafeInvoke(); });
}

Task<> MahjongGameWinPopupNavigationPanelsView::RasteriseAhead() const
{
    co_await m_SkipPanel->RasteriseAhead();
    co_await m_GoAheadPanel->RasteriseAhead();
}

void MahjongGameWinPopupNavigationPanelsView::ShowGoAheadPanel()
{
    HideSkipPanel();
    m_GoAheadPanel->Show();
}

void MahjongGameWinPopupNavigationPanelsView::ShowSkipPanel()
{
    HideGoAheadPanel();
    m_SkipPanel->Show();
}

void MahjongGameWinPopupNavigationPanelsView::HideAll()
{
    HideGoAheadPanel();
    HideSkipPanel();
}

} // namespace Features::MahjongGameWinPopup
