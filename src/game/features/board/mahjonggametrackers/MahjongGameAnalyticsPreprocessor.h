#pragma once

#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::MahjongGameTrackers {

/// Stamps every event of the game with the index of the sub-level.
class MahjongGameAnalyticsPreprocessor final : public Kestrel::Platform::Analytics::IAnalyticsEventPreprocessor,
                                               public Owner {
public:
    explicit MahjongGameAnalyticsPreprocessor(Levels::ILevelsService& levels)
    {
        levels.OnSubLevelLoaded.Subscribe(this, [this](int index) { m_SubLevel = index; });
    }

    void Process(IAnalyticsEvent& event) override { event.AddParam("sub_lvl", m_SubLevel); }

private:
    int m_SubLevel = 0;
};

} // namespace Features::MahjongGameTrackers
