/*
 * Fans each tutorial event out to the registered observers through Notify, which collects their
 * tasks into one. Observers are borrowed, and those that are an Owner are dropped by themselves
 * once their lifetime has ended. Every lookup through Holds clears out such entries first, so the
 * list may shrink even during a notification.
 */
#include "kestrel/template/tutorial/TutorialSystemObserversContainer.h"

#include "engine/core/RunLogged.h"

#include <algorithm>

namespace Kestrel::Template::Features::Tutorial::Internal {

void TutorialSystemObserversContainer::AddObserver(ITutorialSystemObserver& observer)
{
    // An observer that is not an Owner has no lifetime to watch, so it stays listed until
    // RemoveObserver is called and must not be destroyed before that.
    const auto* owner = dynamic_cast<const Owner*>(&observer);
    // Adding an observer twice has no effect, so it hears each event once.
    if (!Holds(&observer))
        m_Observers.push_back({&observer, owner ? owner->GetLifetime() : nullptr});
}

void TutorialSystemObserversContainer::RemoveObserver(ITutorialSystemObserver& observer)
{
    std::erase_if(m_Observers, [&](const Entry& entry) { return entry.Observer == &observer; });
}

bool TutorialSystemObserversContainer::Holds(const ITutorialSystemObserver* observer)
{
    // Ended entries go before the search, so a new observer at the address of a dead one is not
    // taken for it.
    std::erase_if(m_Observers, [](const Entry& entry) { return entry.Lifetime && entry.Lifetime->Ended; });
    return std::ranges::count(m_Observers, observer, &Entry::Observer) > 0;
}

Task<> TutorialSystemObserversContainer::Notify(const std::function<Task<>(ITutorialSystemObserver&)>& step)
{
    std::vector<Task<>> tasks;
    // Iterates over a copy because a step may add or remove observers, which would invalidate
    // iterators into the list. Holds then asks the real list: if A's step removes B, B is in the
    // copy but is not called.
    for (const Entry& entry : std::vector(m_Observers)) {
        if (Holds(entry.Observer))
            tasks.push_back(step(*entry.Observer));
    }
    // The steps are all started before any is waited for, so observers run side by side.
    return WhenAll(std::move(tasks));
}

Task<> TutorialSystemObserversContainer::TutorialStarted(TutorialLevelPtr level, ITutorialSystemView* view)
{
    // Capturing by reference works because Notify calls every step before it returns. An observer
    // that waits must rely on its own parameters.
    return Notify([&](auto& observer) { return observer.TutorialStarted(level, view); });
}

Task<> TutorialSystemObserversContainer::StageStarted(
    TutorialLevelPtr level, TutorialStagePtr stage, ITutorialSystemView* view)
{
    return Notify([&](auto& observer) { return observer.StageStarted(level, stage, view); });
}

Task<> TutorialSystemObserversContainer::PointerSpawned(TutorialLevelPtr level, TutorialStagePtr stage,
    SceneObject pointer, bool pointerJustCreated, ITutorialSystemView* view)
{
    return Notify(
        [&](auto& observer) { return observer.PointerSpawned(level, stage, pointer, pointerJustCreated, view); });
}

Task<> TutorialSystemObserversContainer::StageFinished(
    TutorialLevelPtr level, TutorialStagePtr stage, TutorialStages allFinishedStages, ITutorialSystemView* view)
{
    return Notify([&](auto& observer) { return observer.StageFinished(level, stage, allFinishedStages, view); });
}

Task<> TutorialSystemObserversContainer::TutorialFinished(TutorialLevelPtr level, ITutorialSystemView* view)
{
    return Notify([&](auto& observer) { return observer.TutorialFinished(level, view); });
}

void TutorialSystemObserversContainer::TutorialTerminated(
    TutorialLevelPtr level, TutorialStagePtr stage, ITutorialSystemView* view)
{
    // The returned task is dropped, as termination does not wait for observers and each step here
    // is already complete.
    Notify([&](auto& observer) {
        // Others may be waiting for this news, whatever one observer makes of it.
        RunLogged([&] { observer.TutorialTerminated(level, stage, view); });
        return CompletedTask();
    });
}

} // namespace Kestrel::Template::Features::Tutorial::Internal
