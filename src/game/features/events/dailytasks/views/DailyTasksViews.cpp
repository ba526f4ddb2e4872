/*
 * Shows the daily tasks in three places: a button with the count, a popup with a row for each
 * task, and a block of the win popup that plays the level's progress, claims finished tasks and
 * flies their rewards into a panel. The views take their numbers from the service and its tasks.
 * The same row serves both popups: one shows the present state, the other starts from the state
 * before the level and animates to the present one. In the win block OnCreate starts making the
 * rows and Process waits for them. A skip shortens the sequence but still runs it to its end.
 */
#include "game/features/events/dailytasks/views/DailyTasksViews.h"

#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterAhead.h"
#include "game/features/events/dailytasks/DailyTasksConstants.h"
#include "game/features/levelend/mahjonggamewinpopup/RewardAmounts.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupCoinsFlight.h"
#include "kestrel/platform/localization/AmountText.h"
#include "kestrel/template/ui/TimeLeftText.h"

namespace Features::DailyTasks {

REGISTER_QML_TYPE(DailyTasksButtonView)
REGISTER_QML_TYPE(DailyTasksPopupItemView)
REGISTER_QML_TYPE(DailyTasksGeneralPopupView)
REGISTER_QML_TYPE(DailyTasksGeneralPopupViewLevelButton)
REGISTER_QML_TYPE(DailyTasksWinPopupSubPopupView)
REGISTER_QML_TYPE(DailyTasksCarriedRewardsPanel)

using namespace DailyTasksConstants;
using namespace MahjongGameWinPopup;
using RebuildType = MahjongGameWinPopupRewardsPanelView::RebuildType;
using Kestrel::Platform::Navigator::NavigateProgress;

// The button.

void DailyTasksButtonView::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] { m_System->OpenDailyTasksPopup(m_ShowLevelButton); });
    m_Service->DailyTaskPreCompleted.Subscribe(this, [this] { TaskPreCompleted(); });
    m_Service->TempProgressAmountChanged.Subscribe(this, [this](DailyTaskType type, int) { ProgressMade(type); });
    // Each of these events can change the count or whether the button shows at all, so they share
    // one full redraw. The direct call at the end covers a service that became active before the
    // button existed.
    m_Service->ServiceActivated.Subscribe(this, &DailyTasksButtonView::UpdateView);
    m_Service->OnRestartTimerFinished.Subscribe(this, &DailyTasksButtonView::UpdateView);
    m_Service->DailyTasksRestarted.Subscribe(this, &DailyTasksButtonView::UpdateView);
    m_Levels->OnLevelStarted.Subscribe(this, &DailyTasksButtonView::UpdateView);
    UpdateView();
}

void DailyTasksButtonView::UpdateView()
{
    Object().SetActive(m_Service->IsActive());
    if (m_Service->IsActive())
        Show(m_Service->CompletedDailyTasksCount(), static_cast<int>(m_Service->DailyTasks().size()));
}

void DailyTasksButtonView::Show(int done, int all)
{
    // 3 of 3 shows the icon and 2 of 3 the text. An empty set, 0 of 0, shows the text, since
    // nothing has been completed.
    m_CompleteIcon.SetActive(done == all && all > 0);
    m_ProgressText->setVisible(done != all || all == 0);
    m_ProgressText->SetText(ProgressText(done, all));
}

Task<> DailyTasksButtonView::ProgressMade(DailyTaskType type)
{
    const DailyTaskPtr task = m_Service->GetDailyTaskByType(type);
    // A task that has reached its target is left to TaskPreCompleted, which plays "Done", so the
    // two triggers do not meet.
    if (!m_Animator || !task || task->TempAmount() >= task->TargetAmount())
        co_return;
    co_await Wait::While([this] { return m_Popups->HasPopups(); });
    // Checked again, as the animator may have gone during the wait.
    if (m_Animator)
        m_Animator->SetTrigger("Progress");
}

