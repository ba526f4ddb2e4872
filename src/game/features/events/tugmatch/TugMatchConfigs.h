#pragma once

#include "game/features/events/tugmatch/TugMatchRemoteConfigs.h"
#include "kestrel/template/conditions/IConditionsService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::TugMatch {

/// Every number of the tug match: the general record, and the stages of the set chosen last.
class ITugMatchConfigs {
public:
    virtual ~ITugMatchConfigs() = default;

    /// Both records are held and a set with stages is chosen.
    virtual bool IsValid() const = 0;
    /// Empty while no general record is held.
    virtual std::string EventId() const = 0;
    /// Seconds, within a day.
    virtual int ResetTimeShift() const = 0;
    virtual double GameTime() const = 0;
    virtual double WinCooldown() const = 0;
    virtual double LoseCooldown() const = 0;
    virtual int StageCount() const = 0;
    virtual int WinLimitsPerDay() const = 0;
    virtual int LoseLimitsPerDay() const = 0;
    virtual int LobbyIconPosition() const = 0;
    virtual int LobbyIconPriority() const = 0;
    virtual int WinPopupPriority() const = 0;
    virtual int AutomaticStartingDisplayPriority() const = 0;
    virtual std::int64_t AutomaticStartingDisplayCooldown() const = 0;
    virtual std::vector<std::string> AutomaticStartingDisplayPlaces() const = 0;
    virtual void Init() = 0;
    /// Reads both records again and chooses the set anew; a set that no longer holds stays chosen when none does.
    virtual void UpdateConfigs() = 0;
    virtual bool IsAnyAvailabilityConditionsMet() const = 0;
    // A stage outside the chosen set answers 0 and no rewards.
    virtual int GetStageWinCount(int stageIndex) const = 0;
    virtual int GetStageTimeForLvl(int stageIndex) const = 0;
    virtual int GetStageTimeForLastLvl(int stageIndex) const = 0;
    virtual int GetStageScatter(int stageIndex) const = 0;
    /// Copies, for the caller to change.
    virtual std::vector<Reward> GetStageRewards(int stageIndex) const = 0;
};

class TugMatchConfigs final : public ITugMatchConfigs, public Owner {
public:
    TugMatchConfigs(Kestrel::Template::Configs::IConfigService& config,
        Kestrel::Template::Conditions::IConditionsService& conditions, Logger logger);

    bool IsValid() const override { return m_General && m_Stages && m_Set && !m_Set->Stages.empty(); }
    std::string EventId() const override { return m_General ? m_General->EventId : std::string(); }
    int ResetTimeShift() const override;
    double GameTime() const override { return General().GameTime; }
    double WinCooldown() const override { return General().WinData.Cooldown; }
    double LoseCooldown() const override { return General().LoseData.Cooldown; }
    int StageCount() const override { return m_Set ? static_cast<int>(m_Set->Stages.size()) : 0; }
    int WinLimitsPerDay() const override { return General().WinData.LimitsPerDay; }
    int LoseLimitsPerDay() const override { return General().LoseData.LimitsPerDay; }
    int LobbyIconPosition() const override { return General().LobbyIconPosition; }
    int LobbyIconPriority() const override { return General().LobbyIconPriority; }
    int WinPopupPriority() const override { return General().WinPopupPriority; }
    int AutomaticStartingDisplayPriority() const override { return General().StartingPopupAutoOpenSettings.Priority; }
    std::int64_t AutomaticStartingDisplayCooldown() const override
    {
        return General().StartingPopupAutoOpenSettings.Cooldown;
    }
    std::vector<std::string> AutomaticStartingDisplayPlaces() const override
    {
        return General().StartingPopupAutoOpenSettings.Places;
    }
    void Init() override;
    void UpdateConfigs() override;
    bool IsAnyAvailabilityConditionsMet() const override;
    int GetStageWinCount(int stageIndex) const override { return Stage(stageIndex).TargetLevels; }
    int GetStageTimeForLvl(int stageIndex) const override { return Stage(stageIndex).TimeForLvl; }
    int GetStageTimeForLastLvl(int stageIndex) const override { return Stage(stageIndex).TimeForLastLvl; }
    int GetStageScatter(int stageIndex) const override { return Stage(stageIndex).Scatter; }
    std::vector<Reward> GetStageRewards(int stageIndex) const override { return Stage(stageIndex).Rewards; }

private:
    // Without a record these answer an empty one, under which the event stays closed.
    TugMatchGeneralSettingsRemoteConfig General() const;
    TugMatchStageSettings Stage(int stageIndex) const;

    Kestrel::Template::Configs::IConfigService& m_Config;
    Kestrel::Template::Conditions::IConditionsService& m_Conditions;
    Logger m_Logger;
    std::optional<TugMatchGeneralSettingsRemoteConfig> m_General;
    /// The record's shift, within a day.
    int m_ResetTimeShift = 0;
    std::optional<TugMatchStagesSettingsRemoteConfig> m_Stages;
    std::optional<TugMatchStagesSetSettings> m_Set;
};

} // namespace Features::TugMatch
