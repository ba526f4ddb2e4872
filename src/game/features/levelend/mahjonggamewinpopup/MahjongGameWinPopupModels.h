#pragma once

#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdditionalRewardsParticipant.h"

namespace Features::MahjongGameWinPopup {

enum class MahjongGameWinPopupSubPopupsTypes {
    None,
    PreLeagues,
    DailyTasks,
    LeaguesResult,
    LeagueProgress,
    TimeTask,
    Event,
    Offer,
};

enum class MahjongGameWinPopupSubPopupOpenVariants {
    None,
    New, ///< Replaces the main sub-popup.
    Additional, ///< Lies over the main sub-popup, which stays.
};

struct MahjongGameWinPopupSubPopupSequenceItemModel {
    MahjongGameWinPopupSubPopupsTypes Type = MahjongGameWinPopupSubPopupsTypes::None;
    MahjongGameWinPopupSubPopupOpenVariants OpenVariant = MahjongGameWinPopupSubPopupOpenVariants::None;
};

/// A participant's answer. The default one declines.
struct MahjongGameWinPopupSubPopupParticipantModel {
    std::string Path = {};
    /// Lower comes first within a type.
    int Priority = -1;
};

/// One entry of the popup's queue.
struct MahjongGameWinPopupSubPopupModel {
    std::string AssetName;
    MahjongGameWinPopupSubPopupOpenVariants OpenVariant = MahjongGameWinPopupSubPopupOpenVariants::None;

    bool operator==(const MahjongGameWinPopupSubPopupModel&) const = default;
};

/// Factors by reward type.
using RewardMultipliers = OrderedMap<std::string, float>;

/// What a feature added to a win. All of it has been granted already.
struct MahjongGameWinPopupAdditionalRewardsModel {
    MahjongGameWinPopupAdditionalRewardsTypes Type = MahjongGameWinPopupAdditionalRewardsTypes::None;
    /// The badge that stands for it.
    std::string AssetName;
    RewardsList Rewards = {};
    RewardMultipliers Multipliers = {};
};

using SubPopupQueue = std::vector<MahjongGameWinPopupSubPopupModel>;
using AdditionalRewardsModels = std::vector<MahjongGameWinPopupAdditionalRewardsModel>;

} // namespace Features::MahjongGameWinPopup