Task<> DailyTasksButtonView::TaskPreCompleted()
{
    co_await Wait::While([this] { return m_Popups->HasPopups(); });
    // Includes tasks finished in the running level that no win has kept yet. UpdateView goes back
    // to the completed ones, for example when the next level starts.
    Show(m_Service->PreCompletedDailyTasksCount(), static_cast<int>(m_Service->DailyTasks().size()));
    if (m_Animator)
        m_Animator->SetTrigger("Done");
}

// A task's row.

void DailyTasksPopupItemView::Init(DailyTaskPtr model, std::string rewardVariant)
{
    // The model comes first, because SetRewards reads it. The reward views arrive one by one, and
    // nothing here waits for them.
    m_Model = std::move(model);
    SetRewards(std::move(rewardVariant));
}

Task<> DailyTasksPopupItemView::SetRewards(std::string rewardVariant)
{
    const std::vector<Reward> rewards = m_Model->Rewards();
    for (const Reward& reward : rewards) {
        const auto view = co_await m_Rewards->CreateAndFillContainer(reward.Type, m_RewardsContainer, rewardVariant);
        // A view that could not be made ends the filling; the rewards after it are not tried.
        if (!view)
            co_return;
        view->SetValue(reward.Amount);
        m_RewardContainers.push_back(view);
    }
}

void DailyTasksPopupItemView::ShowActualState()
{
    UpdateTexts();
    // The temp bar includes the running level and the main bar does not. A target of 0 divides by
    // 1 instead.
    SetTemp(static_cast<double>(m_Model->TempAmount()) / std::max(1, m_Model->TargetAmount()));
    // A streak fills the main bar only when it is whole: at 1 of 2 the temp bar can stand at a
    // half while the main bar stays at 0, and at 2 of 2 it is full.
    SetMain(IsStreak() && m_Model->CurrentAmount() != m_Model->TargetAmount()
            ? 0
            : static_cast<double>(m_Model->CurrentAmount()) / std::max(1, m_Model->TargetAmount()));
    UpdateRewardsView();
}

void DailyTasksPopupItemView::ShowPreClaimState()
{
    UpdateTexts();
    SetTemp(static_cast<double>(m_Model->TempAmount()) / std::max(1, m_Model->TargetAmount()));
    // Starts from the amount before the win, so that AnimProgress has a way to go: a task that
    // went from 1 to 2 of 4 begins at 0.25 and then moves to 0.5.
    SetMain(IsStreak() && !m_Model->IsCompleted()
            ? 0
            : static_cast<double>(m_Model->LastCurrentAmount()) / std::max(1, m_Model->TargetAmount()));
    UpdateRewardsView();
}

void DailyTasksPopupItemView::UpdateTexts()
{
    // Format puts the target into the text, so "Win {0} levels" with a target of 2 reads "Win 2
    // levels".
    m_Texts->SetTextWithIcons(m_Description, Format(m_Model->Description(), m_Model->TargetAmount()));
    m_ProgressText->SetText(ProgressText(m_Model->TempAmount(), m_Model->TargetAmount()));
}

void DailyTasksPopupItemView::SetMain(double value)
{
    m_ProgressMainSlider.Item()->setProperty("value", value);
}

void DailyTasksPopupItemView::SetTemp(double value)
{
    m_ProgressTempSlider.Item()->setProperty("value", value);
}

void DailyTasksPopupItemView::UpdateRewardsView()
{
    const bool claimed = m_Model->IsClaimed();
    m_RewardPanel.SetActive(!claimed);
    m_RewardIcon.SetActive(!claimed);
    m_DoneIcon.SetActive(claimed);
}

bool DailyTasksPopupItemView::HasProgress() const
{
    if (IsStreak())
        return m_Model->LastCurrentAmount() == m_Model->CurrentAmount() && !m_Model->IsCompleted();
    return m_Model->LastCurrentAmount() != m_Model->CurrentAmount();
}

Task<> DailyTasksPopupItemView::AnimProgress()
{
    if (m_Model->LastCurrentAmount() == m_Model->CurrentAmount())
        co_return;
    const double value = static_cast<double>(m_Model->CurrentAmount()) / std::max(1, m_Model->TargetAmount());
    const bool atTarget = m_Model->CurrentAmount() == m_Model->TargetAmount();
    // After a skip the bar takes its end value at once, with no tween to wait for. A streak short
    // of its target ends at 0 either way.
    if (m_IsSkip) {
        SetMain(IsStreak() && !atTarget ? 0 : value);
    } else if (!IsStreak() || atTarget) {
        m_Tweener = Tweens::Property(m_ProgressMainSlider, "value", value, m_AddProgressAnimTime).SetOwner(this);
        co_await m_Tweener;
    } else {
        SetMain(0);
    }
}

