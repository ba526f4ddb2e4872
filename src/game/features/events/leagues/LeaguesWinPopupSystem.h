#pragma once

#include "game/features/events/leagues/ILeaguesBotsService.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/LeaguesSmallServices.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupAdditionalRewardsParticipant.h"
#include "game/features/levelend/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/progress/userprogress/IUserProgressService.h"

namespace Features::Leagues {

/// The leagues' part in the win popup; all it does is through the win popup's contracts.
class ILeaguesWinPopupSystem {
public:
    virtual ~ILeaguesWinPopupSystem() = default;
};

/// Counts down to the leagues in the win popup, then shows the league's table after each win, the results of finished
/// leagues and the first try's multiplier; and keeps interstitials from the win that opens them.
class LeaguesWinPopupSystem final
    : public ILeaguesWinPopupSystem,
      public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
      public MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipant,
      public MahjongGameWinPopup::IMahjongGameWinPopupAdditionalRewardsParticipantWithMultipliers,
      public MahjongGameWinPopup::IMahjongGameWinPopupAdvertisingCondition {
public:
    LeaguesWinPopupSystem(ILeaguesService& leagues, UserProgress::IUserProgressService& progress,
        ILeaguesHistoryService& history, LeaguesFirstTryService& firstTry)
        : m_Leagues(leagues), m_Progress(progress), m_History(history), m_FirstTry(firstTry)
    {
    }

    std::string GetViewAssetName(MahjongGameWinPopup::MahjongGameWinPopupAdditionalRewardsTypes type) override;
    OrderedMap<std::string, float> GetMultiplier() override;

    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;
    MahjongGameWinPopupAdvertisingPlaces Places() const override;
    bool TryPass(MahjongGameWinPopupAdvertisingPlaces place) override;

private:
    ILeaguesService& m_Leagues;
    UserProgress::IUserProgressService& m_Progress;
    ILeaguesHistoryService& m_History;
    LeaguesFirstTryService& m_FirstTry;
};

} // namespace Features::Leagues
