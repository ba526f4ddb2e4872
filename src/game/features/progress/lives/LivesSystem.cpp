/*
 * Gives infinite lives their reward pictures, and hands the interruption popup a check of whether
 * leaving a level costs a life.
 */
#include "game/features/progress/lives/LivesSystem.h"

#include "game/features/progress/lives/LivesConstants.h"

namespace Features::Lives {

void LivesSystem::Init()
{
    using namespace LivesConstants;
    using enum RewardSystemResourceType;
    m_Rewards[Icon].RegisterResource(InfinityLivesCurrencyName, InfinityLivesRewardResourcePath);
    m_Rewards[Container].RegisterResource(InfinityLivesCurrencyName, InfinityLivesRewardContainerResourcePath);
    m_Rewards[Container].RegisterResource(InfinityLivesCurrencyName, InfinityLivesRewardPlusContainerResourcePath,
        InfinityLivesRewardPlusContainerVariant);
    m_Rewards[Trail].RegisterResource(InfinityLivesCurrencyName, InfinityLivesRewardContainerResourceTrailPath);
}

LivesSystem::MahjongGameInterruptionViewData LivesSystem::GetMahjongGameInterruptionViewData()
{
    // The check runs when it is called, so infinite lives that end in the meantime are noticed. It
    // captures this object, which must outlive it.
    return {[this] { return !m_Lives.HasInfinityLives(); }, "InfinityLives"};
}

} // namespace Features::Lives