void DailyTasksPopupItemView::Skip(bool isSkip)
{
    // A skip cannot be taken back. Completing the tween puts the bar at its end and lets a waiting
    // AnimProgress go on, while a call with false before a skip leaves the flag as it was.
    if (m_IsSkip)
        return;
    m_IsSkip = isSkip;
    m_Tweener.Complete();
}

// The popup.

Task<> DailyTasksGeneralPopupView::InitAsync(ParamMap params)
{
    // A missing parameter counts as no button.
    if (m_LevelButton && params.Find<bool>(PopupParams::HasLevelButton).value_or(false))
        m_LevelButton->SetLevelButtonVisible();
    return {};
}

void DailyTasksGeneralPopupView::OnStart()
{
    m_Service->OnRestartTimerTick.Subscribe(this, &DailyTasksGeneralPopupView::ShowTime);
    m_Service->OnRestartTimerFinished.Subscribe(this, &DailyTasksGeneralPopupView::BuildRows);
    m_CloseButton->OnClick.Subscribe(this, [this] { ClosePopup(); });
    BuildRows();
    // Fills in the time now instead of leaving it blank until the first tick.
    ShowTime(m_Service->SecondsToRestart());
}

void DailyTasksGeneralPopupView::BuildRows()
{
    // The rows are made anew each time, so the old objects go first; otherwise the list would show
    // both sets.
    for (const SceneObject& row : m_Rows)
        row.Destroy();
    m_Rows.clear();
    for (const DailyTaskPtr& task : m_Service->DailyTasks()) {
        const SceneObject row = Instantiate(m_ItemTemplate, m_ItemContainer, m_Container);
        const auto item = row.Require<DailyTasksPopupItemView>();
        item->Init(task, Currency::Variant);
        item->ShowActualState();
        m_Rows.push_back(row);
    }
}

// Clamped before the conversion to a whole number: a negative rest reads as zero, and a huge one
// stays within the integer's range.
void DailyTasksGeneralPopupView::ShowTime(double seconds)
{
    // Whole days are not shown.
    m_TimerText->SetText(Kestrel::Template::UI::ClockText(static_cast<std::int64_t>(std::clamp(seconds, 0.0, 1e12))));
}

// The popup's level button.

void DailyTasksGeneralPopupViewLevelButton::OnCreate()
{
    // The popup may have asked for the button before this runs, and then it must stay visible.
    if (!m_IsButtonVisible)
        m_LevelButtonHolder.SetActive(false);
    // It sits where the screen's own level button is, so the player finds it in its place above the dimmer.
    if (const auto spot = m_Spots->GetSpot(m_LevelButtonSpotName))
        m_LevelButtonHolder.SetWorldPosition(SceneObject(spot->Transform()).WorldPosition());
}

void DailyTasksGeneralPopupViewLevelButton::SetLevelButtonVisible()
{
    m_IsButtonVisible = true;
    m_LevelButtonHolder.SetActive(true);
    FireAnimation();
    // A second call plays the animation again but must not subscribe twice.
    if (std::exchange(m_IsSubscribed, true))
        return;
    // The player pressed it: a level starts, and the popup goes.
    m_Navigator->OnNavigationProgressUpdated.Subscribe(this, [this] {
        // Ends the subscription first, so that further progress of the same navigation does not
        // ask the popup to close again.
        m_Navigator->OnNavigationProgressUpdated.Unsubscribe(this);
        if (m_PopupViewHolder)
            m_PopupViewHolder->ClosePopup();
    });
}

void DailyTasksGeneralPopupViewLevelButton::FireAnimation()
{
    // A trigger set on an inactive object would be lost, so it is noted and OnEnable fires it.
    if (m_LevelButtonAnimator->Object().IsActive()) {
        m_LevelButtonAnimator->SetTrigger(View::LeaguesInstantTrigger);
        return;
    }
    m_IsAnimationTriggerScheduled = true;
}

