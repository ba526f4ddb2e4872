/*
 * Offers the three lives balances as editable numbers in the debug menu, along with an action that
 * awards infinite lives through the rewards service.
 */
#include "game/features/progress/lives/LivesDebugOptions.h"

#include "game/features/progress/lives/LivesConstants.h"

namespace Features::Lives {

void LivesDebugOptions::Describe(DebugOptions& options)
{
    // The service only adds, so setting a balance adds the difference.
    const auto addBalance = [&](const char* name, auto get, auto add, int highest) {
        // Reads the balance afresh on each call, so the difference fits the moment of the edit:
        // with 3 lives, entering 5 adds 2.
        const auto read = std::bind_front(get, &m_Lives);
        options.Number(name, read, [this, read, add](int value) { (m_Lives.*add)("cheats", value - read(), {}); })
            .Range(0, highest);
    };

    options.Category("Cheats");
    addBalance("Lives", &ILivesService::LivesCount, &ILivesService::AddLives, 20);
    addBalance("MaxLives", &ILivesService::MaxLivesCount, &ILivesService::AddMaxLives, 20);
    addBalance("InfinityLivesSeconds", &ILivesService::InfinityLivesSecondsLeft,
        &ILivesService::AddInfinityLivesSeconds, 10000);
    options
        .Action("AwardInfinityLives",
            [this] { m_Rewards.Collect("Level_reward", {{LivesConstants::InfinityLivesCurrencyName, 130}}); })
        .Sort(20);
}

} // namespace Features::Lives
