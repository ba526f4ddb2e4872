/*
 * Holds the remote switch for the coin counter and answers from a stored copy, so asking does not
 * read the config.
 */
#pragma once

#include "game/features/economy/coinscountervisual/ICoinsCounterVisualService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::CoinsCounterVisual {

struct CoinsCounterVisualRemoteConfig {
    // Off unless the config turns it on.
    bool IsCounterEnabled = false;

    RECORD(IsCounterEnabled)
};

class CoinsCounterVisualService final : public ICoinsCounterVisualService, public Owner {
public:
    explicit CoinsCounterVisualService(Kestrel::Template::Configs::IConfigService& config) : m_Config(config) {}

    void Init() override;
    bool IsVisualEnabled() const override { return m_Settings.IsCounterEnabled; }

private:
    void ReadSettings();

    Kestrel::Template::Configs::IConfigService& m_Config;
    // Replaced as a whole by ReadSettings at Init and at each config update.
    CoinsCounterVisualRemoteConfig m_Settings;
};

} // namespace Features::CoinsCounterVisual
