/*
 * Tracks one running tutorial out of a loaded set of levels, as a place: a container of stages and
 * an index into it. Routes have stages of their own, so the places that entered them are kept on a
 * stack beside the current one. A finish trigger is answered with a reaction and the stages it
 * finished, from which the caller brings the screen into line. The same object also implements the
 * tracker events and the cheats, so all three interfaces act on one state.
 */
#pragma once

#include "kestrel/template/tutorial/ITutorialService.h"

#include <set>

namespace Kestrel::Template::Features::Tutorial {

class TutorialService : public ITutorialService, public ITutorialServiceTrackerEvents, public ITutorialServiceCheats {
public:
    TutorialService(ITutorialProgressStorage& storage, ITutorialActiveLevelProvider& activeLevelProvider,
        ITutorialServiceLevelComparer& levelComparer);

    void LoadData(TutorialLevels levels) override;
    void AddFinishProcessor(ITutorialStageFinishProcessor& processor) override;
    void RemoveFinishProcessor(ITutorialStageFinishProcessor& processor) override;
    void AddLaunchProcessor(ITutorialLaunchProcessor& launchProcessor) override;
    void RemoveLaunchProcessor(ITutorialLaunchProcessor& launchProcessor) override;
    bool StartTutorial(const ITutorialLaunchData* launchData) override;
    bool TerminateTutorial() override;
    void RecordTutorialPassed(const std::string& tutorialId) override;
    bool IsTutorialPassed(const std::string& tutorialId) const override;
    bool HasStage() const override;
    bool IsStageFinishedInLevel(const ITutorialLevel* level, const ITutorialLevelStage& stage) const override;
    bool IsStageRouteFinished(const ITutorialLevelStageRoute& route) const override;
    TutorialStageFinishResult TriggerStageFinish(const ITutorialStageFinishTrigger& finishTrigger) override;
    // The same pointer is handed out for as long as a tutorial stays active, so a caller can
    // compare it with the one it shows to learn whether the service has moved on.
    TutorialLevelPtr CurrentTutorial() const override { return m_ActiveTutorial; }
    TutorialStagePtr CurrentTutorialStage() const override;
    // The index counts within the current container, so on a route it is the place in that route.
    // The check on HasStage matters because StageIndex is 0 by default, which would read as the
    // first stage.
    int CurrentTutorialStageIndex() const override { return HasStage() ? m_Place.StageIndex : -1; }
    std::optional<std::string> CurrentTutorialStageRouteId() const override;

    void RestartTutorialForLevel(const std::string& tutorialLevelId) override;
    std::vector<std::string> GetAllTutorialLevels() const override;
    void FinishAllTutorialLevelsUpToConcreteLevel(const std::string& tutorialLevelId) override;

private:
    /// A stage of the running tutorial or of one of its routes.
    struct Place {
        std::shared_ptr<const ITutorialStagesContainer> Container;
        int StageIndex = 0;
    };

    struct FinishedStageInfo {
        TutorialStagePtr FinishedStage;
        Place At;
    };

    TutorialLaunchResult AskLaunchProcessors(
        const ITutorialLevel& level, const ITutorialLaunchData* launchData, const std::string& activeLevelId);
    TutorialStages FinishAndStartNext(int selectedRoute);
    /// Without a route none is entered.
    void Step(std::optional<int> selectedRoute, std::vector<FinishedStageInfo>& finished);
    bool TryEnterRoute(int routeIndex);
    bool TryReturnFromRoute(std::vector<FinishedStageInfo>& finished);
    bool IsFinishedByRoutes(const ITutorialLevelStage& stage) const;
    void PassActiveTutorial();
    void ReportStageStarted();
    void CheatFinishLevel(const TutorialLevelPtr& level);
    TutorialStages CheatFinishStage(const TutorialLevelPtr& level, const TutorialStagePtr& stage);

    // These three are borrowed and must outlive the service.
    ITutorialProgressStorage& m_Storage;
    ITutorialActiveLevelProvider& m_ActiveLevelProvider;
    ITutorialServiceLevelComparer& m_LevelComparer;

    TutorialLevels m_Levels;
    // Processors are borrowed too: each must be removed before it is destroyed, or its pointer
    // here dangles.
    std::vector<ITutorialLaunchProcessor*> m_LaunchProcessors;
    std::vector<ITutorialStageFinishProcessor*> m_TriggerProcessors;
    TutorialLevelPtr m_ActiveTutorial;
    Place m_Place;
    /// The stages that entered the routes being walked, innermost last.
    std::vector<Place> m_StagesStack;
    // Keyed by address, so two routes with equal contents count separately. The set does not keep
    // the containers alive.
    std::set<const ITutorialStagesContainer*> m_FinishedRoutesStages;
};

} // namespace Kestrel::Template::Features::Tutorial
