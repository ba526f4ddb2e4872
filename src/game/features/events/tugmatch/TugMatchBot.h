#pragma once

#include "game/features/events/tugmatch/TugMatchConfigs.h"
#include "game/features/events/tugmatch/TugMatchTable.h"

namespace Features::TugMatch {

/// The bot paired with the player: its wins follow from the time since the stage began, in the device's UTC.
class ITugMatchBotGameSubService {
public:
    virtual ~ITugMatchBotGameSubService() = default;

    /// A stage begins: its clock starts now.
    virtual void RunNew(const TugMatchParticipants& participants) = 0;
    /// A saved match goes on with its saved clock.
    virtual void ContinueGame(const TugMatchParticipants& participants) = 0;
    /// Adds the wins that have come due, at most 24.
    virtual void UpdateLevelsCountPassed() = 0;
};

class TugMatchBotGameSubService final : public ITugMatchBotGameSubService {
public:
    TugMatchBotGameSubService(ITugMatchConfigs& configs, TugMatchBotUserModel& model)
        : m_Configs(configs), m_Model(model)
    {
    }

    void RunNew(const TugMatchParticipants& participants) override;
    void ContinueGame(const TugMatchParticipants& participants) override { SelectOpponent(participants); }
    void UpdateLevelsCountPassed() override;

private:
    void SelectOpponent(const TugMatchParticipants& participants);
    /// Whole seconds; drawn anew at every step.
    int NextWinDuration() const;
    void CatchUp();

    ITugMatchConfigs& m_Configs;
    TugMatchBotUserModel& m_Model;
    std::shared_ptr<TugMatchParticipantTableModel> m_Opponent;
};

} // namespace Features::TugMatch
