/*
 * Declares the participant that the live-ops automatic display queue asks about the challenge, and
 * the small interface through which it is started. Construction only stores references; Init
 * subscribes to navigation and registers the object, after which the queue can reach it through
 * the participant methods. Priority, cooldown and limits come from the auto display service, while
 * opening the scene is left to the challenge system.
 */
#pragma once

#include "game/features/common/gamevisualroutines/IGameVisualRoutinesService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeDaysService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeService.h"
#include "game/features/events/dailyweeklychallenge/IDailyWeeklyChallengeSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "game/features/shell/lobby/ILobbyService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Features::DailyWeeklyChallenge {

class IDailyWeeklyChallengeAutoDisplaySystem {
public:
    virtual ~IDailyWeeklyChallengeAutoDisplaySystem() = default;

    // Has to be called once after construction, since the constructor neither subscribes nor
    // registers anything.
    virtual void Init() = 0;
};

/// Opens the main popup by itself at the configured places, while some open day can still earn stars.
class DailyWeeklyChallengeAutoDisplaySystem final
    : public IDailyWeeklyChallengeAutoDisplaySystem,
      public Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySimpleParticipant,
      public Owner {
public:
    // All eight dependencies are kept as references and not owned, so they must outlive this
    // object.
    DailyWeeklyChallengeAutoDisplaySystem(IDailyWeeklyChallengeAutoDisplayService& service,
        IDailyWeeklyChallengeService& challenge, IDailyWeeklyChallengeSystem& system,
        UserProgress::IUserProgressService& progress, Lobby::ILobbyService& lobby,
        GameVisualRoutines::IGameVisualRoutinesService& routines, Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& automaticDisplay)
        : m_Service(service),
          m_Challenge(challenge),
          m_System(system),
          m_Progress(progress),
          m_Lobby(lobby),
          m_Routines(routines),
          m_Navigator(navigator),
          m_AutomaticDisplay(automaticDisplay)
    {
    }

    void Init() override;

    std::string LiveOpsId() const override { return DailyWeeklyChallengeConstants::DailyWeeklyLiveOpsId; }
    // Asked from the service on each call and not cached here, so a changed setting takes effect
    // at the next query.
    int DisplayPriority() const override { return m_Service.GetDisplayPriority(); }
    std::int64_t DisplayCooldown() const override { return m_Service.GetDisplayCooldown(); }
    bool HasResourcesDownloaded() const override { return m_System.IsResourcesDownloaded(); }
    bool CanBeDisplayed(const std::string& displayPlace) const override;
    // The place is taken by value because the coroutine suspends before it reads it, and a
    // reference to the caller's string could be gone by then.
    Task<Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayResult> Display(
        std::string displayPlace) override;

private:
    // The conditions that do not depend on the place: the challenge is enabled and active, and the
    // level is high enough.
    bool IsUnlocked() const;

    IDailyWeeklyChallengeAutoDisplayService& m_Service;
    IDailyWeeklyChallengeService& m_Challenge;
    IDailyWeeklyChallengeSystem& m_System;
    UserProgress::IUserProgressService& m_Progress;
    Lobby::ILobbyService& m_Lobby;
    GameVisualRoutines::IGameVisualRoutinesService& m_Routines;
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& m_AutomaticDisplay;

    // Value-initialised, so the wait in Display never reads an indeterminate value before the
    // first navigation event.
    Kestrel::Platform::Navigator::NavigateProgress m_LastProgress = {};
    // Empty until a screen has been left with the challenge enabled; an empty name differs from
    // the challenge scene's and so blocks nothing.
    std::string m_LastLeftScreen;
};

} // namespace Features::DailyWeeklyChallenge