void DailyTasksGeneralPopupViewLevelButton::OnEnable()
{
    // Clears the note as it reads it, so one request plays once, however often the object is
    // enabled.
    if (std::exchange(m_IsAnimationTriggerScheduled, false))
        m_LevelButtonAnimator->SetTrigger(View::LeaguesInstantTrigger);
}

void DailyTasksGeneralPopupViewLevelButton::OnDestroy()
{
    m_Navigator->OnNavigationProgressUpdated.Unsubscribe(this);
}

// The win block.

void DailyTasksWinPopupSubPopupView::CreateRewardedAdsView(std::string rewardedAdsAssetName, int level, int difficulty)
{
    LoadAdsView(std::move(rewardedAdsAssetName), level, difficulty);
}

Task<> DailyTasksWinPopupSubPopupView::LoadAdsView(std::string assetName, int level, int difficulty)
{
    const SceneObject object = co_await InstantiateAsync(assetName, m_AdditionalViewParent);
    // If the asset cannot be made or lacks the view, m_AdsView stays empty and Process leaves the
    // ads stage out.
    if (const auto view = object ? object.Get<MahjongGameWinPopupRewardedAdsView>() : nullptr) {
        m_AdsView = view;
        view->Init(m_FlyContainer, m_RewardsPanel, level, difficulty);
    }
}

void DailyTasksWinPopupSubPopupView::OnCreate()
{
    // Kept so that Process can wait until the last row is there.
    m_RowsMade = MakeRows();
}

Task<> DailyTasksWinPopupSubPopupView::MakeRows()
{
    // The block is made while the cat cheers, out of sight, and so are its rows: after the block's own rasters, one row
    // in a frame that draws little, as the cheering's frames between the cat's poses do, and rasterised ahead too, so
    // that neither the frames that bring the block in nor its spring make them. Once the block plays, no frame waits.
    m_ItemContainer.SetActive(false);
    co_await RasteriseAhead(Object());
    const auto light = [this] {
        return m_IsProcessing || Stage::Current().LastDrawMilliseconds() < LightFrameDrawMilliseconds;
    };
    // A copy, because the loop waits between rows and the service's list may be replaced
    // meanwhile.
    for (const DailyTaskPtr& task : std::vector(m_Service->DailyTasks())) {
        co_await Wait::Until(light);
        const SceneObject row = co_await InstantiateAsync(m_ItemTemplate.Key(), m_ItemContainer, m_Container);
        const auto item = row.Require<DailyTasksPopupItemView>();
        // Its rewards' views are made as it is set up, which waits for such a frame too: the row may have come to
        // life in any frame of its making.
        co_await Wait::Until(light);
        item->Init(task, Currency::WinPopupVariant);
        item->ShowPreClaimState();
        // A row made after the player skipped shows its bar at its end at once, as the others do.
        item->Skip(m_IsSkip);
        m_Items.push_back(item);
    }
    co_await RasteriseAhead(m_ItemContainer);
}

void DailyTasksWinPopupSubPopupView::Init()
{
    // Set before the rewards' own Init, so that no flight can begin without a place in the panel
    // to land on.
    m_AdditionalRewards->RewardBeforeFly = std::bind_front(&DailyTasksWinPopupSubPopupView::MakeRoomFor, Ref(this));
    m_AdditionalRewards->RewardFlyEnded.Subscribe(
        this, [this](const RewardPtr& reward) { m_RewardsPanel->TryUpdateReward(*reward); });
    m_AdditionalRewards->MultipliersFlyEnded.Subscribe(
        this, [this](const RewardMultipliers& multipliers) { m_RewardsPanel->ApplyMultipliers(multipliers); });
    m_AdditionalRewards->Init(m_FlyContainer);
}

Task<> DailyTasksWinPopupSubPopupView::MakeRoomFor(RewardPtr reward)
{
    // Adds the place without moving the others, then shifts the whole panel in one animation.
    co_await m_RewardsPanel->CreateReward(reward, RebuildType::None, false);
    co_await m_RewardsPanel->Rebuild(RebuildType::Animated);
}

