/*
 * Runs one page of the win popup from reveal to exit: it puts the rewards on the panel, moves the
 * bar from the count before this win to the count after it, then either reports its end or asks
 * for the lobby. Construct, the setters and Init have to come before Process, which works from the
 * services, rewards and level counts they leave behind. SkipStage may cut in while Process is
 * suspended, and the two meet through the skip flag and the delay tween.
 */
#include "game/features/events/leagues/views/PreLeaguesWinPopupSubPopupView.h"

#include "engine/scene/pictures/RasterAhead.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/events/leagues/views/LeaguesWinPopupViews.h"
#include "game/features/levelend/mahjonggamewinpopup/RewardAmounts.h"
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupCoinsFlight.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::Leagues {
namespace {

using namespace MahjongGameWinPopup;
using RebuildType = MahjongGameWinPopupRewardsPanelView::RebuildType;

constexpr int DoorAnimationStepCount = 5;
constexpr float SecondsBeforeLobby = 1;

} // namespace

REGISTER_QML_TYPE(PreLeaguesWinPopupSubPopupView)

void PreLeaguesWinPopupSubPopupView::Construct(ILeaguesService& leagues, UserProgress::IUserProgressService& progress)
{
    m_Leagues = &leagues;
    m_Progress = &progress;
}

void PreLeaguesWinPopupSubPopupView::SetAdditionalRewards(AdditionalRewardsModels models)
{
    m_AdditionalRewardsModels = std::move(models);
}

MahjongGameWinPopupSubPopupsTypes PreLeaguesWinPopupSubPopupView::SubPopupType() const
{
    return MahjongGameWinPopupSubPopupsTypes::PreLeagues;
}

// The levels completed are one less than the level reached, and the count before this win is one
// less again. With MinLevel 10 and level 10 this gives 9 to open, 8 before and 9 after; at level 1
// the clamps keep the last two at 0.
void PreLeaguesWinPopupSubPopupView::Init()
{
    const int level = m_Progress->GetLevel();
    m_OpenLevel = std::max(m_Leagues->MinLevel(), 1) - 1;
    m_PrevLevel = std::max(level, 2) - 2;
    m_LastLevel = std::max(level, 1) - 1;

    ConnectBadges(m_AdditionalRewards, m_RewardsPanel, m_FlyContainer, this);
}

Task<> PreLeaguesWinPopupSubPopupView::Process()
{
    m_Slider->SetFillAmount(ShareOf(m_PrevLevel));
    ShowProgressText(m_PrevLevel);

    TakeMultipliersOut(m_Rewards, m_AdditionalRewardsModels);
    const Task<> rewards = WhenAll(m_RewardsPanel->AddOrUpdateRewards(m_Rewards, RebuildType::None, true));
    // The panel springs in once its drawings are built and its first rasters made beside the frames: the frame that
    // brought the block to life made them all, the panel's card, its labels, the bar and the door's pictures.
    co_await DrawElementsAhead(m_Panel);
    co_await ShowOnceRasterised(m_Panel);
    m_Animator->Play("Show");
    co_await rewards;
    co_await m_RewardsPanel->Rebuild(RebuildType::Immediately);

    AnimateDoor();
    const Task<> badges = m_AdditionalRewards->CreateAdditionalRewards(m_AdditionalRewardsModels);
    // The flag catches a skip that came before the delay existed, when SkipStage had no tween to
    // kill.
    if (!m_IsSkip) {
        m_OpenTween = Tweens::Delay(this, m_ShowTime);
        co_await m_OpenTween;
    }
    // After a quick skip a multiplier would miss its turn, and the panel would show less than was paid.
    co_await badges;
    co_await m_AdditionalRewards->ProcessAdditionalRewards();
    if (const auto coins = Object().GetInParents<MahjongGameWinPopupCoinsFlight>())
        coins->Fly();

    // The label keeps the old count until the bar arrives. The win that opens the leagues waits
    // for the bar; other wins report the end while it may still be moving.
    const Tween slide =
        Tweens::Property(m_Slider, "fillAmount", ShareOf(m_LastLevel), m_SliderAnimTime).OnComplete(this, [this] {
            ShowProgressText(m_LastLevel);
        });
    if (m_LastLevel != m_OpenLevel)
        co_return OnAllActionsEnded.SafeInvoke(true);

    co_await slide;
    co_await Wait::Seconds(SecondsBeforeLobby);
    OnGoToLobbyPressed.SafeInvoke();
}

void PreLeaguesWinPopupSubPopupView::SkipStage()
{
    if (std::exchange(m_IsSkip, true))
        return;

    m_OpenTween.Kill();
    m_AdditionalRewards->Skip(true);
}

Task<> PreLeaguesWinPopupSubPopupView::Hide()
{
    m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_HideTime);
    Object().Destroy();
}

// With 9 levels to open and 8 done, 1 is left and "Progress" becomes 4; with 4 left it is 1. At 5
// or more the door gets no signal.
void PreLeaguesWinPopupSubPopupView::AnimateDoor()
{
    const int levelsToGo = m_OpenLevel - m_LastLevel;
    if (levelsToGo == 0)
        m_Animator->SetTrigger("LastStep");
    else if (levelsToGo < DoorAnimationStepCount)
        m_Animator->SetInteger("Progress", DoorAnimationStepCount - levelsToGo);
}

// With nothing to complete the bar is full, which also avoids a division by zero.
float PreLeaguesWinPopupSubPopupView::ShareOf(int completedLevels) const
{
    return m_OpenLevel > 0 ? static_cast<float>(completedLevels) / static_cast<float>(m_OpenLevel) : 1;
}

void PreLeaguesWinPopupSubPopupView::ShowProgressText(int completedLevels)
{
    m_ProgressText->SetText(ProgressText(completedLevels, m_OpenLevel));
}

} // namespace Features::Leagues
