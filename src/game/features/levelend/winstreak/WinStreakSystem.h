#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdditionalRewardsParticipant.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"

namespace Features::WinStreak {

/// The streak's part in the popups at a level's end, which find it through their own contracts.
class IWinStreakSystem {
public:
    virtual ~IWinStreakSystem() = default;
};

/// Shows the streak in the popups at a level's end.
class WinStreakSystem final
    : public IWinStreakSystem,
      public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
      public MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipant,
      public MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipantWithMultipliers {
public:
    explicit WinStreakSystem(IWinStreakService& streak) : m_Streak(streak) {}

    MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() override;
    std::string GetViewAssetName(MahjongGameWinPopupAdditionalRewardsTypes type) override;
    OrderedMap<std::string, float> GetMultiplier() override;

private:
    IWinStreakService& m_Streak;
};

} // namespace Features::WinStreak
