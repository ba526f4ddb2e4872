#pragma once

#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::GameEventsManager {

struct GameEventsManagerSettingsSetRemoteConfig {
    Kestrel::Template::Conditions::ConditionsList AvailabilityConditions;
    /// Seconds after local midnight at which a daily cycle starts.
    int ResetTimeShift = 0;
    int CountOfActiveEvents = 0;
    int WinSequenceSkipCount = 0;
    /// So many events at the end of the queue are forgiven their declines when the rotation runs short.
    int LastEventsLoopCount = 0;
    /// The declines in one cycle after which an event is withdrawn.
    int DisinterestedCount = 0;
    std::vector<std::string> EventsQueue;

    RECORD(AvailabilityConditions, ResetTimeShift, CountOfActiveEvents, WinSequenceSkipCount, LastEventsLoopCount,
        DisinterestedCount, EventsQueue)
};

struct GameEventsManagerRemoteConfig {
    std::optional<std::vector<GameEventsManagerSettingsSetRemoteConfig>> SettingsSets;

    RECORD(SettingsSets)
};

/// Chooses the first settings set whose conditions hold, at start-up and after every configuration update.
class GameEventsManagerConfigs final : public Owner {
public:
    GameEventsManagerConfigs(Logger logger, Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions)
        : m_Logger(std::move(logger)), m_Config(config), m_Conditions(conditions)
    {
    }

    void Init();
    bool IsValid() const { return m_HasRecord && m_Chosen; }
    /// A copy of the set last chosen; all zero before there is one.
    GameEventsManagerSettingsSetRemoteConfig Settings() const;

private:
    void ChooseSettings();

    Logger m_Logger;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    bool m_HasRecord = false;
    std::optional<GameEventsManagerSettingsSetRemoteConfig> m_Chosen;
};

} // namespace Features::GameEventsManager
