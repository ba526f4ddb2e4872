#pragma once

#include "kestrel/template/tutorial/TutorialContent.h"

namespace Kestrel::Template::Features::Tutorial::Internal {

enum class TutorialSystemStageDiffState { Remove, NotChanged, Add };

struct TutorialSystemStageDiffObject {
    TutorialElementPtr Object;
    TutorialSystemStageDiffState State = TutorialSystemStageDiffState::Add;
};

using DiffObjects = std::vector<TutorialSystemStageDiffObject>;

struct TutorialSystemStageDiffGroup {
    DiffObjects BackgroundElements;
    DiffObjects Decorations;
};

struct TutorialSystemStageDiff {
    /// Everything the new stage shows.
    TutorialSystemStageDiffGroup AllStageObjects;
    /// What leaves with the old stage.
    TutorialSystemStageDiffGroup DespawnedObjects;
    TutorialSystemStageDiffState PointerState = TutorialSystemStageDiffState::Remove;
};

DiffObjects WithState(const TutorialElements& elements, TutorialSystemStageDiffState state);

namespace TutorialSystemStageDiffCollector {

/// What changes on the screen between two stages, either of which may be null.
TutorialSystemStageDiff CollectStagesSpawnDiff(
    const ITutorialLevelStage* currentStage, const ITutorialLevelStage* previousStage);

} // namespace TutorialSystemStageDiffCollector

} // namespace Kestrel::Template::Features::Tutorial::Internal
