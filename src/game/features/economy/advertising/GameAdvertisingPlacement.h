/*
 * Adds a minimum player level to the framework's ad places. The level comes from the custom data
 * of the place's config, and the generic factory at the end makes the framework build places of
 * this class.
 */
#pragma once

#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/advertising/AdvertisingPlacementFactory.h"

namespace Features::Advertising {

// Parsed from the CustomData of one place.
struct GameAdvertisingPlacementCustomData {
    /// 0 for none.
    int MinLevel = 0;

    RECORD(MinLevel)
};

/// A place that is kept from players below a level.
class GameAdvertisingPlacement final : public Kestrel::Template::Advertising::AdvertisingPlacement {
public:
    GameAdvertisingPlacement(const Kestrel::Template::Advertising::AdvertisingConfigPlacement& config,
        const Kestrel::Template::Advertising::IAdvertisingUnitsStorage& unitsStorage,
        const Kestrel::Template::Advertising::AdvertisingSystemPlacementsSettings& systemPlacementsSettings,
        Kestrel::Template::Conditions::IConditionsService& conditionsService,
        Kestrel::Platform::SessionCounter::ISessionCounterService& sessionCounterService,
        Lazy<UserProgress::IUserProgressService> userProgressService)
        : AdvertisingPlacement(
              config, unitsStorage, systemPlacementsSettings, conditionsService, sessionCounterService),
          m_CustomData(Engine::FromJson<GameAdvertisingPlacementCustomData>(config.CustomData)),
          m_UserProgressService(userProgressService)
    {
    }

    // The framework's conditions come first, and the level can only narrow them. With a MinLevel
    // of 5, a player at displayed level 4 is refused and one at level 5 is let through.
    bool CanBeDisplayed() const override
    {
        if (!AdvertisingPlacement::CanBeDisplayed())
            return false;
        // Progress is not looked up when there is no minimum. A null result, from either branch,
        // means that the level does not restrict the place, so a place asked about before progress
        // is available is not refused for its level.
        auto* progress = m_CustomData.MinLevel == 0 ? nullptr : m_UserProgressService.TryGet();
        return !progress || progress->GetDisplayedLevel() >= m_CustomData.MinLevel;
    }

private:
    GameAdvertisingPlacementCustomData m_CustomData;
    /// The first placements are made before the game's features start.
    Lazy<UserProgress::IUserProgressService> m_UserProgressService;
};

using AdvertisingPlacementFactory =
    Kestrel::Template::Advertising::AdvertisingPlacementGenericFactory<GameAdvertisingPlacement>;

} // namespace Features::Advertising
