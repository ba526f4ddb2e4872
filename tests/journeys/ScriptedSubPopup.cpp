/*
 * Processes a sub-popup in steps that the script can hold back: the rewards are added, the panel
 * is rebuilt, the offer runs if one was created, and then the end event is raised.
 */
#include "journeys/ScriptedSubPopup.h"

namespace Testing {

REGISTER_QML_TYPE(ScriptedSubPopup)

void ScriptedSubPopup::CreateRewardedAdsView(std::string rewardedAdsAssetName, int level, int difficulty)
{
    // The container and panel are passed on as they are now, so SetFlyObjectsContainer has to come
    // first.
    m_Offer = Instantiate(rewardedAdsAssetName, Object()).Require<Win::MahjongGameWinPopupRewardedAdsView>();
    m_Offer->Init(m_FlyContainer, m_RewardsPanel, level, difficulty);
}

Task<> ScriptedSubPopup::Process()
{
    using enum Game::UI::CustomLayoutGroupItemRebuildTypes;

    co_await Step("process");
    // Without a panel nothing is raised here, which leaves the end event to the test.
    if (!m_RewardsPanel)
        co_return;

    co_await WhenAll(m_RewardsPanel->AddOrUpdateRewards(m_Rewards, None, true));
    co_await m_RewardsPanel->Rebuild(Immediately);
    if (m_Offer) {
        co_await m_Offer->Run();
        m_Offer->Object().Destroy();
    }
    OnAllActionsEnded.SafeInvoke(true);
}

Task<> ScriptedSubPopup::Hide()
{
    co_await Step("hide");
    Object().Destroy();
}

} // namespace Testing
