/*
 * Runs the league's blocks of the win popup as sequences of awaited steps. The members block shows
 * the table and rewards as they were before the level's points and multipliers, lets badges and
 * rewards fly in, then moves the table to its present state and reports the end. A skip does not
 * leave the sequence: it sets a flag and shortens waits while the steps keep their order. The
 * second block shows the finished leagues' popups and closes with them.
 */
#include "game/features/events/leagues/views/LeaguesWinPopupViews.h"

#include "engine/scene/pictures/RasterAhead.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/events/leagues/LeaguesConstants.h"
#include "game/features/levelend/mahjonggamewinpopup/RewardAmounts.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyGroup.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyObjectView.h"

namespace Features::Leagues {

using namespace MahjongGameWinPopup;
using RebuildType = MahjongGameWinPopupRewardsPanelView::RebuildType;

REGISTER_QML_TYPE(LeaguesMembersWinPopupSubPopupView)
REGISTER_QML_TYPE(FinishLeaguesWinPopupSubPopupView)

namespace {

Task<> MakeRoomFor(Ref<MahjongGameWinPopupRewardsPanelView> panel, RewardPtr reward)
{
    // The reward is added without a rebuild, so that the panel is laid out once, by the animated
    // rebuild after it.
    co_await panel->CreateReward(reward, RebuildType::None, false);
    co_await panel->Rebuild(RebuildType::Animated);
}

} // namespace

void TakeMultipliersOut(const RewardsList& rewards, const AdditionalRewardsModels& models)
{
    // Writes through the pointers into the rewards themselves, so the caller has to pass copies. A
    // factor of 0 counts as no multiplier; when several models have one for the same type, each is
    // taken out of the result of the one before.
    for (const RewardPtr& reward : rewards) {
        for (const auto& model : models)
            if (const float factor = model.Multipliers.GetOr(reward->Type); factor != 0)
                reward->Amount = AmountBeforeMultiplier(reward->Amount, factor);
    }
}

void ConnectBadges(const Ref<WinPopupSubPopupAdditionalRewardsView>& badges,
    const Ref<MahjongGameWinPopupRewardsPanelView>& panel, const Ref<MahjongGameWinPopupFlyContainerView>& flyContainer,
    const Owner* owner)
{
    // The callbacks are set before Init hands the badges their container, so they are in place for
    // the first flight.
    badges->RewardBeforeFly = std::bind_front(&MakeRoomFor, panel);
    badges->RewardFlyEnded.Subscribe(owner, [panel](const RewardPtr& reward) { panel->TryUpdateReward(*reward); });
    badges->MultipliersFlyEnded.Subscribe(
        owner, [panel](const RewardMultipliers& multipliers) { panel->ApplyMultipliers(multipliers); });
    badges->Init(flyContainer);
}

void LeaguesMembersWinPopupSubPopupView::Init()
{
    // Passes on the container held at this moment, so SetFlyObjectsContainer has to come before
    // Init.
    ConnectBadges(m_AdditionalRewards, m_RewardsPanel, m_FlyContainer, this);
}

Task<> LeaguesMembersWinPopupSubPopupView::Process()
{
    // The table's rows are made ahead meanwhile, and the panel springs in once its drawings are built and its first
    // rasters made beside the frames: the frame that brought the block to life made those rasters, and the one that
    // filled the table its fifteen rows.
    const Task<> rows = m_Scroll->PrepareRows(static_cast<int>(m_Leagues->GetParticipants().size()));
    co_await DrawElementsAhead(m_Panel);
    co_await ShowOnceRasterised(m_Panel);
    m_Animator->Play("Show");
    // The rows have been in preparation since the start; the table is filled only after they are
    // ready.
    co_await rows;
    co_await Wait::NextFrame();
    // Read once and kept, so the table, the offline hint and the final update agree even if the
    // connection changes on the way.
    m_IsOnline = m_Leagues->IsOnline();
    // With 30 league points won, the table is set up with an offset of -30 and the closing update
    // uses 0, which is what makes the row climb. Without such a reward the offset stays 0.
    if (const auto points = m_Rewards.Find(LeaguesConstants::Rewards::LeaguesPointsName))
        m_LeaguesPoints = points->Amount;

    // The table as it was before the level's points.
    m_Scroll->SetupOutOfSight(m_Leagues->GetSortedAndZonedParticipants(-m_LeaguesPoints), m_IsOnline);
    m_Scroll->ForceRebuildLayout();
    m_Scroll->CenterOnPlayer(-1);
    if (const auto player = m_Scroll->PlayerItem())
        player->AddPoint(-m_LeaguesPoints);

    // The panel first shows the amounts before the multipliers, which fly in later; the shared rewards are copies.
    const RewardsList shown = m_Rewards.Clone();
    TakeMultipliersOut(shown, m_AdditionalRewardsModels);
    co_await WhenAll(m_RewardsPanel->AddOrUpdateRewards(shown, RebuildType::None, true));
    co_await m_RewardsPanel->Rebuild(RebuildType::Immediately);
    // The badges are created during the opening delay, not after it; the `co_await` below it waits
    // for whatever is left.
    const Task<> badges = m_AdditionalRewards->CreateAdditionalRewards(m_AdditionalRewardsModels);
    // A skip that came earlier found no tween to kill, so the flag has to be checked before the
    // delay is made.
    if (!m_IsSkip) {
        m_OpenTween = Tweens::Delay(this, m_ShowTime);
        co_await m_OpenTween;
    }
    co_await badges;
    co_await m_AdditionalRewards->ProcessAdditionalRewards();
    // The shared group is optional: without a container, or a group under that id, this flight is
    // left out. Otherwise it lands before the league's points take off.
    if (const auto group = m_FlyContainer ? m_FlyContainer->TryGetFlyGroup(m_GlobalFlyGroup) : nullptr) {
        co_await group->ProcessBeforeFly();
        group->LaunchFly(Ease::Linear);
        co_await group->AwaitAllFlyFinish();
    }
    // Comes before the points' flight, so that offline the player's row has already moved aside
    // when they leave.
    co_await ShowNoInternetState();
    co_await AnimFlyRewards();
    co_await m_Scroll->UpdateItemsAnimated(m_Leagues->GetSortedAndZonedParticipants(0), m_IsOnline);
    co_await Wait::Seconds(1);
    OnAllActionsEnded.SafeInvoke(false);
}

Task<> LeaguesMembersWinPopupSubPopupView::ShowNoInternetState()
{
    if (m_IsOnline)
        co_return;
    // Offline the player's row stands aside, below the frozen table.
    if (const auto player = m_Scroll->PlayerItem())
        player->Object().SetParent(m_NoInternetPlayers, Keep::ScreenPosition);
    // The row kept its place on the screen when its parent changed, so it glides to the new
    // parent's origin instead of jumping there.
    if (const auto player = m_Scroll->PlayerItem())
        Tweens::Move(player->Object(), {0, 0}, m_IsSkip ? 0.01f : 0.25f);
    const bool hasResults = m_History->HasIds();
    // Exactly one of the two hints shows, depending on whether the history holds any results.
    m_NoInternetHintHasRewards.SetActive(hasResults);
    m_NoInternetHint.SetActive(!hasResults);
    m_NoInternetMain.SetActive(true);
    co_await Wait::Seconds(m_IsSkip ? 0 : 0.25);
}

Task<> LeaguesMembersWinPopupSubPopupView::AnimFlyRewards()
{
    if (!m_FlyContainer)
        co_return;
    // Made even if nothing turns out to fly, and released below in either case.
    const FlyGroupPtr group = m_FlyContainer->CreateFlyGroup(m_RewardsFlyTime);
    bool any = false;
    for (const auto& container : m_RewardsPanel->GetRewardsContainers()) {
        // The league's points fly into the player's row; the other rewards stay for the popup's end.
        if (!container || container->Currency() != LeaguesConstants::Rewards::LeaguesPointsName)
            continue;
        if (const auto flyer = container->GetSceneObject().Get<MahjongGameWinPopupFlyObjectContainerView>()) {
            group->RegisterFlyItem(*flyer);
            any = true;
        }
    }
    // The order matters: the flyers are moved into the container and get a frame there before they
    // are prepared and launched. An empty group skips all of it.
    if (any) {
        co_await group->AddObjectsToFlyContainer();
        co_await Wait::NextFrame();
        co_await group->ProcessBeforeFly();
        group->LaunchFly(Ease::InCubic);
        co_await group->AwaitAllFlyFinish();
    }
    m_FlyContainer->ReleaseGroup(group->Id());
    m_Animator->SetTrigger("HideRewards");
}

void LeaguesMembersWinPopupSubPopupView::SkipStage()
{
    // Only the first skip acts, so the trigger is not set again by further taps.
    if (std::exchange(m_IsSkip, true))
        return;
    m_OpenTween.Kill();
    m_AdditionalRewards->Skip(true);
    m_Animator->SetTrigger("Skip");
    if (m_FlyContainer)
        m_FlyContainer->SetSkip(true);
}

Task<> LeaguesMembersWinPopupSubPopupView::Hide()
{
    m_Animator->SetTrigger("Hide");
    // Leaves the "Hide" clip its time. Destroying the object comes last, as nothing of this view
    // may be used after it.
    co_await Wait::Seconds(m_HideTime);
    Object().Destroy();
}

Task<> FinishLeaguesWinPopupSubPopupView::Process()
{
    // Kept in a member because Hide waits for the same task.
    m_Display = m_Popups->ShowLeaguesFinishPopupsOverWinPopup();
    co_await m_Display;
    OnClosed.SafeInvoke();
}

Task<> FinishLeaguesWinPopupSubPopupView::Hide()
{
    // Hide may be called while the popups are still showing; the object stays until they are done.
    co_await m_Display;
    Object().Destroy();
}

} // namespace Features::Leagues
