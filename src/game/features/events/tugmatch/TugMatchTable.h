#pragma once

#include "game/features/events/tugmatch/TugMatchConfigs.h"
#include "game/features/events/tugmatch/TugMatchParticipants.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

namespace Features::TugMatch {

/// One participant's seat in the bracket. It finds its saved entry by the participant's id, so it survives the model
/// being read again; changes stay in memory until `SaveUserModel`.
class TugMatchParticipantTableModel {
public:
    TugMatchParticipantTableModel(TugMatchTableUserModel& model, std::string guid)
        : m_Model(&model), m_Guid(std::move(guid))
    {
    }

    int TableIndex() const { return Entry().TableIndex; }
    bool IsAlive() const { return Entry().IsAlive; }
    int CurrentStage() const { return Entry().CurrentStage; }
    int PairId() const { return Entry().PairId; }
    int WinCount() const { return Entry().WinCount; }
    void UpdateIsAlive(bool isAlive) { Entry().IsAlive = isAlive; }
    void UpdateCurrentStage(int stage) { Entry().CurrentStage = stage; }
    void UpdatePairId(int pairId) { Entry().PairId = pairId; }
    void SetWinCount(int count) { Entry().WinCount = count; }
    void AddWinCount(int count) { Entry().WinCount += count; }
    void SaveUserModel() { m_Model->Save(); }

private:
    TugMatchParticipantTableData& Entry() const;

    TugMatchTableUserModel* m_Model;
    std::string m_Guid;
    /// Stands in for an entry that the saved list no longer has.
    mutable TugMatchParticipantTableData m_Missing;
};

class ITugMatchTableGameSubService {
public:
    virtual ~ITugMatchTableGameSubService() = default;

    Event<> OnStageStarted;
    /// True when the player won the stage; false when it was lost or the table closed.
    Event<bool> OnStageCompleted;
    Event<> OnGameWon;
    Event<> OnGameLose;

    virtual int Stage() const = 0;
    /// The current stage's target.
    virtual int WinCount() const = 0;
    virtual int PlayerWinCount() const = 0;
    virtual int OpponentWinCount() const = 0;
    virtual bool TryLoadParticipants(const TugMatchParticipants& participants) = 0;
    virtual void CreateNewGame(const TugMatchParticipants& participants) = 0;
    virtual void LaunchNewGame() = 0;
    virtual void StartObserveThePlayer() = 0;
    /// Decides the stage when a side has reached the target, and only with internet access.
    virtual void ProcessStage(const TugMatchParticipants& participants) = 0;
    /// Clamps both counts for showing them.
    virtual void AdjustPlayerAndBotPoints() = 0;
    virtual void CloseTable() = 0;
};

class TugMatchTableGameSubService final : public ITugMatchTableGameSubService, public Owner {
public:
    TugMatchTableGameSubService(ITugMatchConfigs& configs, TugMatchTableUserModel& model,
        Levels::ILevelsService& levels,
        Kestrel::Template::Features::InternetConnection::IInternetConnectionService& internet)
        : m_Configs(configs), m_Model(model), m_Levels(levels), m_Internet(internet)
    {
    }

    int Stage() const override { return m_Model.Stage; }
    int WinCount() const override { return m_Configs.GetStageWinCount(m_Model.Stage); }
    int PlayerWinCount() const override { return m_Player ? m_Player->WinCount() : 0; }
    int OpponentWinCount() const override { return m_Opponent ? m_Opponent->WinCount() : 0; }
    bool TryLoadParticipants(const TugMatchParticipants& participants) override;
    void CreateNewGame(const TugMatchParticipants& participants) override;
    void LaunchNewGame() override;
    void StartObserveThePlayer() override;
    void ProcessStage(const TugMatchParticipants& participants) override;
    void AdjustPlayerAndBotPoints() override;
    void CloseTable() override;

private:
    void Pairing(const TugMatchParticipants& participants);
    void DecideOtherPairs(const TugMatchParticipants& participants);
    void SetReferences(
        const TugMatchGameParticipant& participant, const std::shared_ptr<TugMatchParticipantTableModel>& model);
    bool LoadParticipant(TugMatchGameParticipant& participant);
    void StopObserveThePlayer();
    void LevelWon();

    ITugMatchConfigs& m_Configs;
    TugMatchTableUserModel& m_Model;
    Levels::ILevelsService& m_Levels;
    Kestrel::Template::Features::InternetConnection::IInternetConnectionService& m_Internet;
    std::shared_ptr<TugMatchParticipantTableModel> m_Player;
    std::shared_ptr<TugMatchParticipantTableModel> m_Opponent;
    bool m_Observing = false;
};

} // namespace Features::TugMatch
