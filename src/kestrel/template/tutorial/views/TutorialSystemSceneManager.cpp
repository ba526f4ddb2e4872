/*
 * Puts tutorial stages on the screen of the current view: elements, participants, a pointer and an
 * object that takes clicks. SetupTutorial comes first, then SetupStage and
 * CleanUpStageAndOrTutorial take turns until a clean-up without a new stage ends the tutorial;
 * Terminate ends it at once. m_Level and m_Stage guard that order. Setting up and cleaning up a
 * stage both restart m_Step, and Terminate cancels it, so a coroutine that wakes too late stops at
 * its token check. A blocker on top of the tutorial overlay holds back presses while animations
 * run.
 */
#include "kestrel/template/tutorial/views/TutorialSystemSceneManager.h"

#include "engine/core/RunLogged.h"
#include "engine/scene/Button.h"
#include "kestrel/template/tutorial/views/TweenSceneKeeper.h"

#include <ranges>

namespace Kestrel::Template::Features::Tutorial::Internal {
namespace {

using enum TutorialSystemStageDiffState;
using TutorialSystemStageDiffCollector::CollectStagesSpawnDiff;

/// An animation that was cut short by the end of its screen is over too.
Task<> UntilOver(std::vector<Task<>> tasks)
{
    // Any exception but a cancellation leaves at the first task that has it, and the tasks after
    // that one are not awaited.
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (const OperationCanceled&) {
        }
    }
}

/// Empty once the overlay's screen has gone.
SceneObject TransformOf(const Ref<ITutorialOverlay>& overlay)
{
    // A missing overlay and a destroyed one both give an empty object, so callers need a single
    // test.
    const SceneObject transform = overlay ? overlay->OverlayTransform() : SceneObject();
    return transform.IsDestroyed() ? SceneObject() : transform;
}

Ref<ITutorialGraphicElementAnimations> AnimationsOf(const SceneObject& pointer)
{
    return pointer ? pointer.Get<ITutorialGraphicElementAnimations>() : nullptr;
}

/// Destruction waits for the end of the frame, and until then the object would take presses.
void Discard(SceneObject& object)
{
    if (object)
        object.SetActive(false);
    // The caller's variable is emptied too, so later tests see that there is no object.
    std::exchange(object, {}).Destroy();
}

} // namespace

TutorialSystemSceneManager::TutorialSystemSceneManager(
    Container& container, ITutorialSystemObserver& observer, TriggerAction triggerAction)
    : m_Container(container), m_Observer(observer), m_TriggerAction(std::move(triggerAction))
{
}

void TutorialSystemSceneManager::RequireLevel() const
{
    if (!m_Level)
        throw InvalidOperationException("Tutorial level is not set up");
}

void TutorialSystemSceneManager::RequireView() const
{
    if (!m_View)
        throw InvalidOperationException("Tutorial view is not set");
}

Task<> TutorialSystemSceneManager::SetupTutorial(TutorialLevelPtr level)
{
    // The checks stand outside the coroutine, so a wrong order of calls throws from the call
    // itself, and m_Level is set before any building starts.
    if (m_Level)
        throw InvalidOperationException("Tutorial level is already set up");
    RequireView();
    m_Level = level;
    return BuildUpTutorial(std::move(level));
}

Task<> TutorialSystemSceneManager::BuildUpTutorial(TutorialLevelPtr level)
{
    // This pointer is made once and stays hidden until a stage without a template of its own
    // borrows it.
    m_GeneralPointerObject = CreatePointer(level->GeneralPointer());
    if (m_GeneralPointerObject)
        m_GeneralPointerObject.SetActive(false);
    // The blocker is left on when this method ends; setting up the first stage turns it off.
    SwitchBlocker(true);

    Tasks tasks;
    // The state matters to AnimateSpawn, which passes over objects marked NotChanged.
    const DiffObjects decorations = WithState(level->GeneralDecorations(), Add);
    Spawn(decorations, m_View->BackgroundOverlay());
    AnimateSpawn(decorations, tasks);
    Join(level->GeneralParticipants());
    tasks.push_back(m_Observer.TutorialStarted(level, m_View));
    co_await UntilOver(std::move(tasks));
}

Task<> TutorialSystemSceneManager::SetupStage(TutorialStagePtr activeStage, const TutorialStagePtr& previousStage)
{
    RequireLevel();
    if (m_Stage)
        throw InvalidOperationException("Tutorial stage is already set up");
    RequireView();
    m_Stage = activeStage;
    // Objects shared with the previous stage are still on the screen; the difference marks them so
    // that they are not animated again.
    return BuildUpStage(activeStage, CollectStagesSpawnDiff(activeStage.get(), previousStage.get()));
}

Task<> TutorialSystemSceneManager::BuildUpStage(TutorialStagePtr stage, TutorialSystemStageDiff diff)
{
    const CancellationToken superseded = m_Step.Restart();
    const auto& [background, decorations] = diff.AllStageObjects;
    // Kept objects go through Spawn as well: it brings them to the front one by one, so the
    // drawing order follows the new stage's lists.
    Spawn(background, m_View->BackgroundOverlay());
    Spawn(decorations, m_View->TutorialOverlay());

    Tasks tasks;
    AnimateSpawn(background, tasks);
    AnimateSpawn(decorations, tasks);
    // A screen that has closed under a running tutorial, or one without the stage's button, leaves nothing to press.
    std::vector<Ref<ITutorialParticipant>> joined;
    Join(stage->Participants(), &joined);
    // A stage that lets clicks through does not hold the player, so it may go on without
    // participants.
    if (joined.empty() && !stage->Participants().empty() && !stage->AllowClicksThrough())
        throw TutorialParticipantsMissing(
            Format("None of the participants of the stage {0} is on the screen", stage->Id()));
    // The pointer comes after the decorations, so that it is drawn above them.
    tasks.push_back(SetupPointer(diff.PointerState, *stage));
    if (!stage->AllowClicksThrough())
        SetupInteraction(stage->FinishCondition());

    tasks.push_back(m_Observer.StageStarted(m_Level, stage, m_View));
    if (m_PointerObject)
        tasks.push_back(m_Observer.PointerSpawned(m_Level, stage, m_PointerObject, diff.PointerState == Add, m_View));
    // An observer may have ended this step during the calls above; going on would put a blocker
    // over whatever came next.
    superseded.ThrowIfCancellationRequested();

    // Switching it on again moves the blocker above the objects that were added in this method.
    SwitchBlocker(true);
    co_await UntilOver(std::move(tasks));
    // Without this check, a step that was superseded during the wait would switch off the blocker
    // of its successor.
    superseded.ThrowIfCancellationRequested();
    SwitchBlocker(false);
    if (!joined.empty() && !stage->AllowClicksThrough())
        co_await WatchParticipants(std::move(joined), std::move(stage), superseded);
}

Task<> TutorialSystemSceneManager::WatchParticipants(
    std::vector<Ref<ITutorialParticipant>> joined, TutorialStagePtr stage, CancellationToken superseded)
{
    // A popup that closes under its stage takes the lifted participants with it, and nothing is left to press. So
    // does a screen that hides them, or their own owner, as a button that is unavailable offline: the cover would
    // wait for a tap that cannot come. A moment of that, as while a screen changes, is let pass.
    constexpr double Interval = 0.25;
    // With checks 0.25 apart, the sum goes 0.25, 0.5, 0.75, 1, so the fourth hidden check in a row
    // throws, about 0.75 seconds after the first.
    constexpr double HiddenSeconds = 1;
    double hiddenFor = 0;
    while (m_Stage == stage && !superseded.IsCancellationRequested()) {
        // When all of them are destroyed there is no waiting, since they cannot come back.
        if (std::ranges::none_of(joined, [](const Ref<ITutorialParticipant>& participant) { return participant; }))
            throw TutorialParticipantsMissing(
                Format("The participants of the stage {0} have left the screen", stage->Id()));
        const bool shown = std::ranges::any_of(
            joined, [](const Ref<ITutorialParticipant>& participant) { return participant && participant->IsShown(); });
        // A single visible participant is enough to start the count again from zero.
        hiddenFor = shown ? 0 : hiddenFor + Interval;
        if (hiddenFor >= HiddenSeconds)
            throw TutorialParticipantsMissing(Format("The participants of the stage {0} are hidden", stage->Id()));
        co_await Wait::Seconds(Interval);
    }
}

// The stages are taken by value because the coroutine uses them after its waits, when the caller's
// variables may be gone.
Task<> TutorialSystemSceneManager::CleanUpStageAndOrTutorial(
    TutorialStagePtr newStage, TutorialStagePtr justFinishedStage, TutorialStages allFinishedStagesByCurrentStage)
{
    RequireLevel();
    if (!m_Stage)
        throw InvalidOperationException("Tutorial stage is not set up");

    const CancellationToken terminated = m_Step.Restart();
    // The copy keeps the level at hand during the waits, in which Terminate may clear m_Level.
    const TutorialLevelPtr level = m_Level;
    // Clearing the stage also ends the loop in WatchParticipants.
    m_Stage = nullptr;
    RemoveInteraction();
    const TutorialSystemStageDiff diff = CollectStagesSpawnDiff(newStage.get(), justFinishedStage.get());

    Tasks tasks;
    AnimateDespawn(diff.DespawnedObjects.BackgroundElements, tasks);
    AnimateDespawn(diff.DespawnedObjects.Decorations, tasks);
    // An unchanged pointer stays for the next stage; in the other two states the old one has to
    // go.
    if (diff.PointerState != NotChanged)
        tasks.push_back(CleanUpPointer());
    // Participants marked to stop before the animation leave here, the others in RemoveStage after
    // it.
    Release(justFinishedStage->Participants(), true);
    tasks.push_back(m_Observer.StageFinished(level, justFinishedStage, allFinishedStagesByCurrentStage, m_View));
    terminated.ThrowIfCancellationRequested();
    // With no stage to follow, the general decorations and participants leave in the same wait as
    // the stage's own.
    if (!newStage) {
        AnimateDespawn(WithState(level->GeneralDecorations(), Remove), tasks);
        Release(level->GeneralParticipants(), true);
    }
    SwitchBlocker(true);
    co_await UntilOver(std::move(tasks));
    terminated.ThrowIfCancellationRequested();

    // Objects are destroyed only now, as the animations above needed them.
    RemoveStage(*justFinishedStage, diff.DespawnedObjects);
    // m_Level stays set and m_Stage is empty, which is what SetupStage asks for.
    if (newStage) {
        SwitchBlocker(false);
        co_return;
    }
    RemoveTutorial(*level);
    co_await UntilOver({m_Observer.TutorialFinished(level, m_View)});
    terminated.ThrowIfCancellationRequested();
    // Until the observer is done the level stays set, so SetupTutorial refuses a new one and the
    // blocker still holds.
    m_Level = nullptr;
    Discard(m_InteractionBlockerObject);
}

void TutorialSystemSceneManager::Terminate(TutorialLevelPtr level, TutorialStagePtr stage)
{
    // Cancelling comes first, so that coroutines still waiting change nothing when they wake.
    // Nothing is animated or awaited from here on.
    m_Step.Cancel();
    m_Level = nullptr;
    m_Stage = nullptr;
    RemoveInteraction();
    Discard(m_InteractionBlockerObject);
    // RemovePointers compares with the general pointer, so it has to run before RemoveTutorial
    // discards that one.
    RemovePointers();

    // This is also the way out after an error, so one part failing must not leave the others on the screen.
    RunLogged([&] { Release(stage->Participants(), true); });
    // Compared with no previous stage, all the objects of this one are listed, whether or not they
    // had been spawned; Despawn skips those that no location holds.
    RunLogged([&] { RemoveStage(*stage, CollectStagesSpawnDiff(stage.get(), nullptr).AllStageObjects); });
    RunLogged([&] { Release(level->GeneralParticipants(), true); });
    RunLogged([&] { RemoveTutorial(*level); });
    m_Observer.TutorialTerminated(level, stage, m_View);
}

void TutorialSystemSceneManager::RemoveStage(
    const ITutorialLevelStage& stage, const TutorialSystemStageDiffGroup& leaving)
{
    Despawn(leaving.BackgroundElements);
    Despawn(leaving.Decorations);
    Release(stage.Participants(), false);
}

void TutorialSystemSceneManager::RemoveTutorial(const ITutorialLevel& level)
{
    Despawn(WithState(level.GeneralDecorations(), Remove));
    Release(level.GeneralParticipants(), false);
    Discard(m_GeneralPointerObject);
}

// The locations themselves know what they hold. Null means that the element was never taken or has
// gone with its screen, and callers then skip it.
Ref<ITutorialLocation> TutorialSystemSceneManager::LocationHolding(const ITutorialGraphicElement& element) const
{
    for (const Ref<ITutorialLocation>& location : m_View->Locations()) {
        if (location && location->HasSpawn(element))
            return location;
    }
    return nullptr;
}

void TutorialSystemSceneManager::Spawn(const DiffObjects& objects, const Ref<ITutorialOverlay>& overlay)
{
    if (!TransformOf(overlay))
        return;
    for (const TutorialElementPtr& element : objects | std::views::transform(&TutorialSystemStageDiffObject::Object)) {
        // A kept element stays where it is, even if a popup with the same location has opened since.
        if (const auto holder = LocationHolding(*element)) {
            holder->UpdateHierarchyOrder(*element);
            continue;
        }
        const auto locations = m_View->Locations();
        const auto taker = std::ranges::find_if(
            locations, [&](const auto& location) { return location && location->CanSpawn(*element); });
        // The first location that accepts the element gets it; an element that none accepts is
        // left out without an error.
        if (taker != locations.end())
            (*taker)->Spawn(*element, *overlay);
    }
}

void TutorialSystemSceneManager::AnimateSpawn(const DiffObjects& objects, Tasks& tasks)
{
    for (const auto& [element, state] : objects) {
        if (const auto location = LocationHolding(*element); location && state != NotChanged)
            tasks.push_back(location->AnimateSpawn(*element));
    }
}

void TutorialSystemSceneManager::AnimateDespawn(const DiffObjects& objects, Tasks& tasks)
{
    for (const auto& object : objects) {
        if (const auto location = LocationHolding(*object.Object))
            tasks.push_back(location->AnimateDespawn(*object.Object));
    }
}

void TutorialSystemSceneManager::Despawn(const DiffObjects& objects)
{
    for (const auto& object : objects) {
        // Errors are logged for each object separately, so one that fails does not keep the rest
        // on the screen.
        if (const auto location = LocationHolding(*object.Object))
            RunLogged([&] { location->Despawn(*object.Object); });
    }
}

void TutorialSystemSceneManager::Join(
    const TutorialParticipantSpecifications& specifications, std::vector<Ref<ITutorialParticipant>>* joined)
{
    const Ref<ITutorialOverlay> overlay = m_View->ParticipantsOverlay();
    if (!TransformOf(overlay))
        return;
    for (const auto& specification : specifications) {
        // The loop runs over a copy, so the view's list may change while a participant reacts.
        for (const Ref<ITutorialParticipant>& participant : std::vector(m_View->Participants())) {
            if (participant && participant->Participate(specification->ParticipantId(), overlay)) {
                if (joined)
                    joined->push_back(participant);
                // One participant is enough for a specification; another with the same id stays
                // where it is.
                break;
            }
        }
    }
}

void TutorialSystemSceneManager::Release(const TutorialParticipantSpecifications& specifications, bool beforeAnimation)
{
    // Participants leave in the reverse of the order in which Join took them.
    for (const auto& specification : specifications | std::views::reverse) {
        // The method is called once before and once after the animation, and each specification is
        // handled in just one of the two calls.
        if (specification->StopParticipateBeforeAnimation() != beforeAnimation)
            continue;
        for (const Ref<ITutorialParticipant>& participant : std::vector(m_View->Participants())) {
            if (participant
                && participant->StopParticipation(specification->ParticipantId(), m_View->ParticipantsOverlay()))
                break;
        }
    }
}

Container& TutorialSystemSceneManager::ActualContainer() const
{
    return m_View->DiContainer() ? *m_View->DiContainer() : m_Container;
}

SceneObject TutorialSystemSceneManager::CreatePointer(const SceneTemplate& pointer) const
{
    const SceneObject parent = TransformOf(m_View->TutorialOverlay());
    // An empty template or a vanished overlay gives an empty object, which the callers treat as
    // having no pointer.
    return pointer && parent ? Instantiate(pointer, parent, &ActualContainer()) : SceneObject();
}

Task<> TutorialSystemSceneManager::SetupPointer(TutorialSystemStageDiffState state, const ITutorialLevelStage& stage)
{
    // In the state NotChanged the pointer of the previous stage is used again, but the steps below
    // still hand it the new stage's condition.
    if (state == Add)
        m_PointerObject = stage.PointerTemplate() ? CreatePointer(stage.PointerTemplate()) : m_GeneralPointerObject;
    if (state == Remove || !m_PointerObject)
        return {};

    m_PointerObject.SetActive(true);
    m_PointerObject.SetAsLastSibling();
    for (const auto& postprocessor : m_PointerObject.GetAll<ITutorialPointerPostprocessor>())
        postprocessor->ProcessPointer(stage.FinishCondition());
    const auto animations = AnimationsOf(m_PointerObject);
    return animations && state == Add ? animations->AnimateSpawn() : CompletedTask();
}

Task<> TutorialSystemSceneManager::CleanUpPointer()
{
    // The token is that of the running clean-up; restarting m_Step here would cancel the caller.
    const CancellationToken terminated = m_Step.Token();
    // The members are copied and not emptied, so that Terminate can still find the pointers during
    // the animation.
    std::vector<SceneObject> pointers = m_AdditionalPointerObjects;
    pointers.push_back(m_PointerObject);

    Tasks tasks;
    for (const SceneObject& pointer : pointers) {
        if (const auto animations = AnimationsOf(pointer))
            tasks.push_back(animations->AnimateDespawn());
    }
    co_await UntilOver(std::move(tasks));
    terminated.ThrowIfCancellationRequested();
    RemovePointers();
}

void TutorialSystemSceneManager::RemovePointers()
{
    m_AdditionalPointerObjects.push_back(std::exchange(m_PointerObject, {}));
    for (SceneObject& pointer : std::exchange(m_AdditionalPointerObjects, {})) {
        // The general pointer serves later stages too, so it is hidden, while pointers made for a
        // stage and copies are destroyed.
        if (pointer && pointer.Item() == m_GeneralPointerObject.Item())
            pointer.SetActive(false);
        else
            Discard(pointer);
    }
}

SceneObject TutorialSystemSceneManager::SpawnAdditionalPointer()
{
    if (!m_Level || !m_PointerObject)
        return {};

    const SceneObject copy = Clone(m_PointerObject, m_PointerObject.Parent(), &ActualContainer());
    // Recorded here, the copy is animated away and removed together with the stage's pointer.
    m_AdditionalPointerObjects.push_back(copy);
    if (const auto animations = AnimationsOf(copy))
        animations->AnimateSpawn();
    // The copy was added after the blocker and would otherwise lie above it.
    if (m_InteractionBlockerObject)
        m_InteractionBlockerObject.SetAsLastSibling();
    return copy;
}

void TutorialSystemSceneManager::SetupInteraction(const ITutorialStageFinishCondition& condition)
{
    const auto* anyClick = condition.Cast<TutorialStageAnyClickFinishCondition>();
    const auto* time = condition.Cast<TutorialStageTimeFinishCondition>();
    // Other stages wait for something done with a participant, so the object lies below those.
    const bool isOnTop = anyClick || time;
    const SceneObject parent = TransformOf(isOnTop ? m_View->TutorialOverlay() : m_View->BackgroundOverlay());
    if (!parent)
        return;

    m_InteractiveObject = ClickBlocker::Create(InteractionsName, parent);
    if (!isOnTop)
        m_InteractiveObject.SetAsFirstSibling();

    if (anyClick) {
        const Ref<Button> button = m_InteractiveObject.Add<Button>();
        button->OnClick.Subscribe(this, [this, button] {
            // Disabled before the action runs, so a second click cannot finish the following
            // stage.
            button->SetInteractable(false);
            m_TriggerAction(TutorialStageAnyClickFinishTrigger());
        });
    } else if (time) {
        // The delay has measured the time itself, so the trigger carries the largest float instead
        // of the seconds that passed.
        m_InteractiveObject.Add<TweenSceneKeeper>()->AddTween(Tweens::Delay(this, time->Time).OnComplete(this, [this] {
            m_TriggerAction(TutorialStageTimeFinishTrigger(std::numeric_limits<float>::max()));
        }));
    }
}

void TutorialSystemSceneManager::RemoveInteraction()
{
    // Its time may be up later in this very frame, which would finish the next stage.
    if (const auto keeper = m_InteractiveObject ? m_InteractiveObject.Get<TweenSceneKeeper>() : nullptr)
        keeper->KillTweens();
    Discard(m_InteractiveObject);
}

void TutorialSystemSceneManager::SwitchBlocker(bool isOn)
{
    // The top view changes when popups come and go, and the blocker may have gone with one.
    const SceneObject parent = TransformOf(m_View->TutorialOverlay());
    if (m_InteractionBlockerObject && m_InteractionBlockerObject.Parent().Item() != parent.Item())
        Discard(m_InteractionBlockerObject);
    if (!parent)
        return;
    if (!m_InteractionBlockerObject)
        m_InteractionBlockerObject = ClickBlocker::Create(BlockerName, parent);
    // Also done when the blocker is already on, since objects may have been added above it since
    // the last call.
    m_InteractionBlockerObject.SetAsLastSibling();
    m_InteractionBlockerObject.SetActive(isOn);
}

} // namespace Kestrel::Template::Features::Tutorial::Internal
