/*
 * Registers the league rewards' resources, hands the bots their avatars and themes, and runs the
 * league screen's transformations. A run goes through three phases: actors prepare, then start,
 * then finish, and the tasks of one phase are awaited together before the next begins. The phases
 * work on copies of the actor list, because a called actor may register or unregister others. Each
 * call checks that the actor still lives, since the list holds plain pointers beside weak
 * lifetimes.
 */
#include "game/features/events/leagues/LeaguesSystem.h"

#include "game/features/events/leagues/LeaguesConstants.h"

namespace Features::Leagues {

using Kestrel::Template::Features::RewardsService::RewardSystemResourceType;

void LeaguesSystem::Init()
{
    using namespace LeaguesConstants::Rewards;
    m_Rewards[RewardSystemResourceType::Icon].RegisterResource(LeaguesPointsName, "Leagues/Rewards/LeaguesPointsIcon");
    m_Rewards[RewardSystemResourceType::Icon].RegisterResource(
        PromotionPlacesName, "Leagues/Rewards/PromotionZonePlacesIcon");
    m_Rewards[RewardSystemResourceType::Container].RegisterResource(
        LeaguesPointsName, "Leagues/Rewards/LeaguesPointsContainer");
    m_Rewards[RewardSystemResourceType::Container].RegisterResource(
        PromotionPlacesName, "Leagues/Rewards/PromotionZonePlacesContainer");
    m_Rewards[RewardSystemResourceType::Trail].RegisterResource(
        LeaguesPointsName, "Leagues/Rewards/LeaguesPointsTrail");
    m_Rewards[RewardSystemResourceType::Trail].RegisterResource(
        PromotionPlacesName, "Leagues/Rewards/PromotionZonePlacesTrail");
    m_Leagues.OnNewLeagueStarted.Subscribe(this, [this] { DistributeAvatarsAndThemes(); });
    m_Reinitialization.AddParticipant(*this);
    // Covers a league that was already running before the subscription above, for which no event
    // arrives here.
    DistributeAvatarsAndThemes();
}

void LeaguesSystem::DistributeAvatarsAndThemes()
{
    std::vector<int> avatars;
    // The count is the exclusive upper bound of the ids: a minimum of 1 and a count of 5 give 1,
    // 2, 3 and 4.
    for (int id = m_Faces.GetMinimumAvatarId(); id < m_Faces.GetAvatarsCount(); ++id)
        avatars.push_back(id);
    std::vector<int> themes;
    for (int id = m_Faces.GetMinimumThemeId(); id < m_Faces.GetThemesCount(); ++id)
        themes.push_back(id);
    if (avatars.empty() || themes.empty())
        m_Transformations.Log().Error("The profile's catalogue has no avatars or themes for the bots");
    else
        m_Leagues.DistributeAvatarsAndThemes(avatars, themes);
}

void LeaguesTransformations::Register(ILeaguesSystemTransformationActor& actor)
{
    // Dead entries go first: a new actor may sit at the address of one that is gone and would
    // otherwise be taken for a duplicate.
    std::erase_if(m_Actors, [](const Entry& entry) { return !entry.Alive(); });
    if (std::ranges::any_of(m_Actors, [&](const Entry& entry) { return entry.Actor == &actor; }))
        return;
    // The order is read once, here; an actor whose Order changes later keeps its old place until
    // it registers again.
    m_Actors.push_back({&actor, actor.ActorOwner().GetLifetime(), actor.Order()});
    std::ranges::stable_sort(m_Actors, {}, &Entry::Order);
}

void LeaguesTransformations::Unregister(ILeaguesSystemTransformationActor& actor)
{
    std::erase_if(m_Actors, [&](const Entry& entry) { return entry.Actor == &actor || !entry.Alive(); });
}

std::optional<Task<>> LeaguesTransformations::Call(
    const Entry& entry, Phase phase, LeaguesSystemTransformation transformation, const Json& data) const
{
    // Must come before any use of the pointer, which dangles once the actor is gone.
    if (!entry.Alive())
        return std::nullopt;
    // Catches only what the call itself throws. An error inside the returned task appears when the
    // caller awaits it.
    try {
        switch (phase) {
        case Phase::Prepare: return entry.Actor->PrepareTransformation(transformation, data);
        case Phase::Start: return entry.Actor->StartTransformation(transformation, data);
        case Phase::Finish: return entry.Actor->FinishTransformation(transformation, data);
        }
    } catch (const std::exception& error) {
        m_Logger.Error(error,
            phase == Phase::Prepare     ? "Exception in PrepareTransformation: {0}"
                : phase == Phase::Start ? "Exception in StartTransformation: {0}"
                                        : "Exception in FinishTransformation: {0}",
            error.what());
    }
    return std::nullopt;
}

namespace {

/// A part that goes away while it plays takes its operation with it; the run goes on without it.
Task<> UnlessGone(Task<> task)
{
    try {
        co_await task;
    } catch (const OperationCanceled&) {
    }
}

} // namespace

Task<> LeaguesTransformations::Prepare(LeaguesSystemTransformation transformation, Json data)
{
    const auto actors = m_Actors;
    std::vector<Task<>> preparing;
    for (const auto& entry : actors)
        if (auto task = Call(entry, Phase::Prepare, transformation, data))
            preparing.push_back(UnlessGone(std::move(*task)));
    if (preparing.empty())
        co_return;
    // The error stops here, so a failed preparation doesn't keep Run from starting the actors.
    try {
        co_await WhenAll(std::move(preparing));
    } catch (const std::exception& error) {
        m_Logger.Error(error, "A preparation of transformation {0} failed", static_cast<int>(transformation));
    }
}

// The data is taken by value, so it stays alive in the coroutine while the run is suspended.
Task<> LeaguesTransformations::Run(LeaguesSystemTransformation transformation, Json data)
{
    co_await Prepare(transformation, data);
    // Actors that a start creates are started in the same transformation.
    std::vector<Entry> started;
    std::vector<Task<>> starts;
    // Passes repeat until one finds nobody new. If starting A registers C, the first pass starts A
    // and B, the second C, and the third ends the loop.
    for (bool added = true; added;) {
        added = false;
        const auto actors = m_Actors;
        for (const auto& entry : actors) {
            if (std::ranges::any_of(started, [&](const Entry& done) { return done.Actor == entry.Actor; }))
                continue;
            // Noted before the call, so an actor whose start throws or returns no task isn't
            // started again in the next pass.
            started.push_back(entry);
            added = true;
            if (auto task = Call(entry, Phase::Start, transformation, data))
                starts.push_back(UnlessGone(std::move(*task)));
        }
    }
    // Without a task from any start the run ends here, and no Finish call is made.
    if (starts.empty())
        co_return;

    // Kept for later because C++ doesn't allow co_await inside a catch block, and the finishes
    // must be awaited before the error goes on to the caller.
    std::exception_ptr failure;
    try {
        co_await WhenAll(std::move(starts));
    } catch (const std::exception& error) {
        // Every started actor still hears the end, so that counters and input blockers come back.
        m_Logger.Error(error, "A start of transformation {0} failed", static_cast<int>(transformation));
        failure = std::current_exception();
    }
    // Later passes append their actors at the end, so orders 1, 5 and then 3 have to become 1, 3,
    // 5 again.
    std::ranges::stable_sort(started, {}, &Entry::Order);
    std::vector<Task<>> finishes;
    // The order governs when each finish is called, not when it completes, as the tasks are
    // awaited together.
    for (const auto& entry : started)
        if (auto task = Call(entry, Phase::Finish, transformation, data))
            finishes.push_back(UnlessGone(std::move(*task)));
    if (!finishes.empty())
        co_await WhenAll(std::move(finishes));
    if (failure)
        std::rethrow_exception(failure);
}

LeaguesSystem::MahjongGameInterruptionViewData LeaguesSystem::GetMahjongGameInterruptionViewData()
{
    // The condition is a callback, so it reads the multiplier when asked, not when this data is
    // made. It captures this and mustn't be called after the system is gone.
    return {[this] { return m_FirstTry.GetCurrentMultiplier() > 1.0f; }, "LeagueMult"};
}

} // namespace Features::Leagues
