#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"

namespace Features::MahjongGameInterruptionPopup {

enum class MahjongGameInterruptionGraphicsType { Progress, Event };

/// How a hint page shows one thing that is at stake.
struct InterruptionParticipantGraphicsConfigItem {
    MahjongGameInterruptionGraphicsType GraphicsType = MahjongGameInterruptionGraphicsType::Progress;
    /// The participant's key.
    std::string GraphicsId;
    /// Lower comes first.
    int Priority = 0;
    /// A text's key.
    std::string InterruptionGraphicDescription;
    /// A template's key.
    std::string InterruptionGraphicPath;

    RECORD(GraphicsType, GraphicsId, Priority, InterruptionGraphicDescription, InterruptionGraphicPath)
};

class IMahjongGameInterruptionGraphicsFactory {
public:
    virtual ~IMahjongGameInterruptionGraphicsFactory() = default;

    /// The two most important items of that type whose keys are in `data`.
    virtual std::vector<InterruptionParticipantGraphicsConfigItem> GetInterruptionGraphics(
        const std::vector<MahjongGameInterruptionViewData>& data, MahjongGameInterruptionGraphicsType type) const = 0;
    /// The key of the text that names both events; empty when there is none.
    virtual std::string GetMixEventsDescription(const std::string& event1, const std::string& event2) const = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
