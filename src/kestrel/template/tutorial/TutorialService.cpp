/*
 * Picks the tutorial to run and walks its stages, including nested routes. StartTutorial sets the
 * active tutorial and its place, a container of stages with an index; a trigger that a processor
 * accepts goes through FinishAndStartNext to Step, which moves the place. Entering a route pushes
 * the old place on a stack, and finishing the route pops it. Place, stack and finished routes
 * belong to the active tutorial and are cleared together by TerminateTutorial, while passed marks
 * go to the storage and outlive the run. LoadData has to come first, since only loaded tutorials
 * can start.
 */
#include "kestrel/template/tutorial/TutorialService.h"

#include "engine/core/AddOnce.h"
#include "engine/core/RunLogged.h"

#include <algorithm>

namespace Kestrel::Template::Features::Tutorial {
namespace {

std::optional<std::string> RouteIdOf(const ITutorialStagesContainer* container)
{
    // Casting a null container gives null, so the id is absent while no tutorial runs as well as
    // for stages directly in the tutorial.
    const auto* route = dynamic_cast<const ITutorialLevelStageRoute*>(container);
    return route ? std::optional(route->RouteId()) : std::nullopt;
}

} // namespace

TutorialService::TutorialService(ITutorialProgressStorage& storage, ITutorialActiveLevelProvider& activeLevelProvider,
    ITutorialServiceLevelComparer& levelComparer)
    : m_Storage(storage), m_ActiveLevelProvider(activeLevelProvider), m_LevelComparer(levelComparer)
{
}

void TutorialService::LoadData(TutorialLevels levels)
{
    m_Levels = std::move(levels);
    for (const TutorialLevelPtr& level : m_Levels) {
        if (level->Stages().empty())
            throw Exception("Tutorial with id = " + level->Id() + " has no tutorial stages");
    }
    for (const TutorialLevelPtr& level : m_Levels) {
        if (std::ranges::count(m_Levels, level->Id(), &ITutorialLevel::Id) > 1)
            throw Exception("Tutorial configuration has duplicated id = " + level->Id());
    }
}

void TutorialService::AddFinishProcessor(ITutorialStageFinishProcessor& processor)
{
    AddOnce(m_TriggerProcessors, processor);
}

void TutorialService::RemoveFinishProcessor(ITutorialStageFinishProcessor& processor)
{
    std::erase(m_TriggerProcessors, &processor);
}

void TutorialService::AddLaunchProcessor(ITutorialLaunchProcessor& launchProcessor)
{
    AddOnce(m_LaunchProcessors, launchProcessor);
}

void TutorialService::RemoveLaunchProcessor(ITutorialLaunchProcessor& launchProcessor)
{
    std::erase(m_LaunchProcessors, &launchProcessor);
}

bool TutorialService::StartTutorial(const ITutorialLaunchData* launchData)
{
    if (m_ActiveTutorial)
        return true;

    const std::string activeLevelId = m_ActiveLevelProvider.GetActiveLevelId();
    for (const TutorialLevelPtr& level : m_Levels) {
        if (IsTutorialPassed(level->Id()) || !m_LevelComparer.IsLevelsMatched(activeLevelId, level->ActivationLevel()))
            continue;
        if (AskLaunchProcessors(*level, launchData, activeLevelId) == TutorialLaunchResult::Skipped)
            return false;

        m_ActiveTutorial = level;
        m_Place = {level, 0};
        ReportStageStarted();
        return true;
    }
    return false;
}

TutorialLaunchResult TutorialService::AskLaunchProcessors(
    const ITutorialLevel& level, const ITutorialLaunchData* launchData, const std::string& activeLevelId)
{
    // Walks a copy, so a processor may add or remove processors during its call; the change counts
    // from the next request. When all answer Ignored, the tutorial is launched.
    for (ITutorialLaunchProcessor* processor : std::vector(m_LaunchProcessors)) {
        const TutorialLaunchResult result = processor->CheckLaunchData(level, launchData, activeLevelId);
        if (result != TutorialLaunchResult::Ignored)
            return result;
    }
    return TutorialLaunchResult::Launched;
}

bool TutorialService::TerminateTutorial()
{
    m_Place = {};
    m_StagesStack.clear();
    m_FinishedRoutesStages.clear();
    return std::exchange(m_ActiveTutorial, nullptr) != nullptr;
}

void TutorialService::RecordTutorialPassed(const std::string& tutorialId)
{
    if (std::ranges::count(m_Levels, tutorialId, &ITutorialLevel::Id) > 0)
        m_Storage.SetTutorialPassed(tutorialId, true);
}

bool TutorialService::IsTutorialPassed(const std::string& tutorialId) const
{
    return m_Storage.IsTutorialPassed(tutorialId);
}

bool TutorialService::HasStage() const
{
    // The container is null while no tutorial runs, so the first test must stay in front.
    return m_ActiveTutorial && m_Place.StageIndex < std::ssize(m_Place.Container->Stages());
}

TutorialStagePtr TutorialService::CurrentTutorialStage() const
{
    return HasStage() ? m_Place.Container->Stages()[static_cast<std::size_t>(m_Place.StageIndex)] : nullptr;
}

std::optional<std::string> TutorialService::CurrentTutorialStageRouteId() const
{
    return RouteIdOf(m_Place.Container.get());
}

bool TutorialService::IsStageFinishedInLevel(const ITutorialLevel* level, const ITutorialLevelStage& stage) const
{
    // Comes before the passed check, because a stage with MarkTutorialAsFinished can pass the
    // tutorial while later stages are still to be played.
    if (&stage == CurrentTutorialStage().get())
        return false;
    if (!level || IsTutorialPassed(level->Id()))
        return true;
    return level == m_ActiveTutorial.get() && IsFinishedByRoutes(stage);
}

bool TutorialService::IsStageRouteFinished(const ITutorialLevelStageRoute& route) const
{
    return m_FinishedRoutesStages.contains(&route);
}

bool TutorialService::IsFinishedByRoutes(const ITutorialLevelStage& stage) const
{
    const TutorialRoutes routes = stage.Routes();
    const auto finished =
        std::ranges::count_if(routes, [this](const auto& route) { return IsStageRouteFinished(*route); });
    // With three routes and an AmountOfRoutesToFinish of 1, one finished route is not enough (1 >
    // 1 fails), but two are. The second test covers an amount as large as the number of routes,
    // and a stage without routes, where 0 >= 0 holds.
    return finished > stage.AmountOfRoutesToFinish() || finished >= std::ssize(routes);
}

TutorialStageFinishResult TutorialService::TriggerStageFinish(const ITutorialStageFinishTrigger& finishTrigger)
{
    const TutorialStagePtr stage = CurrentTutorialStage();
    if (!stage)
        return {};

    for (ITutorialStageFinishProcessor* processor : std::vector(m_TriggerProcessors)) {
        const auto [reaction, route] =
            processor->ProcessFinishTrigger(*m_ActiveTutorial, *stage, stage->FinishCondition(), finishTrigger);
        if (reaction == TutorialStageTriggerReaction::Finished)
            return {reaction, FinishAndStartNext(route)};
        if (reaction == TutorialStageTriggerReaction::Failed)
            return {reaction};
    }
    return {};
}

TutorialStages TutorialService::FinishAndStartNext(int selectedRoute)
{
    // Step may end the tutorial and clear m_ActiveTutorial, but the events below still need its
    // id.
    const TutorialLevelPtr tutorial = m_ActiveTutorial;
    std::vector<FinishedStageInfo> finished;
    Step(selectedRoute, finished);

    TutorialStages stages;
    // Events go out only after the whole walk, so listeners find the service at its new place;
    // each carries the place its stage had.
    for (const auto& [stage, at] : finished) {
        TrackTutorialStageFinishedEvent.Invoke(
            tutorial->Id(), stage->Id(), at.StageIndex, RouteIdOf(at.Container.get()).value_or(""));
        stages.push_back(stage);
    }
    ReportStageStarted();
    return stages;
}

// One trigger can finish several stages. Say stage A has one route with stages b and c, and its
// AmountOfRoutesToFinish is 0. Choosing route 0 records A and moves to b; finishing b moves to c.
// Finishing c runs off the route, marks it finished and returns to A, where 1 > 0 lets a second
// Step, without a route, record A again and move past it. That last trigger yields c, A.
void TutorialService::Step(std::optional<int> selectedRoute, std::vector<FinishedStageInfo>& finished)
{
    const TutorialStagePtr stage = CurrentTutorialStage();
    finished.push_back({stage, m_Place});
    if (stage->MarkTutorialAsFinished())
        PassActiveTutorial();

    // An empty route is entered but has no stage, so the walk goes on below, marks it finished and
    // returns at once.
    if (selectedRoute && TryEnterRoute(*selectedRoute))
        return;
    ++m_Place.StageIndex;
    if (HasStage())
        return;

    m_FinishedRoutesStages.insert(m_Place.Container.get());
    if (TryReturnFromRoute(finished))
        return;
    PassActiveTutorial();
    TerminateTutorial();
}

bool TutorialService::TryEnterRoute(int routeIndex)
{
    const TutorialRoutes routes = CurrentTutorialStage()->Routes();
    if (routes.empty())
        return false;
    if (routeIndex < 0 || routeIndex >= std::ssize(routes))
        throw ArgumentOutOfRangeException(Format("The stage has no route with index = {0}", routeIndex));
    const auto& route = routes[static_cast<std::size_t>(routeIndex)];
    if (IsStageRouteFinished(*route))
        throw ArgumentException(Format("Route with index = {0} is already finished", routeIndex));

    m_StagesStack.push_back(std::exchange(m_Place, {route, 0}));
    return HasStage();
}

bool TutorialService::TryReturnFromRoute(std::vector<FinishedStageInfo>& finished)
{
    if (m_StagesStack.empty())
        return false;
    m_Place = m_StagesStack.back();
    m_StagesStack.pop_back();
    // Otherwise the walk stays on this stage, and its next trigger has to choose another route.
    if (IsFinishedByRoutes(*CurrentTutorialStage()))
        Step(std::nullopt, finished);
    return true;
}

void TutorialService::PassActiveTutorial()
{
    // A full disk must not hold the player in the tutorial. The mark stays in memory, and the next save writes it.
    RunLogged([this] { m_Storage.SetTutorialPassed(m_ActiveTutorial->Id(), true); });
    for (const std::string& id : m_ActiveTutorial->TutorialIdsForceEnding())
        RunLogged([&] { RecordTutorialPassed(id); });
}

void TutorialService::ReportStageStarted()
{
    if (const TutorialStagePtr stage = CurrentTutorialStage()) {
        TrackTutorialStageStartedEvent.Invoke(
            m_ActiveTutorial->Id(), stage->Id(), m_Place.StageIndex, CurrentTutorialStageRouteId().value_or(""));
    }
}

// The parameter is compared with activation levels, so a tutorial's own id does not belong here. A
// running tutorial is left as it is.
void TutorialService::RestartTutorialForLevel(const std::string& tutorialLevelId)
{
    for (const TutorialLevelPtr& level : m_Levels) {
        if (m_LevelComparer.IsLevelsMatched(tutorialLevelId, level->ActivationLevel()))
            return m_Storage.SetTutorialPassed(level->Id(), false);
    }
}

std::vector<std::string> TutorialService::GetAllTutorialLevels() const
{
    std::vector<std::string> ids;
    for (const TutorialLevelPtr& level : m_Levels)
        ids.push_back(level->Id());
    return ids;
}

void TutorialService::FinishAllTutorialLevelsUpToConcreteLevel(const std::string& tutorialLevelId)
{
    // CheatFinishLevel clears both fields, so they are kept for the restore below. It leaves the
    // stack and the finished routes alone, which lets a tutorial restored inside a route still
    // find its way back.
    const TutorialLevelPtr running = m_ActiveTutorial;
    const Place place = m_Place;
    for (const TutorialLevelPtr& level : TutorialLevels(m_Levels)) {
        // An id that is not loaded never stops the loop, so every loaded tutorial gets passed.
        if (level->Id() == tutorialLevelId)
            break;
        CheatFinishLevel(level);
    }

    if (running && !IsTutorialPassed(running->Id())) {
        m_ActiveTutorial = running;
        m_Place = place;
    } else if (!m_ActiveTutorial) {
        // The running tutorial was passed on the way, or none ran; this drops the stack and
        // finished routes it left.
        TerminateTutorial();
    }
}

void TutorialService::CheatFinishLevel(const TutorialLevelPtr& level)
{
    if (IsTutorialPassed(level->Id()))
        return;
    m_ActiveTutorial = nullptr;
    m_Place = {};

    CheatTutorialLevelStartedEvent.Invoke(level);
    m_Storage.SetTutorialPassed(level->Id(), true);
    for (const TutorialStagePtr& stage : level->Stages())
        CheatFinishStage(level, stage);
    CheatTutorialLevelFinishedEvent.Invoke(level);
}

// Goes depth first through all routes. For A with a route of B and C, where B has a route of D,
// the finished events come as D, B, C, A, and A's list is A, B, D, C.
TutorialStages TutorialService::CheatFinishStage(const TutorialLevelPtr& level, const TutorialStagePtr& stage)
{
    CheatTutorialStageStartedEvent.Invoke(level, stage);
    TutorialStages finished{stage};
    for (const auto& route : stage->Routes()) {
        for (const TutorialStagePtr& subStage : route->Stages())
            std::ranges::copy(CheatFinishStage(level, subStage), std::back_inserter(finished));
    }
    CheatTutorialStageFinishedEvent.Invoke(level, stage, finished);
    return finished;
}

} // namespace Kestrel::Template::Features::Tutorial
