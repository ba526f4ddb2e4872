/*
 * Declares the service that joins the stored state, the timers, the rewards and the level target
 * into one event. It is reached from three sides: the live ops activation calls Activate, a
 * reinitialization calls Reinitialize, and the system calls ProcessGame when the lobby is entered.
 * Init registers it for the first two, so it must run before either can arrive.
 */
#pragma once

#include "game/features/events/timetask/ITimeTaskService.h"
#include "game/features/events/timetask/TimeTaskGameService.h"
#include "game/features/events/timetask/TimeTaskProviders.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/liveops/tools/ILiveOpsTools.h"

namespace Features::TimeTask {

class TimeTaskService final
    : public ITimeTaskService,
      public Kestrel::Template::Features::LiveOps::Activation::ILiveOpsActivationServiceListener,
      public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
      public Owner {
public:
    TimeTaskService(TimeTaskUserModel& model, ITimeTaskConfigs& configs, ITimeTaskGeneralDataProvider& data,
        ITimeTaskRewardsProvider& rewards, ITimeTaskTimersProvider& timers, ITimeTaskGameService& game,
        Levels::ILevelsService& levels, Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    void Init() override;
    void ProcessGame() override;

    int Priority() const override { return 0; }
    bool Activate() override;
    Task<> Reinitialize(ReinitializationProgress) override;

private:
    // These five handlers are private because they answer events of the timers and of the game
    // service. LoseTheGame and CooldownOver are also called directly when an end is found to have
    // passed already.
    void GameTimeOver();
    void LoseTheGame();
    void WinTheGame();
    void CooldownOver();
    void CycleOver();

    // The collaborators are held by reference and must outlive the service.
    TimeTaskUserModel& m_Model;
    ITimeTaskConfigs& m_Configs;
    ITimeTaskGeneralDataProvider& m_Data;
    ITimeTaskRewardsProvider& m_Rewards;
    ITimeTaskTimersProvider& m_Timers;
    ITimeTaskGameService& m_Game;
    Levels::ILevelsService& m_Levels;
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& m_LiveOps;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    // Kept in memory and not saved, so each run starts inactive. It becomes true once the
    // availability conditions are met; until then Activate may be tried again, and after that it
    // returns false until Reinitialize clears the flag.
    bool m_IsActive = false;
};

} // namespace Features::TimeTask
