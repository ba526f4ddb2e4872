#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::Lives {

class ILivesSystem {
public:
    virtual ~ILivesSystem() = default;

    virtual void Init() = 0;
};

/// Registers how infinite lives look, and tells the interruption popup whether giving up costs a life.
class LivesSystem final : public ILivesSystem,
                          public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant {
public:
    LivesSystem(ILivesService& lives, IRewardsSystem& rewards) : m_Lives(lives), m_Rewards(rewards) {}

    void Init() override;
    MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() override;

private:
    ILivesService& m_Lives;
    IRewardsSystem& m_Rewards;
};

} // namespace Features::Lives
