/*
 * Supplies the opening level from the settings, or 0 when there are none.
 */
#include "game/features/leagues/LeaguesService.h"

namespace Features::Leagues {

int LeaguesService::MinLevel() const
{
    const auto settings = m_Configs.GeneralSettings();
    return settings ? settings->MinLevel : 0;
}

} // namespace Features::Leagues
