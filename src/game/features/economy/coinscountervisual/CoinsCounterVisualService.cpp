/*
 * Keeps the counter's settings in step with the remote config.
 */
#include "game/features/economy/coinscountervisual/CoinsCounterVisualService.h"

namespace Features::CoinsCounterVisual {

void CoinsCounterVisualService::Init()
{
    // Read once directly, since the subscription only covers updates that come later.
    ReadSettings();
    m_Config.ConfigurationDataUpdated.Subscribe(this, &CoinsCounterVisualService::ReadSettings);
}

void CoinsCounterVisualService::ReadSettings()
{
    m_Settings =
        m_Config.GetDataOrDefault<CoinsCounterVisualRemoteConfig>(CoinsCounterVisualConstants::RemoteConfigKey);
}

} // namespace Features::CoinsCounterVisual
