/*
 * Opens live operations one after another at a given display place. AutomaticDisplay checks the
 * general conditions, gathers the registered participants and those from providers, turns their
 * offered graphics into candidates sorted by priority, and awaits each in turn. A showing that
 * took place is reported to the service, whose cooldown then filters later collections. The
 * request counter tells a running call that a newer one has started. An empty list means that no
 * display gave a result, while nullopt means that a newer call took over.
 */
#include "kestrel/template/liveops/automaticdisplay/LiveOpsAutomaticDisplaySystem.h"

#include "engine/core/AddOnce.h"

namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay {
namespace {

// Adapts a participant without graphics of its own to the full interface, so that the queue
// handles one kind. The graphics argument is ignored throughout, and the wrapped object must
// outlive the wrapper.
class LiveOpsAutomaticDisplayParticipantFromSimple final : public ILiveOpsAutomaticDisplayParticipant, public Owner {
public:
    explicit LiveOpsAutomaticDisplayParticipantFromSimple(ILiveOpsAutomaticDisplaySimpleParticipant& simple)
        : m_Simple(simple)
    {
    }

    std::string LiveOpsId() const override { return m_Simple.LiveOpsId(); }
    int GetDisplayPriority(const std::string&) const override { return m_Simple.DisplayPriority(); }
    std::int64_t GetDisplayCooldown(const std::string&) const override { return m_Simple.DisplayCooldown(); }
    bool HasResourcesDownloaded() const override { return m_Simple.HasResourcesDownloaded(); }

    std::vector<std::string> GetGraphicsThatCanBeDisplayed(const std::string& displayPlace) const override
    {
        if (!m_Simple.CanBeDisplayed(displayPlace))
            return {};
        // One entry makes one candidate; with an empty list CollectCandidates would skip the
        // participant.
        return {""};
    }

    Task<std::optional<LiveOpsAutomaticDisplayResult>> Display(std::string, std::string displayPlace) override
    {
        co_return co_await m_Simple.Display(displayPlace);
    }

private:
    ILiveOpsAutomaticDisplaySimpleParticipant& m_Simple;
};

} // namespace

void LiveOpsAutomaticDisplaySystem::RegisterGeneralCondition(ILiveOpsAutomaticDisplayGeneralCondition& condition)
{
    AddOnce(m_Conditions, condition);
}

void LiveOpsAutomaticDisplaySystem::RegisterParticipant(ILiveOpsAutomaticDisplayParticipant& participant)
{
    // The caller owns the participant, so the shared pointer must not delete it. It exists to let
    // weak pointers expire once the map drops the entry.
    const auto leaveAlive = [](ILiveOpsAutomaticDisplayParticipant*) {};
    m_Participants.try_emplace(&participant, &participant, leaveAlive);
}

void LiveOpsAutomaticDisplaySystem::UnregisterParticipant(ILiveOpsAutomaticDisplayParticipant& participant)
{
    m_Participants.erase(&participant);
}

void LiveOpsAutomaticDisplaySystem::RegisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant& participant)
{
    // Keyed by the address of the simple participant and not of the wrapper, since that address is
    // what UnregisterParticipant gets. Registering the same object again keeps the first wrapper.
    m_Participants.try_emplace(&participant, MakeShared<LiveOpsAutomaticDisplayParticipantFromSimple>(participant));
}

void LiveOpsAutomaticDisplaySystem::UnregisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant& participant)
{
    m_Participants.erase(&participant);
}

void LiveOpsAutomaticDisplaySystem::RegisterParticipantsProvider(ILiveOpsAutomaticDisplayParticipantsProvider& provider)
{
    AddOnce(m_Providers, provider);
}

void LiveOpsAutomaticDisplaySystem::UnregisterParticipantsProvider(
    ILiveOpsAutomaticDisplayParticipantsProvider& provider)
{
    std::erase(m_Providers, &provider);
}

