#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::MahjongGameWinPopup {

enum class MahjongGameWinPopupAdditionalRewardsTypes { None, FirstAttempt, WinStreak, GoldenDominoesChest };

/// A feature that adds to a level's rewards. Bind it under this interface.
class IMahjongGameWinPopupAdditionalRewardsParticipant {
public:
    using MahjongGameWinPopupAdditionalRewardsTypes = MahjongGameWinPopup::MahjongGameWinPopupAdditionalRewardsTypes;

    virtual ~IMahjongGameWinPopupAdditionalRewardsParticipant() = default;

    /// The asset key of the view that shows its share; empty when it has none of that type.
    virtual std::string GetViewAssetName(MahjongGameWinPopupAdditionalRewardsTypes type) = 0;
};

/// For a participant that granted rewards of its own for this win.
class IMahjongGameWinPopupAdditionalRewardsParticipantWithRewards {
public:
    virtual ~IMahjongGameWinPopupAdditionalRewardsParticipantWithRewards() = default;

    virtual RewardsList GetLastCollectedRewards() = 0;
};

/// For a participant that multiplied the level's rewards.
class IMahjongGameWinPopupAdditionalRewardsParticipantWithMultipliers {
public:
    virtual ~IMahjongGameWinPopupAdditionalRewardsParticipantWithMultipliers() = default;

    /// Factors by reward type.
    virtual OrderedMap<std::string, float> GetMultiplier() = 0;
};

} // namespace Features::MahjongGameWinPopup
