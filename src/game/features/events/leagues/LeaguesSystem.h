#pragma once

#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/events/leagues/LeaguesSmallServices.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupParticipant.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"

namespace Features::Leagues {

/// The changes of the league screen, which every part of it plays together.
enum class LeaguesSystemTransformation {
    OpenLeagueScreen = 0,
    CloseLeagueScreen = 1,
    ExpandParticipants = 2,
    CollapseParticipants = 3,
    NextProgressAnimation = 4,
    NextGardenStage = 5,
    NextProgressReward = 6,
    HideCharactersBeforeNextGardenStage = 7,
    ShowCharactersAfterNextGardenStage = 8,
    ExpandPromotionZone = 9,
    ShowRankLossProcess = 10,
};

/// A part of the league screen that plays transformations: all start, then all finish, by `Order`.
class ILeaguesSystemTransformationActor {
public:
    virtual ~ILeaguesSystemTransformationActor() = default;

    /// Lower finishes first.
    virtual int Order() const = 0;
    /// The object whose life is the actor's: the hub holds actors only as long as it lives.
    virtual const Owner& ActorOwner() const = 0;
    /// Runs before any actor starts: for a part that makes what the transformation needs first, as the lobby makes
    /// the screen as it first opens. None when there is nothing to wait for.
    virtual std::optional<Task<>> PrepareTransformation(LeaguesSystemTransformation, const Json&)
    {
        return std::nullopt;
    }
    /// None when there is nothing to wait for.
    virtual std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json& data) = 0;
    virtual std::optional<Task<>> FinishTransformation(
        LeaguesSystemTransformation transformation, const Json& data) = 0;
};

class ILeaguesSystem {
public:
    virtual ~ILeaguesSystem() = default;

    virtual void Init() = 0;
    virtual void InitiateTransformation(LeaguesSystemTransformation transformation, Json data = {}) = 0;
    virtual Task<> InitiateAndWaitTransformation(LeaguesSystemTransformation transformation, Json data = {}) = 0;
    virtual void RegisterTransformationActor(ILeaguesSystemTransformationActor& actor) = 0;
    virtual void UnregisterTransformationActor(ILeaguesSystemTransformationActor& actor) = 0;
};

/// The registry of actors and the running of transformations. Actors are held only while they live: one that
/// unregistered during a transformation still finishes it, one that is gone is skipped.
class LeaguesTransformations : public Owner {
public:
    Task<> Run(LeaguesSystemTransformation transformation, Json data);
    void Register(ILeaguesSystemTransformationActor& actor);
    void Unregister(ILeaguesSystemTransformationActor& actor);
    const Logger& Log() const { return m_Logger; }

private:
    struct Entry {
        ILeaguesSystemTransformationActor* Actor = nullptr;
        std::weak_ptr<Detail::Lifetime> Lifetime;
        int Order = 0;

        bool Alive() const
        {
            const auto lifetime = Lifetime.lock();
            return lifetime && !lifetime->Ended;
        }
    };

    enum class Phase { Prepare, Start, Finish };

    /// Calls one phase on an actor that still lives; an error is logged and counts as nothing to wait for.
    std::optional<Task<>> Call(
        const Entry& entry, Phase phase, LeaguesSystemTransformation transformation, const Json& data) const;
    /// What the actors make before the transformation; one that fails is logged, and the rest goes on.
    Task<> Prepare(LeaguesSystemTransformation transformation, Json data);

    Logger m_Logger = LoggerCreator::ForChannel("ILeaguesSystem");
    std::vector<Entry> m_Actors;
};

/// Also hands the bots their faces from the profile's catalogue: at start-up, for every new league and after the
/// player's state was replaced.
class LeaguesSystem final : public ILeaguesSystem,
                            public MahjongGameInterruptionPopup::IMahjongGameInterruptionPopupParticipant,
                            public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                            public Owner {
public:
    LeaguesSystem(Kestrel::Template::Features::RewardsService::IRewardsSystem& rewards,
        LeaguesFirstTryService& firstTry, ILeaguesService& leagues, Profile::IProfileSystem& faces,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
        : m_Rewards(rewards),
          m_FirstTry(firstTry),
          m_Leagues(leagues),
          m_Faces(faces),
          m_Reinitialization(reinitialization)
    {
    }

    void Init() override;
    void InitiateTransformation(LeaguesSystemTransformation transformation, Json data = {}) override
    {
        InitiateAndWaitTransformation(transformation, std::move(data));
    }
    Task<> InitiateAndWaitTransformation(LeaguesSystemTransformation transformation, Json data = {}) override
    {
        return m_Transformations.Run(transformation, std::move(data));
    }
    void RegisterTransformationActor(ILeaguesSystemTransformationActor& actor) override
    {
        m_Transformations.Register(actor);
    }
    void UnregisterTransformationActor(ILeaguesSystemTransformationActor& actor) override
    {
        m_Transformations.Unregister(actor);
    }

    MahjongGameInterruptionViewData GetMahjongGameInterruptionViewData() override;
    Task<> Reinitialize(ReinitializationProgress) override
    {
        DistributeAvatarsAndThemes();
        return {};
    }

private:
    void DistributeAvatarsAndThemes();

    Kestrel::Template::Features::RewardsService::IRewardsSystem& m_Rewards;
    LeaguesFirstTryService& m_FirstTry;
    ILeaguesService& m_Leagues;
    Profile::IProfileSystem& m_Faces;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    LeaguesTransformations m_Transformations;
};

} // namespace Features::Leagues