Task<> DailyTasksWinPopupSubPopupView::Process()
{
    // Has to precede the wait for m_RowsMade: it ends the row making's search for light frames,
    // which could otherwise hold up the block.
    m_IsProcessing = true;
    m_TasksBlock.Item()->setOpacity(1);
    m_AdditionalViewParent.Item()->setOpacity(0);

    // The panel first shows the amounts before the multipliers, which fly in later.
    for (const RewardPtr& reward : m_Rewards) {
        for (const auto& model : m_AdditionalRewardsModels) {
            // A factor of 0 means that the model does not multiply this type. With several models,
            // each takes its own factor out in turn.
            if (const float factor = model.Multipliers.GetOr(reward->Type); factor != 0)
                reward->Amount = AmountBeforeMultiplier(reward->Amount, factor);
        }
    }
    co_await WhenAll(m_RewardsPanel->AddOrUpdateRewards(m_Rewards, RebuildType::None, true));
    co_await m_RewardsPanel->Rebuild(RebuildType::Immediately);
    // Started here and awaited only after the show time, so the badges are made while the block is
    // being shown.
    const Task<> badges = m_AdditionalRewards->CreateAdditionalRewards(m_AdditionalRewardsModels);
    // The rows show together once the block has sprung in: scaled with it, they would be drawn anew in each frame of
    // its spring, the frames in which the cat steps aside.
    co_await m_RowsMade;
    co_await Wait::While([this] { return m_Animator->IsPlaying("Show"); });
    m_ItemContainer.SetActive(true);

    if (!m_IsSkip) {
        m_OpenTweener = Tweens::Delay(this, m_ShowTime);
        co_await m_OpenTweener;
    }
    co_await badges;
    co_await m_AdditionalRewards->ProcessAdditionalRewards();
    if (const auto coins = Object().GetInParents<MahjongGameWinPopupCoinsFlight>())
        coins->Fly();

    // A copy with a check of each row, since a row can disappear during the waits below.
    for (const auto& item : std::vector(m_Items)) {
        if (!item)
            continue;
        // A claim turns "Progress" off, so it is turned on again before the next row as long as
        // some row still has progress to show.
        if (std::ranges::any_of(m_Items, [](const auto& other) { return other && other->HasProgress(); })) {
            m_Animator->SetBool("Progress", true);
            co_await Wait::Seconds(0.4);
        }
        co_await item->AnimProgress();
        // True only for a task claimed by this very call, so rewards fly once and rows that are
        // unfinished or already claimed are passed over.
        if (item->TryClaim()) {
            m_Animator->SetBool("Progress", false);
            co_await Wait::Seconds(0.2);
            co_await ClaimFlight(item);
        }
    }

    if (m_AdsView) {
        // With the flag already set, SkipStage returns at once during the ads stage, and the
        // flights there play at their full length even if the tasks were skipped.
        m_IsSkip = true;
        m_FlyContainer->SetSkip(false);
        co_await SwitchView(true);
        co_await m_AdsView->Run();
        co_await SwitchView(false);
    }
    OnAllActionsEnded.SafeInvoke(true);
    co_await Wait::Seconds(0.15);
    m_Animator->SetBool("Progress", false);
}

Task<> DailyTasksWinPopupSubPopupView::ClaimFlight(Ref<DailyTasksPopupItemView> item)
{
    const FlyGroupPtr group = m_FlyContainer->CreateFlyGroup(m_FlyAnimTime);
    for (const auto& reward : item->RewardContainers()) {
        // A reward view that is gone or has nothing to fly is left out of the group; its amount
        // still reaches the panel below.
        if (const auto flyer =
                reward ? reward->GetSceneObject().Get<MahjongGameWinPopupFlyObjectContainerView>() : nullptr)
            group->RegisterFlyItem(*flyer);
    }
    co_await group->AddObjectsToFlyContainer();
    co_await group->ProcessBeforeFly();
    // The row changes to its claimed look after the rewards have moved to the fly container and
    // before they set off. Earlier, hiding its reward panel would hide them too.
    if (item)
        item->UpdateRewardsView();
    group->LaunchFly(Ease::InCubic);
    co_await group->AwaitAllFlyFinish();
    // Rows of types that the panel lacks are shown too, so that no reward flies to nowhere.
    RewardsList rewards;
    for (const Reward& reward : item ? item->Model()->Rewards() : std::vector<Reward>())
        rewards.Add(reward);
    co_await WhenAll(m_RewardsPanel->AddOrUpdateRewards(rewards, RebuildType::Animated, true));
    // Released last, when the panel already shows the new amounts.
    m_FlyContainer->ReleaseGroup(group->Id());
}

