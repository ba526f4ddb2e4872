/*
 * Drives the screens of a timed event: a main view that shows one of three state views, the popups
 * and the win popup block that host it, and a lobby icon with a countdown. A host switches the
 * main view on, calls Init, then ActivateState, which reads the stored result and activates the
 * matching state. A result state raises OnAllActivityEnded after its opening time, and its OnClose
 * leads through the main view's Close to the host, which closes the popup. Showing a result also
 * deletes it from the data provider, so whatever depends on the result has to read it before that.
 */
#include "game/features/events/timetask/views/TimeTaskViews.h"

#include "engine/scene/Assets.h"
#include "game/features/events/timetask/TimeTaskConstants.h"
#include "game/utils/TimeFormatTools.h"

#include <cmath>
#include <map>

namespace Features::TimeTask {

REGISTER_QML_TYPE(TimeTaskMainInGameStateView)
REGISTER_QML_TYPE(TimeTaskMainWinStateView)
REGISTER_QML_TYPE(TimeTaskMainLoseStateView)
REGISTER_QML_TYPE(TimeTaskMainView)
REGISTER_QML_TYPE(TimeTaskLobbyView)
REGISTER_QML_TYPE(TimeTaskBeforeTryAgainView)
REGISTER_QML_TYPE(TimeTaskLobbyIconView)
REGISTER_QML_TYPE(TimeTaskWinPopupSubPopupView)
REGISTER_QML_TYPE(TimeTaskStartViewAnalytics)

using namespace TimeTaskConstants;

namespace {

/// Read at whole seconds of the frame time, the time left to the nearest second changes once a read, in the same
/// frame as every other countdown on screen.
TimeSpan WholeSeconds(TimeSpan left)
{
    // Reads can land slightly to either side of a whole second: 59.98 s and 60.02 s left both give
    // 60 here, where cutting off the fraction would give 59 and 60.
    return TimeSpan::FromSeconds(std::round(left.TotalSeconds()));
}

} // namespace

void TimeTaskMainPopUpComponent::OnCreate()
{
    // The call is virtual, so the main view's own subscriptions are added here too.
    AddListeners();
}

void TimeTaskMainPopUpComponent::AddListeners()
{
    if (m_CloseButton)
        m_CloseButton->OnClick.Subscribe(this, [this] { Close(); });
}

void TimeTaskMainPopUpComponent::Init(std::string displayPlace, std::string mainPopupPath)
{
    // Clearing the flag lets a view that was closed before be closed again after a new Init.
    m_Closed = false;
    m_DisplayPlace = std::move(displayPlace);
    m_MainPopupPath = std::move(mainPopupPath);
}

Task<> TimeTaskMainPopUpComponent::Close()
{
    // The flag is set before the wait below, so a second tap while the hide clip plays returns at
    // once and OnClose is not raised twice.
    if (std::exchange(m_Closed, true))
        co_return;
    if (m_Animator) {
        m_Animator->SetTrigger("Hide");
        co_await Wait::Seconds(m_CloseTime);
    }
    // The object is already inactive when listeners hear OnClose, so a host may close its popup
    // straight away.
    Object().SetActive(false);
    OnClose.SafeInvoke();
}

void TimeTaskMainPopUpComponent::MakeUnInteractable()
{
    if (m_CloseButton)
        m_CloseButton->SetInteractable(false);
}

void TimeTaskMainPopUpComponent::MakeInteractable()
{
    if (m_CloseButton)
        m_CloseButton->SetInteractable(true);
}

void TimeTaskMainStateBaseView::Activate()
{
    for (const SceneObject& object : m_ObjectsToHide)
        object.SetActive(false);
    Object().SetActive(true);
    if (m_Animator)
        m_Animator->SetTrigger(AnimationShowTrigger());
    // The task is not awaited: Activate returns at once, and a derived Activate goes on to fill
    // its texts and rewards while the opening time runs.
    FinishOpening();
}

Task<> TimeTaskMainStateBaseView::FinishOpening()
{
    co_await Wait::Seconds(m_OpenTime);
    OnAllActivityEnded.SafeInvoke();
    // The handler is added after the opening time, so a touch during the clip of the first showing
    // is not taken as a close.
    if (m_UseTouchToClose && m_Touch) {
        m_Touch->SetInteractable(true);
        m_Touch->OnClick.Subscribe(this, [this] { OnClose.SafeInvoke(); });
    }
}

Task<> TimeTaskMainStateBaseView::ShowRewards(SceneObject container, SceneObject fadeGroup, std::string variant)
{
    // The group is made transparent first, so the row is not seen while its views are being
    // created over several frames.
    fadeGroup.Item()->setOpacity(0);
    co_await Wait::NextFrame();
    for (const Reward& reward : m_RewardsProvider->GetAllRewards()) {
        // Each view is awaited before the next is started, which keeps to the order of the
        // provider's list. A reward that yields no view is passed over and the rest still appear.
        const auto view = co_await m_Rewards->CreateAndFillContainer(reward.Type, container, variant);
        if (view)
            view->SetValue(reward.Amount);
    }
    co_await Wait::NextFrame();
    container.RebuildLayout();
    // A fade left from an earlier showing would go on driving the same opacity as the new one.
    m_Fade.Kill();
    m_Fade = Tweens::Fade(fadeGroup, 1, 0.5f).SetOwner(this);
}

void TimeTaskMainStateBaseView::PrepareRewardsOf(std::string_view variant) const
{
    // Counts are kept by template key, so each template is prepared once with its total. With two
    // coin rewards and one other, the coin container and icon keys, if they differ and have
    // templates, are each prepared twice over, the other reward's once. Keys without a template
    // are left out.
    std::map<std::string, int> counts;
    for (const Reward& reward : m_RewardsProvider->GetAllRewards()) {
        for (const auto type : {RewardSystemResourceType::Container, RewardSystemResourceType::Icon}) {
            if (auto key = (*m_Rewards)[type].GetResource(reward.Type, std::string(variant)); Assets::HasTemplate(key))
                ++counts[std::move(key)];
        }
    }
    for (const auto& [key, count] : counts)
        Prepare(SceneTemplate(key), count);
}

void TimeTaskMainInGameStateView::PrepareRewards() const
{
    PrepareRewardsOf(View::GeneralRewardsVariant);
}

void TimeTaskMainWinStateView::PrepareRewards() const
{
    PrepareRewardsOf(View::WinRewardsVariant);
}

void TimeTaskMainInGameStateView::Activate()
{
    TimeTaskMainStateBaseView::Activate();
    m_TargetText->SetArgs(m_Game->WinLevel());
    m_TargetText->UpdateView();
    ShowRewards(m_RewardsContainer, m_FadeGroup, View::GeneralRewardsVariant);
    // The count has no end condition and the flag is not cleared in this class, so a second
    // Activate must not start another loop on the same label.
    if (!std::exchange(m_Counting, true))
        KeepCounting();
}

Task<> TimeTaskMainInGameStateView::KeepCounting()
{
    // The text is set before the first wait, so the label does not show its placeholder until the
    // next whole second.
    for (;;) {
        m_CountdownText->SetText(
            Tools::View::TimeFormatTools::ToTimeString(WholeSeconds(m_Timers->TimeSpanToGameEnd())));
        co_await Wait::NextWholeSecond();
    }
}

void TimeTaskMainWinStateView::Activate()
{
    TimeTaskMainStateBaseView::Activate();
    ShowRewards(m_RewardsContainer, m_FadeGroup, View::WinRewardsVariant);
    // The result is used up by being shown. ActivateState and PrepareRewards both choose by
    // Winner(), so they have to read it before this point.
    if (m_Data->Winner())
        m_Data->DeleteWinner();
}

void TimeTaskMainLoseStateView::Activate()
{
    TimeTaskMainStateBaseView::Activate();
    // A lost game shows a fixed default time span instead of reading the timers, so no counting
    // loop is needed.
    m_CountdownText->SetText(Tools::View::TimeFormatTools::ToTimeString(TimeSpan()));
    if (m_Data->Loser())
        m_Data->DeleteLoser();
}

void TimeTaskMainView::AddListeners()
{
    TimeTaskMainPopUpComponent::AddListeners();
    // The other states are ignored, so what is on show stays until the game has a result.
    m_Data->OnEventStateChanged.Subscribe(this, [this](TimeTaskEventState state) {
        if (state == TimeTaskEventState::LoseGame || state == TimeTaskEventState::WonGame)
            ActivateState();
    });
    // Only the win and lose states are passed on; the end of the in-game state's opening raises
    // nothing on the main view. The casts give both pointers the one type that the list needs.
    for (TimeTaskMainStateBaseView* result : {static_cast<TimeTaskMainStateBaseView*>(m_WinState.Get()),
             static_cast<TimeTaskMainStateBaseView*>(m_LoseState.Get())}) {
        result->OnAllActivityEnded.Subscribe(this, [this] { OnAllActivityEnded.SafeInvoke(); });
        result->OnClose.Subscribe(this, [this] { Close(); });
    }
}

void TimeTaskMainView::Init(std::string displayPlace, std::string mainPopupPath)
{
    TimeTaskMainPopUpComponent::Init(std::move(displayPlace), std::move(mainPopupPath));
    // Raised after the base has stored the place, because the start analytics read DisplayPlace()
    // inside this event.
    OnPopupOpened.SafeInvoke();
}

void TimeTaskMainView::ActivateState()
{
    // All three are hidden first, so a change from game to result leaves no earlier state visible.
    // If both results are stored, the win is shown.
    m_InGameState->Deactivate();
    m_WinState->Deactivate();
    m_LoseState->Deactivate();
    if (m_Data->Winner())
        m_WinState->Activate();
    else if (m_Data->Loser())
        m_LoseState->Activate();
    else
        m_InGameState->Activate();
}

void TimeTaskMainView::PrepareRewards() const
{
    // Nothing is prepared after a loss, since the lose state puts out no rewards.
    if (m_Data->Winner())
        m_WinState->PrepareRewards();
    else if (!m_Data->Loser())
        m_InGameState->PrepareRewards();
}

Task<> TimeTaskLobbyView::InitAsync(ParamMap params)
{
    // The place is only kept here; OnStart hands it to the main view. A missing parameter becomes
    // an empty string.
    m_DisplayPlace = params.Find<std::string>(View::DisplayPlace).value_or("");
    // The rewards that its state puts out as the popup shows are made ahead: made then, each reward's container and
    // icon took 0.6 to 0.8 ms of a frame of its spring, in frames of 6.6 ms.
    m_MainView->PrepareRewards();
    return {};
}

void TimeTaskLobbyView::OnCreate()
{
    m_MainView->Object().SetActive(false);
}

void TimeTaskLobbyView::OnStart()
{
    // Listeners are added before Init and ActivateState, so no event raised by either is missed.
    m_MainView->OnClose.Subscribe(this, [this] { ClosePopup(); });
    if (m_Play)
        m_MainView->OnPlayButtonClicked.Subscribe(this, &TimeTaskLobbyView::Play);
    m_MainView->Object().SetActive(true);
    m_MainView->Init(m_DisplayPlace, PopupName());
    m_MainView->ActivateState();
}

void TimeTaskLobbyView::Play()
{
    m_System->IsPlayButtonPressed = true;
    // Close is not awaited, so navigation starts while the hide clip may still be playing.
    m_MainView->Close();
    m_Play->Navigate();
}

Task<> TimeTaskLobbyIconView::InitAsync(Kestrel::Template::Features::LiveOps::Views::LiveOpsViewDataPtr viewData)
{
    co_await InitializeAttachedViews(std::move(viewData));
    KeepCounting();
}

Task<> TimeTaskLobbyIconView::KeepCounting()
{
    for (;;) {
        m_CountdownText->SetText(
            Tools::View::TimeFormatTools::ToTimeString(WholeSeconds(m_Timers->TimeSpanToGameEnd())));
        co_await Wait::NextWholeSecond();
    }
}

void TimeTaskWinPopupSubPopupView::OnCreate()
{
    m_MainView->Object().SetActive(false);
}

void TimeTaskWinPopupSubPopupView::Init()
{
    for (const SceneObject& object : m_ObjectsToHide)
        object.SetActive(false);
}

Task<> TimeTaskWinPopupSubPopupView::Process()
{
    // Closing inside the win popup only hides the view.
    // The cooldown may have ended, and taken the result, after the win popup chose this block: then the popup goes on.
    if (!m_Data->Winner() && !m_Data->Loser()) {
        // False tells the listener that nothing was shown; true is sent once a result state has
        // finished opening.
        OnAllActionsEnded.SafeInvoke(false);
        co_return;
    }
    m_MainView->OnClose.Subscribe(this, [this] { m_Popups->ClosePopup(View::MainPopup); });
    m_MainView->OnAllActivityEnded.Subscribe(this, [this] { OnAllActionsEnded.SafeInvoke(true); });
    m_MainView->Object().SetActive(true);
    m_MainView->Init({}, View::MainPopup);
    m_MainView->ActivateState();
    // This wait is separate from the state's opening time, so Process can finish before or after
    // OnAllActionsEnded(true).
    co_await Wait::Seconds(m_ShowTime);
}

Task<> TimeTaskWinPopupSubPopupView::Hide()
{
    m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_HideTime);
    // The block is destroyed, not just hidden, so it cannot be shown again after Hide.
    Object().Destroy();
}

void TimeTaskStartViewAnalytics::OnCreate()
{
    m_MainView->OnPopupOpened.Subscribe(this, [this] {
        // A popup opened on a result is not reported as a start popup.
        if (m_Data->InGame())
            m_Analytics->SendPopupStartOpenedEvent(m_MainView->DisplayPlace());
    });
}

} // namespace Features::TimeTask
