/*
 * Declares the system that spaces out an event's showings in the win popup. Init subscribes it to
 * the service's availability news, which creates and removes the counters, while the popup query
 * spends them. Both paths change and save the same model.
 */
#pragma once

#include "game/features/events/gameeventsmanager/GameEventsManagerConfigs.h"
#include "game/features/events/gameeventsmanager/GameEventsManagerUserModel.h"
#include "game/features/events/gameeventsmanager/IGameEventsManagerService.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"

namespace Features::GameEventsManager {

class GameEventsManagerSystem final : public IGameEventsManagerSystem, public Owner {
public:
    using IViewsSystem = Kestrel::Template::Features::LiveOps::Views::ILiveOpsViewsSystem;

    GameEventsManagerSystem(GameEventsManagerSystemUserModel& model, IGameEventsManagerService& service,
        IGameEventsManagerConfigs& configs, IViewsSystem& views)
        : m_Model(model), m_Service(service), m_Configs(configs), m_Views(views)
    {
    }

    void Init() override;
    bool IsCanBeShownInWinPopup(const std::string& eventId) override;

private:
    // Coming on offer starts the counter at zero, so the next win may show the event at once.
    void OnAvailabilityUpdated(const std::string& eventId, bool isAvailable);

    // Held by reference, so all four must outlive this system.
    GameEventsManagerSystemUserModel& m_Model;
    IGameEventsManagerService& m_Service;
    IGameEventsManagerConfigs& m_Configs;
    IViewsSystem& m_Views;
};

} // namespace Features::GameEventsManager
