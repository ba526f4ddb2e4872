/*
 * Declares the service that offers events to the player and tracks which have a game in progress.
 * It is driven from outside by live operations activation, level starts, cycle ends and
 * reinitialization, and by participants and callers reporting declines and games. Init must run
 * before activation can reach it.
 */
#pragma once

#include "game/features/events/gameeventsmanager/GameEventsManagerTimers.h"
#include "game/features/events/gameeventsmanager/IGameEventsManagerService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"

namespace Features::GameEventsManager {

namespace LiveOps = Kestrel::Template::Features::LiveOps;

class GameEventsManagerService final : public IGameEventsManagerService,
                                       public LiveOps::Activation::ILiveOpsActivationServiceListener,
                                       public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                                       public Owner {
public:
    GameEventsManagerService(GameEventsManagerUserModel& model, IGameEventsManagerConfigs& configs,
        IGameEventsManagerTimersProvider& timers, LiveOps::Tools::ILiveOpsServiceTools& liveOps,
        Levels::ILevelsService& levels, Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Model(model),
          m_Configs(configs),
          m_Timers(timers),
          m_LiveOps(liveOps),
          m_Levels(levels),
          m_Reinitialization(reinitialization)
    {
    }

    void Init() override;
    void RegisterParticipant(IGameEventsManagerParticipant& participant) override;
    void DeclineEvent(const std::string& eventId) override;
    void StartGame(const std::string& eventId) override;
    void EndGame(const std::string& eventId) override;
    void MakeEventUnavailable(const std::string& eventId) override;

    /// After every other listener.
    int Priority() const override { return std::numeric_limits<int>::max(); }
    bool Activate() override;
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    void UpdateCycleData();
    // Brings back events whose game was saved, without regard to the decline limit or the number
    // of places; those that refuse are dropped from the model.
    void ReactivateSavedEvents();
    void MakeEventsAvailable();
    /// True when enough events are on offer.
    bool WalkQueue();
    // Clears the declines of registered, unavailable events at the end of the queue, so that
    // another walk may offer them.
    void ForgiveLastEvents();
    /// Null when the event is unknown or does not agree.
    IGameEventsManagerParticipant* TryToMakeAvailable(const std::string& eventId);
    // Adds the participant to the offer, announces it and starts its event. TryToMakeAvailable
    // must have succeeded beforehand.
    void Offer(IGameEventsManagerParticipant& participant);

    GameEventsManagerUserModel& m_Model;
    IGameEventsManagerConfigs& m_Configs;
    IGameEventsManagerTimersProvider& m_Timers;
    LiveOps::Tools::ILiveOpsServiceTools& m_LiveOps;
    Levels::ILevelsService& m_Levels;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;

    // Pointers are not owned and are kept across reinitialization, so a participant has to outlive
    // its use here.
    std::vector<IGameEventsManagerParticipant*> m_Registered;
    /// On offer.
    std::vector<IGameEventsManagerParticipant*> m_Available;
    /// With a game in progress.
    std::vector<IGameEventsManagerParticipant*> m_Active;
    bool m_IsSubscribed = false;
    // Blocks a second Activate until Reinitialize resets it.
    bool m_IsActive = false;
};

} // namespace Features::GameEventsManager
