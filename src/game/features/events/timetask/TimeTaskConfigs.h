/*
 * Puts one interface over two sources, the general record and the stored settings set. The getters
 * look up their source at each call, so a changed record or set shows at the next read. Until Init
 * has read the records the general values are defaults, and IsValid tells whether real data stands
 * behind the answers.
 */
#pragma once

#include "game/features/events/timetask/TimeTaskRemoteConfigs.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::TimeTask {

/// The time task's numbers: the general ones from the remote record, a game's own from the set stored at its start.
class ITimeTaskConfigs {
public:
    virtual ~ITimeTaskConfigs() = default;

    /// Both records are held and a set is stored.
    virtual bool IsValid() const = 0;
    // Levels to win, counted from the level at which the game starts.
    virtual int TargetLevels() const = 0;
    /// Seconds, within a day.
    virtual int ResetTimeShift() const = 0;
    // Seconds from a game's start to its end.
    virtual double GameTime() const = 0;
    virtual double WinCooldown() const = 0;
    // Seconds, counted from the game's end or from now, depending on which timer method launches
    // the cooldown.
    virtual double LoseCooldown() const = 0;
    virtual std::vector<Reward> Rewards() const = 0;
    // Reached as soon as the counted wins equal it, so 0 counts as reached at once.
    virtual int WinLimitPerDay() const = 0;
    virtual int LoseLimitPerDay() const = 0;
    virtual int LobbyIconPosition() const = 0;
    virtual int LobbyIconPriority() const = 0;
    virtual int AutomaticStartingDisplayPriority() const = 0;
    virtual std::int64_t AutomaticStartingDisplayCooldown() const = 0;
    virtual std::vector<std::string> AutomaticStartingDisplayPlaces() const = 0;
    virtual bool IsAnyAvailabilityConditionsMet() const = 0;
    virtual void Init() = 0;
    /// Reads the records again and chooses the set anew.
    virtual void ForceUpdateConfigs() = 0;
};

class TimeTaskConfigs final : public ITimeTaskConfigs, public Owner {
public:
    TimeTaskConfigs(TimeTaskConfigsUserModel& model, Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions, Logger logger);

    // A set from before may still be stored while a record is missing, so all three are checked.
    bool IsValid() const override { return m_General && m_Targets && m_Model.SettingsSet(); }
    int TargetLevels() const override { return Set().TargetLevels; }
    int ResetTimeShift() const override;
    double GameTime() const override { return Set().GameTime; }
    double WinCooldown() const override { return General().WinData.Cooldown; }
    double LoseCooldown() const override { return General().LoseData.Cooldown; }
    std::vector<Reward> Rewards() const override { return Set().Rewards; }
    int WinLimitPerDay() const override { return General().WinData.LimitsPerDay; }
    int LoseLimitPerDay() const override { return General().LoseData.LimitsPerDay; }
    int LobbyIconPosition() const override { return General().LobbyIconPosition; }
    int LobbyIconPriority() const override { return General().LobbyIconPriority; }
    int AutomaticStartingDisplayPriority() const override { return General().StartingPopupAutoOpenSettings.Priority; }
    std::int64_t AutomaticStartingDisplayCooldown() const override
    {
        return General().StartingPopupAutoOpenSettings.Cooldown;
    }
    // The record is a temporary here, so the list has to leave by value; a reference would dangle.
    std::vector<std::string> AutomaticStartingDisplayPlaces() const override
    {
        return General().StartingPopupAutoOpenSettings.Places;
    }
    bool IsAnyAvailabilityConditionsMet() const override;
    void Init() override;
    void ForceUpdateConfigs() override;

private:
    // Without a record or a set these answer a default one, under which the feature stays closed.
    TimeTaskGeneralSettingsRemoteConfig General() const;
    TimeTaskSettingsSet Set() const;
    void ReadRecords();
    void ChooseSet();
    // Also handles remote updates, which may come during a game, so it must not replace a stored
    // set.
    void SafeUpdateConfigs();

    TimeTaskConfigsUserModel& m_Model;
    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    Logger m_Logger;
    // Stays empty until the first read, which leaves IsValid false.
    std::optional<TimeTaskGeneralSettingsRemoteConfig> m_General;
    std::optional<TimeTaskTargetsSettingsRemoteConfig> m_Targets;
};

} // namespace Features::TimeTask