Task<> DailyTasksWinPopupSubPopupView::SwitchView(bool toAdditional)
{
    const SceneObject out = toAdditional ? m_TasksBlock : m_AdditionalViewParent;
    const SceneObject in = toAdditional ? m_AdditionalViewParent : m_TasksBlock;
    // Each side has its own tween, so switching back stops the fade still running on that same
    // object instead of fighting it.
    Tween& outFade = toAdditional ? m_TasksFade : m_AdsFade;
    Tween& inFade = toAdditional ? m_AdsFade : m_TasksFade;
    outFade.Kill();
    outFade = Tweens::Fade(out, 0, m_SwitchAnimTime);
    // The fades overlap by half: with a time of 0.4 seconds the second starts at 0.2 and ends at
    // 0.6. The method returns as the second starts, not when it ends.
    co_await Wait::Seconds(m_SwitchAnimTime / 2);
    inFade.Kill();
    inFade = Tweens::Fade(in, 1, m_SwitchAnimTime);
}

void DailyTasksWinPopupSubPopupView::SkipStage()
{
    // Works once. The flag is set before anything is hurried along, so the stages still to come
    // see it too.
    if (std::exchange(m_IsSkip, true))
        return;
    m_OpenTweener.Kill();
    m_Animator->SetTrigger("Skip");
    m_AdditionalRewards->Skip(true);
    if (m_FlyContainer)
        m_FlyContainer->SetSkip(true);
    for (const auto& item : m_Items) {
        if (item)
            item->Skip(true);
    }
}

Task<> DailyTasksWinPopupSubPopupView::Hide()
{
    if (m_FlyContainer) {
        m_FlyContainer->SetSkip(false);
        // The collected rewards fly on with the rest of the sequence, in its shared group.
        if (const auto group = m_FlyContainer->TryGetFlyGroup(m_GlobalFlyGroupGuid); group && m_RewardsPanelFlyObj) {
            // Only joins the group. Launching it is left to whoever runs the shared sequence.
            group->RegisterFlyItem(*m_RewardsPanelFlyObj);
            co_await group->AddObjectsToFlyContainer();
        }
    }
    m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_HideTime);
    // Last, after the time given to the hide animation, because the whole block goes with it.
    Object().Destroy();
}

Task<> DailyTasksCarriedRewardsPanel::Process(SceneObject, SceneObject root)
{
    // The first call starts the hold, and a second one marks the panel as taken. If that comes
    // before the hold time is over, Hold leaves the panel alone. Neither call keeps the sequence
    // waiting.
    if (std::exchange(m_IsCarried, true))
        m_IsTaken = true;
    else
        Hold(std::move(root));
    return {};
}

Task<> DailyTasksCarriedRewardsPanel::Hold(SceneObject root)
{
    co_await Wait::Seconds(m_HoldTime);
    if (m_IsTaken || !root)
        co_return;
    // A skip makes the fade last no time, but the panel still goes through the same steps and is
    // destroyed after it.
    m_Fade = Tweens::Fade(root, 0, IsSkip() ? 0.f : m_FadeTime);
    co_await m_Fade;
    // Asked again, since the object may have been destroyed during the fade.
    if (root)
        root.Destroy();
}

void DailyTasksWinPopupSubPopupView::OnDestroy()
{
    // Stops the delay and both fades, so that none goes on working on objects that are being
    // destroyed.
    m_OpenTweener.Kill();
    m_TasksFade.Kill();
    m_AdsFade.Kill();
}

} // namespace Features::DailyTasks
