#pragma once

#include "game/features/events/leagues/LeaguesHelpers.h"
#include "game/features/events/leagues/views/LeaguesGardenViews.h"
#include "game/features/events/leagues/views/LeaguesTransformationActors.h"
#include "kestrel/platform/spotsystem/ISpotSystem.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Features::Leagues {

/// Points flying one after another from their places to the garden, for the league's tutorial.
class LeagueFlyAnimationTutorialComponent : public Component {
    Q_OBJECT
    FIELD(std::vector<SceneObject>, particles, m_Particles)
    FIELD(std::vector<SceneObject>, startPositions, m_StartPositions)
    OPTIONAL_FIELD(float, flightDuration, m_FlightDuration, 0.6f)

public:
    void Construct(Kestrel::Platform::SpotSystem::ISpotSystem& spots) { m_Spots = &spots; }

private:
    void OnStart() override { Fly(); }
    Task<> Fly();

    Kestrel::Platform::SpotSystem::ISpotSystem* m_Spots = nullptr;
};

/// The garden's figures for the tutorial: the player's first, then bots of the league.
class LeagueGardenCharactersTutorialComponent : public Component {
    Q_OBJECT
    FIELD(std::vector<Ref<LeaguesGardenCharacter>>, characters, m_Characters)

public:
    void Construct(ILeaguesService& leagues, Profile::IProfileSystem& faces)
    {
        m_Leagues = &leagues;
        m_Faces = &faces;
    }

private:
    void OnStart() override;

    ILeaguesService* m_Leagues = nullptr;
    Profile::IProfileSystem* m_Faces = nullptr;
};

/// Tells the league's tutorial service while the screen is open over the lobby, and ends the league's tutorial when
/// the screen closes under it, as it does for a league's result: its steps point into the screen, and without it the
/// tutorial's cover would hold the lobby for good.
class LeaguesScreenOpenTutorialGate : public LeaguesTransformationActorComponent {
    Q_OBJECT

public:
    void Construct(ILeaguesSystem& system, LeaguesTutorialService& tutorial,
        Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorials)
    {
        m_Tutorial = &tutorial;
        m_Tutorials = &tutorials;
        ConstructBase(system);
    }
    int Order() const override { return 0; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation transformation, const Json&) override;

private:
    void OnDestroy() override;

    LeaguesTutorialService* m_Tutorial = nullptr;
    Kestrel::Template::Features::Tutorial::ITutorialSystem* m_Tutorials = nullptr;
};

/// Holds the league screen's progress while it lives, so that the tutorial can explain it first.
class LeagueProgressPauseTutorialComponent : public Component {
    Q_OBJECT

public:
    void Construct(LeaguesTutorialService& tutorial) { m_Tutorial = &tutorial; }

private:
    void OnCreate() override { m_Tutorial->IsProgressPaused = true; }
    void OnDestroy() override { m_Tutorial->IsProgressPaused = false; }

    LeaguesTutorialService* m_Tutorial = nullptr;
};

/// Shows the rewards of the league's last garden step in its row.
class LeaguesHintWithRewardsTutorialComponent : public Component {
    Q_OBJECT
    FIELD(SceneObject, rewardsRow, m_Row)

public:
    void Construct(ILeaguesService& leagues, LeaguesGardensService& gardens,
        Kestrel::Template::Features::RewardsService::IRewardsSystem& rewards)
    {
        m_Leagues = &leagues;
        m_Gardens = &gardens;
        m_Rewards = &rewards;
    }

private:
    void OnCreate() override { Show(); }
    Task<> Show();

    ILeaguesService* m_Leagues = nullptr;
    LeaguesGardensService* m_Gardens = nullptr;
    Kestrel::Template::Features::RewardsService::IRewardsSystem* m_Rewards = nullptr;
};

} // namespace Features::Leagues
