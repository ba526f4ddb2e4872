#pragma once

#include "game/features/levelend/mahjonggamewinpopup/MahjongGameWinPopupModels.h"

namespace Features::MahjongGameWinPopup {

/// Turns each moment of the win popup into at most one attempt at an interstitial. Nothing waits for the ad.
class IMahjongGameWinPopupAdvertisingService {
public:
    virtual ~IMahjongGameWinPopupAdvertisingService() = default;

    virtual void Init() = 0;
    virtual void EmotionEnded() = 0;
    virtual void GoToLobby() = 0;
    virtual void GoToNextLevel() = 0;
    virtual void AfterAllSubPopupActionEnded(MahjongGameWinPopupSubPopupsTypes subPopupType) = 0;
    virtual void BeforeSubPopupIsHidden(MahjongGameWinPopupSubPopupsTypes subPopupType) = 0;
};

} // namespace Features::MahjongGameWinPopup