Task<std::optional<LiveOpsAutomaticDisplayResults>> LiveOpsAutomaticDisplaySystem::AutomaticDisplay(
    std::string displayPlace)
{
    LiveOpsAutomaticDisplayResults results;
    // With no conditions registered this holds, and the display goes ahead.
    if (!std::ranges::all_of(m_Conditions, &ILiveOpsAutomaticDisplayGeneralCondition::IsAutomaticDisplayAvailable))
        co_return results;

    // Must stay in scope until the queue ends. Candidates hold weak pointers, and a participant
    // that a provider made just for this call may have no other owner.
    const std::vector<ParticipantPtr> provided = AskProviders(displayPlace);
    const std::vector<Candidate> candidates = CollectCandidates(displayPlace, provided);
    if (candidates.empty())
        co_return results;

    m_Displaying = true;
    const int request = ++m_RequestCounter;
    // Clears the flag on every way out, but for the latest request alone. If request 2 starts
    // while 1 is waiting, the end of 1 leaves the flag set and the end of 2 clears it.
    const ScopeGuard finish([this, request] {
        if (request == m_RequestCounter)
            m_Displaying = false;
    });

    // The candidates are a snapshot: a participant registered during a display waits for the next
    // call, and cooldowns aren't checked again before each turn.
    for (const Candidate& candidate : candidates) {
        const auto result = co_await Display(candidate, displayPlace);
        if (!result)
            continue;
        results.push_back(*result);
        // The result that ends the queue is already in the list, and the remaining candidates are
        // dropped.
        if (result->TerminateQueue)
            break;
        // Another call may have raised the counter during the await. This one then gives up its
        // place, and its collected results are not returned.
        if (request != m_RequestCounter)
            co_return std::nullopt;
    }
    co_return results;
}

std::vector<LiveOpsAutomaticDisplaySystem::ParticipantPtr> LiveOpsAutomaticDisplaySystem::AskProviders(
    const std::string& place) const
{
    std::vector<ParticipantPtr> provided;
    // Providers may return null entries; these are left out here, because CollectCandidates
    // dereferences each pointer.
    for (ILiveOpsAutomaticDisplayParticipantsProvider* provider : m_Providers)
        std::ranges::remove_copy(provider->GetParticipants(place), std::back_inserter(provided), ParticipantPtr());
    return provided;
}

std::vector<LiveOpsAutomaticDisplaySystem::Candidate> LiveOpsAutomaticDisplaySystem::CollectCandidates(
    const std::string& place, const std::vector<ParticipantPtr>& provided) const
{
    std::vector<ParticipantPtr> participants = m_Participants.Values();
    std::ranges::copy(provided, std::back_inserter(participants));

    std::vector<Candidate> candidates;
    // One try covers the whole loop, so a single participant that throws empties the list for this
    // call and nothing is shown.
    try {
        for (const ParticipantPtr& participant : participants) {
            const std::vector<std::string> offered = participant->GetGraphicsThatCanBeDisplayed(place);
            if (offered.empty() || !participant->HasResourcesDownloaded())
                continue;
            for (const std::string& graphics : offered) {
                // The cooldown is kept per graphics, so one participant can yield several
                // candidates, or none while all its graphics are waiting.
                if (m_Service.IsCanShowLiveOps(participant->LiveOpsId(), graphics))
                    candidates.push_back({participant, graphics, participant->GetDisplayPriority(graphics)});
            }
        }
    } catch (const std::exception& error) {
        m_Logger.Error(
            "Exception during collecting participants for display: {0}; Stack = {1}", error.what(), Describe(error));
        return {};
    }
    // The lowest number goes first: priority 1 opens before 5. Equal priorities keep the collected
    // order, with registered participants ahead of provided ones.
    std::ranges::stable_sort(candidates, {}, &Candidate::Priority);
    return candidates;
}

Task<std::optional<LiveOpsAutomaticDisplayResult>> LiveOpsAutomaticDisplaySystem::Display(
    Candidate candidate, std::string place)
{
    // The lock is held through the await, so a wrapper unregistered during its own display isn't
    // destroyed under it.
    const ParticipantPtr participant = candidate.Participant.lock();
    if (!participant)
        co_return std::nullopt;

    // Read before the display, so that the error log and the cooldown record use the same id.
    const std::string liveOpsId = participant->LiveOpsId();
    std::optional<LiveOpsAutomaticDisplayResult> result;
    try {
        result = co_await participant->Display(candidate.Graphics, place);
    } catch (const std::exception& error) {
        m_Logger.Error(
            "Exception during automatic display of {0}: {1}; Stack = {2}", liveOpsId, error.what(), Describe(error));
    }
    // After an exception the result is empty, so no cooldown starts and the queue moves on. A
    // result that wasn't displayed goes to the caller without starting a cooldown either.
    if (result && result->Displayed)
        m_Service.RecordLiveOpsShowed(
            liveOpsId, candidate.Graphics, participant->GetDisplayCooldown(candidate.Graphics));
    co_return result;
}

} // namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay
