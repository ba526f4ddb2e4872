#include "kestrel/platform/reinitialization/ReinitializationService.h"

#include "engine/core/AddOnce.h"

namespace Kestrel::Platform::Reinitialization {

bool ReinitializationProgress::Successful() const
{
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

    // By index: a participant may add others, which then run too.
    for (std::size_t index = 0; index < m_Participants.size(); ++index) {
        auto* participant = m_Participants[index];
        const auto state = co_await SafelyProcessParticipant(participant, progress);
        progress.ProcessedParticipants.push_back({participant, state});
        UpdateReinitializationProgressPercent(index + 1);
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
        m_Logger.Error("Exception while reinitialization: the participant was canceled");
    }
    co_return ReinitializationParticipantState::Failed;
}

void ReinitializationService::UpdateReinitializationProgressPercent(std::size_t passedParticipantsCount)
{
    m_ProgressPercent =
        m_Participants.empty() ? 100 : static_cast<int>(passedParticipantsCount * 100 / m_Participants.size());
}

} // namespace Kestrel::Platform::Reinitialization
