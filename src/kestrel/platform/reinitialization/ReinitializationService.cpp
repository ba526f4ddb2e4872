/*
 * Runs registered participants one at a time and reports whether they all finished. Reinitialize
 * picks the first participant not yet processed, awaits it through SafelyProcessParticipant, which
 * turns exceptions into a Failed state, then records the outcome and updates the percentage. The
 * record decides both who is next and the final result.
 */
#include "kestrel/platform/reinitialization/ReinitializationService.h"

#include "engine/core/AddOnce.h"

#include <algorithm>

namespace Kestrel::Platform::Reinitialization {

bool ReinitializationProgress::Successful() const
{
    // An empty list counts as successful, so a run without participants ends in Success.
    return std::ranges::all_of(ProcessedParticipants,
        [](const auto& entry) { return entry.State == ReinitializationParticipantState::Finished; });
}

void ReinitializationService::AddParticipant(IReinitializationParticipant& participant)
{
    AddOnce(m_Participants, participant);
}

void ReinitializationService::RemoveParticipant(IReinitializationParticipant& participant)
{
    std::erase(m_Participants, &participant);
}

Task<ReinitializationParticipantResult> ReinitializationService::Reinitialize()
{
    m_Logger.Information("Reinitialization started");
    ReinitializationProgress progress;
    m_ProgressPercent = 0;

    // The list is looked at anew after each: a participant may add others, which then run too, and remove itself or
    // others, which then neither run nor make the next one be passed over.
    const auto unprocessed = [&] {
        return std::ranges::find_if(m_Participants, [&](IReinitializationParticipant* participant) {
            // Participants are matched by address, so one that is removed and added again during
            // the run does not run twice.
            return std::ranges::none_of(progress.ProcessedParticipants,
                [participant](const auto& entry) { return entry.Participant == participant; });
        });
    };
    for (auto next = unprocessed(); next != m_Participants.end(); next = unprocessed()) {
        IReinitializationParticipant* participant = *next;
        // The progress is passed by value: the participant sees the outcomes before its own and
        // cannot alter the record.
        const auto state = co_await SafelyProcessParticipant(participant, progress);
        progress.ProcessedParticipants.push_back({participant, state});
        UpdateReinitializationProgressPercent(progress.ProcessedParticipants.size());
    }

    m_ProgressPercent = 0;
    m_Logger.Information("Reinitialization finished");
    co_return progress.Successful() ? ReinitializationParticipantResult::Success
                                    : ReinitializationParticipantResult::Fail;
}

Task<ReinitializationParticipantState> ReinitializationService::SafelyProcessParticipant(
    IReinitializationParticipant* participant, ReinitializationProgress progress)
{
    try {
        co_await participant->Reinitialize(std::move(progress));
        co_return ReinitializationParticipantState::Finished;
    } catch (const std::exception& error) {
        m_Logger.Error("Exception while reinitialization: {0}\n{1}", error.what(), TypeName(typeid(error)));
    } catch (const OperationCanceled&) {
        // Cancellation has its own handler so that it, too, becomes a failure of this participant
        // and the loop goes on.
        m_Logger.Error("Exception while reinitialization: the participant was canceled");
    }
    co_return ReinitializationParticipantState::Failed;
}

// The share is taken of the current list, rounded down: 2 of 3 gives 66, and if one more has
// joined, 3 of 4 gives 75. It can fall when many join at once.
void ReinitializationService::UpdateReinitializationProgressPercent(std::size_t passedParticipantsCount)
{
    // Participants that went during the run count as passed.
    m_ProgressPercent = m_Participants.empty()
        ? 100
        : static_cast<int>(std::min<std::size_t>(passedParticipantsCount * 100 / m_Participants.size(), 100));
}

} // namespace Kestrel::Platform::Reinitialization
