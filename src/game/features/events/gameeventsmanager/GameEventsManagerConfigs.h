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

/// The settings set in force. The five numbers and the queue read the set last chosen; all are zero or empty before
/// there is one.
class IGameEventsManagerConfigs {
public:
    virtual ~IGameEventsManagerConfigs() = default;

    /// There is a record, and one of its sets was chosen.
    virtual bool IsValid() const = 0;
    virtual int ResetTimeShift() const = 0;
    virtual int CountOfActiveEvents() const = 0;
    virtual int WinSequenceSkipCount() const = 0;
    virtual int LastEventsLoopCount() const = 0;
    virtual int DisinterestedCount() const = 0;
    /// A new copy at every call.
    virtual std::vector<std::string> EventsQueue() const = 0;
    virtual void Init() = 0;
};

/// Chooses the first settings set whose conditions hold, at start-up and after every configuration update.
class GameEventsManagerConfigs final : public IGameEventsManagerConfigs, public Owner {
public:
    GameEventsManagerConfigs(Logger logger, Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions)
        : m_Logger(std::move(logger)), m_Config(config), m_Conditions(conditions)
    {
    }

    bool IsValid() const override { return m_HasRecord && m_Chosen; }
    int ResetTimeShift() const override { return Chosen().ResetTimeShift; }
    int CountOfActiveEvents() const override { return Chosen().CountOfActiveEvents; }
    int WinSequenceSkipCount() const override { return Chosen().WinSequenceSkipCount; }
    int LastEventsLoopCount() const override { return Chosen().LastEventsLoopCount; }
    int DisinterestedCount() const override { return Chosen().DisinterestedCount; }
    std::vector<std::string> EventsQueue() const override { return Chosen().EventsQueue; }
    void Init() override;

private:
    const GameEventsManagerSettingsSetRemoteConfig& Chosen() const;
    void ChooseSettings();

    Logger m_Logger;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    bool m_HasRecord = false;
    std::optional<GameEventsManagerSettingsSetRemoteConfig> m_Chosen;
    GameEventsManagerSettingsSetRemoteConfig m_None;
};

} // namespace Features::GameEventsManager
