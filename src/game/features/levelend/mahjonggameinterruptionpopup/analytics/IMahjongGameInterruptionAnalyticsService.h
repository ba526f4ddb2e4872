#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameInterruptionPopup {

/// Reports the pages and buttons of a popup that interrupts a level.
class IMahjongGameInterruptionAnalyticsService {
public:
    virtual ~IMahjongGameInterruptionAnalyticsService() = default;

    /// Goes with every event from now on.
    virtual void SetCurrentInterruptionPopupData(std::string gameMode, std::string uniqId, std::string reason,
        int progressLvl, std::optional<int> continuePrice, std::optional<bool> continueByAds) = 0;
    virtual void SendPopupOpenedEvent(int stageNum, const std::string& currentMsg) = 0;
    virtual void SendButtonClickEvent(const std::string& buttonName, int stageNum, const std::string& currentMsg) = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
