/*
 * Declares the service that keeps the participants in order and the percentage of the current run,
 * which stays readable while Reinitialize is suspended in a participant.
 */
#pragma once

#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Kestrel::Platform::Reinitialization {

class ReinitializationService : public Owner, public IReinitializationService {
public:
    explicit ReinitializationService(Logger logger) : m_Logger(std::move(logger)) {}

    void AddParticipant(IReinitializationParticipant& participant) override;
    void RemoveParticipant(IReinitializationParticipant& participant) override;
    Task<ReinitializationParticipantResult> Reinitialize() override;
    int ReinitializationProgressPercent() const override { return m_ProgressPercent; }

private:
    Task<ReinitializationParticipantState> SafelyProcessParticipant(
        IReinitializationParticipant* participant, ReinitializationProgress progress);
    void UpdateReinitializationProgressPercent(std::size_t passedParticipantsCount);

    Logger m_Logger;
    // Not owned: a participant must be removed before it is destroyed, or the next run would call
    // a dangling pointer. The order is the order of running.
    std::vector<IReinitializationParticipant*> m_Participants;
    int m_ProgressPercent = 0;
};

} // namespace Kestrel::Platform::Reinitialization
