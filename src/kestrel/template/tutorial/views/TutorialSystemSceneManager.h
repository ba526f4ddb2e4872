#pragma once

#include "engine/core/Container.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "kestrel/template/tutorial/TutorialSystemStageDiff.h"

namespace Kestrel::Template::Features::Tutorial::Internal {

/// A stage that lifts participants of which the screen shows none could never be finished, and its blocker would
/// hold the screen for good.
struct TutorialParticipantsMissing : Exception {
    using Exception::Exception;
};

/// Builds on the screen what a stage shows, and takes it down again. A call out of order throws and changes nothing;
/// any other error is in the task, and leaves the screen for `Terminate` to clear.
class TutorialSystemSceneManager : public Owner {
public:
    using TriggerAction = std::function<void(const ITutorialStageFinishTrigger&)>;

    static constexpr std::string_view BlockerName = "tutorial_blocker";
    static constexpr std::string_view InteractionsName = "tutorial_interactions";

    TutorialSystemSceneManager(Container& container, ITutorialSystemObserver& observer, TriggerAction triggerAction);

    void SetView(ITutorialSystemView& view) { m_View = &view; }

    /// The next call need not wait for the task of either set-up.
    Task<> SetupTutorial(TutorialLevelPtr level);
    Task<> SetupStage(TutorialStagePtr activeStage, const TutorialStagePtr& previousStage);
    /// Without a new stage the tutorial goes too.
    Task<> CleanUpStageAndOrTutorial(
        TutorialStagePtr newStage, TutorialStagePtr justFinishedStage, TutorialStages allFinishedStagesByCurrentStage);
    /// At once, and whatever is under way; the tasks of that are cancelled.
    void Terminate(TutorialLevelPtr level, TutorialStagePtr stage);
    SceneObject SpawnAdditionalPointer();

private:
    using Tasks = std::vector<Task<>>;

    void RequireLevel() const;
    void RequireView() const;
    Task<> BuildUpTutorial(TutorialLevelPtr level);
    Task<> BuildUpStage(TutorialStagePtr stage, TutorialSystemStageDiff diff);
    void RemoveStage(const ITutorialLevelStage& stage, const TutorialSystemStageDiffGroup& leaving);
    void RemoveTutorial(const ITutorialLevel& level);

    Ref<ITutorialLocation> LocationHolding(const ITutorialGraphicElement& element) const;
    void Spawn(const DiffObjects& objects, const Ref<ITutorialOverlay>& overlay);
    void AnimateSpawn(const DiffObjects& objects, Tasks& tasks);
    void AnimateDespawn(const DiffObjects& objects, Tasks& tasks);
    void Despawn(const DiffObjects& objects);

    /// Lifts the participant of each specification that finds one, and adds it to `joined`.
    void Join(const TutorialParticipantSpecifications& specifications,
        std::vector<Ref<ITutorialParticipant>>* joined = nullptr);
    /// Ends with the stage, or throws `TutorialParticipantsMissing` once none of its participants is left.
    Task<> WatchParticipants(
        std::vector<Ref<ITutorialParticipant>> joined, TutorialStagePtr stage, CancellationToken superseded);
    void Release(const TutorialParticipantSpecifications& specifications, bool beforeAnimation);

    Container& ActualContainer() const;
    SceneObject CreatePointer(const SceneTemplate& pointer) const;
    Task<> SetupPointer(TutorialSystemStageDiffState state, const ITutorialLevelStage& stage);
    Task<> CleanUpPointer();
    void RemovePointers();

    void SetupInteraction(const ITutorialStageFinishCondition& condition);
    void RemoveInteraction();
    void SwitchBlocker(bool isOn);

    Container& m_Container;
    ITutorialSystemObserver& m_Observer;
    TriggerAction m_TriggerAction;
    ITutorialSystemView* m_View = nullptr;

    TutorialLevelPtr m_Level;
    TutorialStagePtr m_Stage;
    /// Of the build-up or clean-up that has the blocker now.
    CancellationTokenSource m_Step;
    /// Inactive while no stage uses it.
    SceneObject m_GeneralPointerObject;
    SceneObject m_PointerObject;
    std::vector<SceneObject> m_AdditionalPointerObjects;
    SceneObject m_InteractiveObject;
    SceneObject m_InteractionBlockerObject;
};

} // namespace Kestrel::Template::Features::Tutorial::Internal
