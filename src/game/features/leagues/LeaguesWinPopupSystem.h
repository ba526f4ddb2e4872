#pragma once

#include "game/features/leagues/ILeaguesService.h"
#include "game/features/mahjonggamewinpopup/IMahjongGameWinPopupParticipants.h"
#include "game/features/userprogress/IUserProgressService.h"

namespace Features::Leagues {

/// The leagues' part in the win popup; all it does is through the win popup's contracts.
class ILeaguesWinPopupSystem {
public:
    virtual ~ILeaguesWinPopupSystem() = default;
};

/// Counts down to the leagues in the win popup, and keeps interstitials from the win that opens them.
class LeaguesWinPopupSystem final : public ILeaguesWinPopupSystem,
                                    public MahjongGameWinPopup::IMahjongGameWinPopupSubPopupParticipant,
                                    public MahjongGameWinPopup::IMahjongGameWinPopupAdvertisingCondition {
public:
    LeaguesWinPopupSystem(ILeaguesService& leagues, UserProgress::IUserProgressService& progress)
        : m_Leagues(leagues), m_Progress(progress)
    {
    }

    MahjongGameWinPopupSubPopupParticipantModel GetAssetNameAndPriority(
        MahjongGameWinPopupSubPopupsTypes type) override;
    MahjongGameWinPopupAdvertisingPlaces Places() const override;
    bool TryPass(MahjongGameWinPopupAdvertisingPlaces place) override;

private:
    ILeaguesService& m_Leagues;
    UserProgress::IUserProgressService& m_Progress;
};

} // namespace Features::Leagues
