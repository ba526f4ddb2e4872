/*
 * Declares the service that drives a match and the provider that reads and pays its stage rewards.
 * The service keeps no match data of its own: it holds references to the parts and forwards calls
 * to them, with the participant list as the link between them. Init must run before a match is
 * played, or stage wins go unpaid and the bot is never started.
 */
#pragma once

#include "game/features/events/tugmatch/TugMatchBot.h"
#include "game/features/events/tugmatch/TugMatchParticipants.h"
#include "game/features/events/tugmatch/TugMatchTable.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::TugMatch {

// Stands between the stage settings and the rewards service, so the match needs to know only a
// stage's index.
class ITugMatchRewardsProvider {
public:
    virtual ~ITugMatchRewardsProvider() = default;

    /// Every stage's rewards, one of each type, with the amounts summed, in the order the types first come.
    virtual std::vector<Reward> GetAllRewards() const = 0;
    // A stage outside the chosen set gives an empty list.
    virtual std::vector<Reward> GetStageRewards(int stage) const = 0;
    // Pays on every call and keeps no record of what was paid, so call it once for each won stage.
    virtual void CollectRewards(int stage) = 0;
};

class TugMatchRewardsProvider final : public ITugMatchRewardsProvider {
public:
    TugMatchRewardsProvider(ITugMatchConfigs& configs, IRewardsService& rewards)
        : m_Configs(configs), m_Rewards(rewards)
    {
    }

    std::vector<Reward> GetAllRewards() const override;
    std::vector<Reward> GetStageRewards(int stage) const override { return m_Configs.GetStageRewards(stage); }
    void CollectRewards(int stage) override;

private:
    ITugMatchConfigs& m_Configs;
    IRewardsService& m_Rewards;
};

/// One match, over its four parts: who plays, their looks, the bracket and the paired bot.
class ITugMatchGameService {
public:
    virtual ~ITugMatchGameService() = default;

    Event<> OnGameWon;
    Event<> OnGameLose;

    virtual void Init() = 0;
    /// Rebuilds the saved match; false when a part of it is missing.
    virtual bool TryLoadGame() = 0;
    // Follows a successful TryLoadGame; it picks the bot's opponent again and resumes watching the
    // player.
    virtual void ContinueGame() = 0;
    // Replaces the saved participants and looks with new ones; the first stage is not launched
    // here.
    virtual void CreateGame() = 0;
    virtual void LaunchGame() = 0;
    virtual void ProcessStage() = 0;
    virtual void CloseGame() = 0;
};

// The references must outlive this object. As an Owner it is the subscriber for the table's
// events.
class TugMatchGameService final : public ITugMatchGameService, public Owner {
public:
    TugMatchGameService(ITugMatchParticipantsFactory& participants, ITugMatchOpponentsGameSubService& opponents,
        ITugMatchTableGameSubService& table, ITugMatchBotGameSubService& bot, ITugMatchRewardsProvider& rewards)
        : m_Participants(participants), m_Opponents(opponents), m_Table(table), m_Bot(bot), m_Rewards(rewards)
    {
    }

    void Init() override;
    bool TryLoadGame() override;
    void ContinueGame() override;
    void CreateGame() override;
    void LaunchGame() override { m_Table.LaunchNewGame(); }
    void ProcessStage() override { m_Table.ProcessStage(m_Participants.Participants()); }
    void CloseGame() override { m_Table.CloseTable(); }

private:
    ITugMatchParticipantsFactory& m_Participants;
    ITugMatchOpponentsGameSubService& m_Opponents;
    ITugMatchTableGameSubService& m_Table;
    ITugMatchBotGameSubService& m_Bot;
    ITugMatchRewardsProvider& m_Rewards;
};

} // namespace Features::TugMatch
