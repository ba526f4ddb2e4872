/*
 * Runs a rotation of game events: participants register, the queue from the settings decides which
 * are offered, and repeated declines withdraw them until a new cycle clears the counts. Activation
 * restores saved games first and then fills the free places, which each level start tries to fill
 * again. The offered and active lists live in memory, while decline counts and the ids of active
 * events are kept in the user model.
 */
#include "game/features/events/gameeventsmanager/GameEventsManagerService.h"

#include "engine/core/AddOnce.h"

#include <ranges>

namespace Features::GameEventsManager {
namespace {

// Null means the event is not in this particular list, which is how callers turn requests for
// unknown or withdrawn events into no-ops.
IGameEventsManagerParticipant* Find(const std::vector<IGameEventsManagerParticipant*>& list, const std::string& eventId)
{
    const auto found = std::ranges::find(list, eventId, &IGameEventsManagerParticipant::EventId);
    return found == list.end() ? nullptr : *found;
}

template <class T>
void RemoveFirst(std::vector<T>& list, const T& value)
{
    if (const auto found = std::ranges::find(list, value); found != list.end())
        list.erase(found);
}

} // namespace

void GameEventsManagerService::Init()
{
    m_Timers.Init(m_Model);
    m_LiveOps.ActivationService().AddListener(*this);
    m_Reinitialization.AddParticipant(*this);
}

void GameEventsManagerService::RegisterParticipant(IGameEventsManagerParticipant& participant)
{
    AddOnce(m_Registered, participant);
}

void GameEventsManagerService::DeclineEvent(const std::string& eventId)
{
    // The decline counts even when the event is not on offer. With a limit of 3, the first two are
    // only recorded and the third withdraws the event.
    const int declines = ++m_Model.EventsDisinterestedCounts[eventId];
    IGameEventsManagerParticipant* participant = Find(m_Available, eventId);
    if (participant && declines >= m_Configs.DisinterestedCount()) {
        participant->MakeUnavailable();
        MakeEventUnavailable(eventId);
    }
    m_Model.Save();
}

void GameEventsManagerService::StartGame(const std::string& eventId)
{
    if (IGameEventsManagerParticipant* participant = Find(m_Available, eventId)) {
        m_Active.push_back(participant);
        // The id is stored beside the pointer because ReactivateSavedEvents rebuilds the active
        // list from these ids.
        m_Model.ActiveEvents.push_back(eventId);
        m_Model.Save();
    }
}

void GameEventsManagerService::EndGame(const std::string& eventId)
{
    if (IGameEventsManagerParticipant* participant = Find(m_Active, eventId)) {
        RemoveFirst(m_Active, participant);
        RemoveFirst(m_Model.ActiveEvents, eventId);
        m_Model.Save();
    }
}

void GameEventsManagerService::MakeEventUnavailable(const std::string& eventId)
{
    // Listeners are told only when the event really leaves the offer, so a repeated call stays
    // silent.
    if (IGameEventsManagerParticipant* participant = Find(m_Available, eventId)) {
        RemoveFirst(m_Available, participant);
        OnEventAvailabilityUpdated.SafeInvoke(eventId, false);
    }
}

bool GameEventsManagerService::Activate()
{
    if (!m_Configs.IsValid() || m_IsActive)
        return false;

    // Reinitialize leaves this flag set, so a second activation does not subscribe the same
    // handlers twice.
    if (!std::exchange(m_IsSubscribed, true)) {
        m_Levels.OnLevelStarted.Subscribe(this, &GameEventsManagerService::MakeEventsAvailable);
        m_Timers.OnCycleEnded.Subscribe(this, &GameEventsManagerService::UpdateCycleData);
    }
    // Old declines must be cleared before the queue is walked, or events declined in the last
    // cycle would still be skipped.
    UpdateCycleData();
    m_Timers.LaunchCycle();
    // Saved games take their places before the queue does: with a limit of 3 and one restored, the
    // queue adds at most two.
    ReactivateSavedEvents();
    MakeEventsAvailable();
    // Iterates over a copy, so a listener that registers a participant cannot invalidate the loop.
    for (const IGameEventsManagerParticipant* participant : std::vector(m_Registered)) {
        if (!participant->IsAvailable())
            OnEventAvailabilityUpdated.SafeInvoke(participant->EventId(), false);
    }
    m_IsActive = true;
    return true;
}

Task<> GameEventsManagerService::Reinitialize(ReinitializationProgress)
{
    if (std::exchange(m_IsActive, false)) {
        m_Timers.StopTimers();
        // Only the lists in memory are emptied; the saved ids stay in the model for the next
        // Activate.
        m_Available.clear();
        m_Active.clear();
    }
    return {};
}

void GameEventsManagerService::UpdateCycleData()
{
    if (m_Timers.IsNewCycle()) {
        m_Model.EventsDisinterestedCounts.clear();
        m_Model.Save();
    }
}

void GameEventsManagerService::ReactivateSavedEvents()
{
    // A copy is needed because the loop erases refused events from the model's own list.
    const std::vector<std::string> saved = m_Model.ActiveEvents;
    bool hasRemoved = false;
    for (const std::string& eventId : saved | std::views::reverse) {
        if (IGameEventsManagerParticipant* participant = TryToMakeAvailable(eventId)) {
            m_Active.push_back(participant);
            Offer(*participant);
        } else {
            RemoveFirst(m_Model.ActiveEvents, eventId);
            hasRemoved = true;
        }
    }
    if (hasRemoved)
        m_Model.Save();
}

void GameEventsManagerService::MakeEventsAvailable()
{
    // The second walk happens only once, so the offer may still fall short if participants refuse.
    if (!WalkQueue() && m_Configs.LastEventsLoopCount() > 0) {
        ForgiveLastEvents();
        WalkQueue();
    }
}

bool GameEventsManagerService::WalkQueue()
{
    const int count = m_Configs.CountOfActiveEvents();
    const int disinterested = m_Configs.DisinterestedCount();
    // Evaluated afresh on each pass, as every Offer lengthens the list. A limit of 0 is met at
    // once and offers nothing.
    const auto hasEnough = [&] { return std::ssize(m_Available) >= count; };

    for (const std::string& eventId : m_Configs.EventsQueue()) {
        if (hasEnough())
            break;
        const int* declines = m_Model.EventsDisinterestedCounts.TryGet(eventId);
        if (declines && *declines >= disinterested)
            continue;
        if (IGameEventsManagerParticipant* participant = TryToMakeAvailable(eventId))
            Offer(*participant);
    }
    return hasEnough();
}

void GameEventsManagerService::ForgiveLastEvents()
{
    const std::vector<std::string> queue = m_Configs.EventsQueue();
    bool hasForgiven = false;
    // For a queue of A, B, C, D and a loop count of 2, D and C are considered. The caller
    // guarantees a positive count, which take requires.
    for (const std::string& eventId : queue | std::views::reverse | std::views::take(m_Configs.LastEventsLoopCount())) {
        const IGameEventsManagerParticipant* participant = Find(m_Registered, eventId);
        if (participant && !participant->IsAvailable()) {
            m_Model.EventsDisinterestedCounts.erase(eventId);
            hasForgiven = true;
        }
    }
    if (hasForgiven)
        m_Model.Save();
}

IGameEventsManagerParticipant* GameEventsManagerService::TryToMakeAvailable(const std::string& eventId)
{
    IGameEventsManagerParticipant* participant = Find(m_Registered, eventId);
    return participant && participant->TryToMakeAvailable() ? participant : nullptr;
}

void GameEventsManagerService::Offer(IGameEventsManagerParticipant& participant)
{
    // Listed before the announcement and StartEvent, so a StartGame call made from either already
    // finds the event.
    m_Available.push_back(&participant);
    OnEventAvailabilityUpdated.SafeInvoke(participant.EventId(), true);
    participant.StartEvent();
}

} // namespace Features::GameEventsManager
