/*
 * Routes requests for popups and views to the participant with the given id, and works out which
 * live operations fill a slot. Both start from AllParticipants, which asks the providers afresh,
 * so no lookup result is kept between calls. A participant is used only if it implements the
 * interface for the request and its own check allows it at that moment.
 */
#include "kestrel/template/liveops/viewssystem/LiveOpsViewsSystem.h"

#include "engine/core/AddOnce.h"

#include <map>

namespace Kestrel::Template::Features::LiveOps::Views {

void LiveOpsViewsSystem::RegisterParticipant(ILiveOpsViewsSystemParticipantBase& participant)
{
    AddOnce(m_Participants, participant);
}

void LiveOpsViewsSystem::UnregisterParticipant(ILiveOpsViewsSystemParticipantBase& participant)
{
    std::erase(m_Participants, &participant);
}

void LiveOpsViewsSystem::RegisterParticipantProvider(ILiveOpsViewsSystemParticipantsProvider& provider)
{
    AddOnce(m_Providers, provider);
}

void LiveOpsViewsSystem::UnregisterParticipantProvider(ILiveOpsViewsSystemParticipantsProvider& provider)
{
    std::erase(m_Providers, &provider);
}

void LiveOpsViewsSystem::Init()
{
    // Until Init has run, only direct calls to RefreshViews raise the event.
    m_Activation.ListenerActivated.Subscribe(this, [this] { RefreshViews(); });
    m_Timer.ObservedEnded.Subscribe(this, [this] { RefreshViews(); });
}

Task<> LiveOpsViewsSystem::DisplayMainPopup(std::string liveOpsId, std::string place)
{
    // Find may return null, and dynamic_cast passes null through, so an unknown id and a
    // participant of another kind end in the same check.
    auto* participant = dynamic_cast<ILiveOpsViewsSystemParticipantMainPopup*>(Find(liveOpsId));
    if (!participant || !participant->CanDisplayMainPopup())
        return {};
    return participant->DisplayMainPopup(std::move(place));
}

Task<> LiveOpsViewsSystem::DisplayPopup(std::string liveOpsId, std::string graphics, std::string place)
{
    auto* participant = dynamic_cast<ILiveOpsViewsSystemParticipantPopups*>(Find(liveOpsId));
    if (!participant || !participant->CanDisplayPopup(graphics))
        return {};
    return participant->DisplayPopup(std::move(graphics), std::move(place));
}

Task<Ref<ILiveOpsView>> LiveOpsViewsSystem::DisplayView(std::string liveOpsId, std::string graphics, SceneObject parent)
{
    auto* participant = dynamic_cast<ILiveOpsViewsSystemParticipantViews*>(Find(liveOpsId));
    if (!participant || !participant->CanDisplayView(graphics))
        return TaskFromResult(Ref<ILiveOpsView>());
    return participant->DisplayView(std::move(graphics), std::move(parent));
}

std::vector<std::string> LiveOpsViewsSystem::LiveOpsForViewGraphics(const std::string& graphics) const
{
    std::map<int, const ILiveOpsViewsSystemParticipantViews*> winnersByPosition;
    for (const ILiveOpsViewsSystemParticipantBase* participant : AllParticipants()) {
        const auto* candidate = dynamic_cast<const ILiveOpsViewsSystemParticipantViews*>(participant);
        if (!candidate || !candidate->CanDisplayView(graphics))
            continue;
        // A new position starts with a null winner, which the first candidate replaces. With A at
        // position 0 and priority 5, B at 0 and 2, and C at 1 and 9, the result is B, C. On equal
        // priority the earlier candidate stays.
        auto& winner = winnersByPosition[candidate->GetViewPosition(graphics)];
        if (!winner || candidate->GetViewPriority(graphics) < winner->GetViewPriority(graphics))
            winner = candidate;
    }

    std::vector<std::string> ids;
    // The map is sorted by position, but gaps are lost: winners at 10 and 30 become the first and
    // second id.
    for (const auto& [position, winner] : winnersByPosition)
        ids.push_back(winner->LiveOpsId());
    return ids;
}

std::vector<ILiveOpsViewsSystemParticipantBase*> LiveOpsViewsSystem::AllParticipants() const
{
    auto participants = m_Participants;
    // Provided participants come after the registered ones, so they lose ties in priority.
    for (ILiveOpsViewsSystemParticipantsProvider* provider : m_Providers)
        std::ranges::copy(provider->GetParticipants(), std::back_inserter(participants));
    return participants;
}

ILiveOpsViewsSystemParticipantBase* LiveOpsViewsSystem::Find(const std::string& liveOpsId) const
{
    const auto participants = AllParticipants();
    // If two participants share an id, the first in the list gets the request.
    const auto found = std::ranges::find(participants, liveOpsId, &ILiveOpsViewsSystemParticipantBase::LiveOpsId);
    return found == participants.end() ? nullptr : *found;
}

} // namespace Kestrel::Template::Features::LiveOps::Views
