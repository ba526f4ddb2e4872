#pragma once

#include "kestrel/template/tutorial/ITutorialSystem.h"

namespace Kestrel::Template::Features::Tutorial::Internal {

/// Passes each step on to the observers, in the order they were added; its task ends when all of theirs have.
/// One that is added during a step hears of the next, and one that is removed hears no more.
class TutorialSystemObserversContainer : public ITutorialSystemObserver {
public:
    void AddObserver(ITutorialSystemObserver& observer);
    void RemoveObserver(ITutorialSystemObserver& observer);

    Task<> TutorialStarted(TutorialLevelPtr level, ITutorialSystemView* view) override;
    Task<> StageStarted(TutorialLevelPtr level, TutorialStagePtr stage, ITutorialSystemView* view) override;
    Task<> PointerSpawned(TutorialLevelPtr level, TutorialStagePtr stage, SceneObject pointer, bool pointerJustCreated,
        ITutorialSystemView* view) override;
    Task<> StageFinished(TutorialLevelPtr level, TutorialStagePtr stage, TutorialStages allFinishedStages,
        ITutorialSystemView* view) override;
    Task<> TutorialFinished(TutorialLevelPtr level, ITutorialSystemView* view) override;
    void TutorialTerminated(TutorialLevelPtr level, TutorialStagePtr stage, ITutorialSystemView* view) override;

private:
    struct Entry {
        ITutorialSystemObserver* Observer = nullptr;
        /// Null unless the observer is an `Owner`.
        std::shared_ptr<const Engine::Detail::Lifetime> Lifetime;
    };

    bool Holds(const ITutorialSystemObserver* observer);
    Task<> Notify(const std::function<Task<>(ITutorialSystemObserver&)>& step);

    std::vector<Entry> m_Observers;
};

} // namespace Kestrel::Template::Features::Tutorial::Internal
