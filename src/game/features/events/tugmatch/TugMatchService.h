/*
 * Declares the service that ties the stored state, the clocks, the running match and the level
 * events into one event for the events manager. It keeps no match data itself: the state sits in
 * the user model behind the providers, and the two flags here last for the session. Init comes
 * first, since it hands the model to the providers and subscribes the private handlers.
 */
#pragma once

#include "game/features/events/gameeventsmanager/IGameEventsManagerService.h"
#include "game/features/events/tugmatch/ITugMatchService.h"
#include "game/features/events/tugmatch/TugMatchGameService.h"
#include "game/features/events/tugmatch/TugMatchProviders.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Features::TugMatch {

class TugMatchService final : public ITugMatchService,
                              public GameEventsManager::IGameEventsManagerParticipant,
                              public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                              public Owner {
public:
    // Stores references and does no work, so the arguments must outlive the service.
    TugMatchService(TugMatchUserModel& model, ITugMatchConfigs& configs, ITugMatchGeneralDataProvider& data,
        ITugMatchTimersProvider& timers, ITugMatchGameService& game,
        GameEventsManager::IGameEventsManagerService& manager, Levels::ILevelsService& levels,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Model(model),
          m_Configs(configs),
          m_Data(data),
          m_Timers(timers),
          m_Game(game),
          m_Manager(manager),
          m_Levels(levels),
          m_Reinitialization(reinitialization)
    {
    }

    bool IsAvailable() const override { return m_IsAvailable; }
    void Init() override;
    void StartSearch() override;
    void StartGame() override;
    // Also the handler of the match clock. Outside a search or a match it does nothing, so a
    // repeated call is harmless.
    void GameTimeEnded() override;
    void DeclineEvent() override;

    std::string EventId() const override { return m_Configs.EventId(); }
    void MakeUnavailable() override { m_IsAvailable = false; }
    bool TryToMakeAvailable() override;
    void StartEvent() override;

    Task<> Reinitialize(ReinitializationProgress) override;

private:
    void LoadSavedMatch();
    void GoToReady();
    void UpdateCycleData();
    void LevelInterrupted();
    // loseNow chooses where the cooldown counts from: the present moment, or the time at which the
    // match ran out.
    void MatchLost(bool loseNow);
    void MatchWon();
    void DeactivateOnLimit();
    void CooldownEnded();

    TugMatchUserModel& m_Model;
    ITugMatchConfigs& m_Configs;
    ITugMatchGeneralDataProvider& m_Data;
    ITugMatchTimersProvider& m_Timers;
    ITugMatchGameService& m_Game;
    GameEventsManager::IGameEventsManagerService& m_Manager;
    Levels::ILevelsService& m_Levels;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    bool m_IsAvailable = false;
    // Set when a level starts; while it holds, GameTimeEnded leaves the match undecided.
    bool m_InLevel = false;
};

} // namespace Features::TugMatch
