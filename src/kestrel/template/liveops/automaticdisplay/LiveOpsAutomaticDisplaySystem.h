/*
 * Declares the queue that opens live operations by themselves, with its registrations and the
 * state of the current run. Registered objects are kept until they are unregistered, and each run
 * works on candidates collected from them at its start. The request counter and the displaying
 * flag are shared by overlapping runs, which can meet at the awaits.
 */
#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay {

class LiveOpsAutomaticDisplaySystem final : public ILiveOpsAutomaticDisplaySystem, public Owner {
public:
    LiveOpsAutomaticDisplaySystem(Logger logger, ILiveOpsAutomaticDisplayService& service)
        : m_Logger(std::move(logger)), m_Service(service)
    {
    }

    void RegisterGeneralCondition(ILiveOpsAutomaticDisplayGeneralCondition& condition) override;
    void RegisterParticipant(ILiveOpsAutomaticDisplayParticipant& participant) override;
    void UnregisterParticipant(ILiveOpsAutomaticDisplayParticipant& participant) override;
    void RegisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant& participant) override;
    void UnregisterParticipant(ILiveOpsAutomaticDisplaySimpleParticipant& participant) override;
    void RegisterParticipantsProvider(ILiveOpsAutomaticDisplayParticipantsProvider& provider) override;
    void UnregisterParticipantsProvider(ILiveOpsAutomaticDisplayParticipantsProvider& provider) override;

    Task<std::optional<LiveOpsAutomaticDisplayResults>> AutomaticDisplay(std::string displayPlace) override;
    // Stays true between two displays of one run, not just while something is on screen.
    bool IsDisplaying() const override { return m_Displaying; }

private:
    using ParticipantPtr = std::shared_ptr<ILiveOpsAutomaticDisplayParticipant>;

    // One graphics of one participant, waiting for its turn.
    struct Candidate {
        /// Expires when the participant unregisters before its turn.
        std::weak_ptr<ILiveOpsAutomaticDisplayParticipant> Participant;
        std::string Graphics;
        int Priority = 0;
    };

    std::vector<ParticipantPtr> AskProviders(const std::string& place) const;
    std::vector<Candidate> CollectCandidates(
        const std::string& place, const std::vector<ParticipantPtr>& provided) const;
    // Takes copies, because a coroutine's reference parameters could dangle while it is suspended.
    Task<std::optional<LiveOpsAutomaticDisplayResult>> Display(Candidate candidate, std::string place);

    Logger m_Logger;
    ILiveOpsAutomaticDisplayService& m_Service;
    // Not owned, and without a way to unregister, so a condition must outlive the last
    // AutomaticDisplay call.
    std::vector<ILiveOpsAutomaticDisplayGeneralCondition*> m_Conditions;
    // Not owned; a provider has to unregister before it is destroyed.
    std::vector<ILiveOpsAutomaticDisplayParticipantsProvider*> m_Providers;
    /// By the object that was registered; a simple participant is wrapped.
    OrderedMap<const void*, ParticipantPtr> m_Participants;
    // The number of the latest run. A run that finds another number here after an await has been
    // replaced.
    int m_RequestCounter = 0;
    // Set once there are candidates, so a call that finds none leaves it untouched.
    bool m_Displaying = false;
};

} // namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay
