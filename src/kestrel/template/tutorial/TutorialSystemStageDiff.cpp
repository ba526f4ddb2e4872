/*
 * Works out what has to change on screen between two stages. Elements of the current stage are
 * marked as new or kept, those found only in the previous stage are listed for removal, and the
 * pointer gets a state of its own. Either stage may be null, which covers the start and the end of
 * a tutorial.
 */
#include "kestrel/template/tutorial/TutorialSystemStageDiff.h"

#include <algorithm>

namespace Kestrel::Template::Features::Tutorial::Internal {
namespace {

using enum TutorialSystemStageDiffState;

// Elements are matched by EqualToElement and not by pointer, so equal elements of two stages count
// as one and the same.
bool IsAmong(const TutorialElementPtr& element, const TutorialElements& others)
{
    return std::ranges::any_of(
        others, [&](const TutorialElementPtr& other) { return element->EqualToElement(*other); });
}

// With current A, B and previous B, C, shown gets A as Add and B as NotChanged, and leaving gets C
// as Remove.
void Compare(
    const TutorialElements& current, const TutorialElements& previous, DiffObjects& shown, DiffObjects& leaving)
{
    for (const TutorialElementPtr& element : current)
        shown.push_back({element, IsAmong(element, previous) ? NotChanged : Add});
    for (const TutorialElementPtr& element : previous) {
        if (!IsAmong(element, current))
            leaving.push_back({element, Remove});
    }
}

// Remove is also the answer when neither stage has a pointer. A changed template gives Add, not
// Remove, even though a pointer was there before.
TutorialSystemStageDiffState ComparePointers(const ITutorialLevelStage* current, const ITutorialLevelStage* previous)
{
    if (!current || !current->HasPointer())
        return Remove;
    // Two empty templates both stand for the general pointer.
    const bool isKept = previous && previous->HasPointer() && previous->PointerTemplate() == current->PointerTemplate();
    return isKept ? NotChanged : Add;
}

} // namespace

DiffObjects WithState(const TutorialElements& elements, TutorialSystemStageDiffState state)
{
    DiffObjects objects;
    for (const TutorialElementPtr& element : elements)
        objects.push_back({element, state});
    return objects;
}

TutorialSystemStageDiff TutorialSystemStageDiffCollector::CollectStagesSpawnDiff(
    const ITutorialLevelStage* currentStage, const ITutorialLevelStage* previousStage)
{
    // Stands in for a missing stage: without a previous one every element is Add, and without a
    // current one every previous element is Remove.
    const TutorialElements none;
    TutorialSystemStageDiff diff;
    Compare(currentStage ? currentStage->BackgroundElements() : none,
        previousStage ? previousStage->BackgroundElements() : none, diff.AllStageObjects.BackgroundElements,
        diff.DespawnedObjects.BackgroundElements);
    Compare(currentStage ? currentStage->Decorations() : none, previousStage ? previousStage->Decorations() : none,
        diff.AllStageObjects.Decorations, diff.DespawnedObjects.Decorations);
    diff.PointerState = ComparePointers(currentStage, previousStage);
    return diff;
}

} // namespace Kestrel::Template::Features::Tutorial::Internal
