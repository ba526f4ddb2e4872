#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::Reinitialization {

enum class ReinitializationParticipantResult { Success, Fail };
enum class ReinitializationParticipantState { Pending, Finished, Failed };

class IReinitializationParticipant;

struct ReinitializationParticipantProgress {
    IReinitializationParticipant* Participant = nullptr;
    ReinitializationParticipantState State = ReinitializationParticipantState::Pending;
};

/// Who has been processed in this run, and how it went.
struct ReinitializationProgress {
    std::vector<ReinitializationParticipantProgress> ProcessedParticipants;

    bool Successful() const;
};

/// Re-reads what it took from saved models, after the player's whole state was replaced.
class IReinitializationParticipant {
public:
    using ReinitializationProgress = Reinitialization::ReinitializationProgress;

    virtual ~IReinitializationParticipant() = default;

    virtual Task<> Reinitialize(ReinitializationProgress progress) = 0;
};

class IReinitializationService {
public:
    virtual ~IReinitializationService() = default;

    /// Participants run in the order they were first added. One that dies before the game does removes itself.
    virtual void AddParticipant(IReinitializationParticipant& participant) = 0;
    virtual void RemoveParticipant(IReinitializationParticipant& participant) = 0;

    /// Runs every participant, also after one has failed.
    virtual Task<ReinitializationParticipantResult> Reinitialize() = 0;
    /// 0 to 100 during a run, otherwise 0.
    virtual int ReinitializationProgressPercent() const = 0;
};

} // namespace Kestrel::Platform::Reinitialization
