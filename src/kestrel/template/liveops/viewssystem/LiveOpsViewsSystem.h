/*
 * Declares the views system, which keeps only pointers to participants and providers and answers
 * each query from their present state. It turns activation and timer events into refresh requests,
 * once Init has connected them.
 */
#pragma once

#include "kestrel/template/liveops/activation/ILiveOpsActivationService.h"
#include "kestrel/template/liveops/timer/ILiveOpsTimerService.h"
#include "kestrel/template/liveops/viewssystem/ILiveOpsViewsSystem.h"

namespace Kestrel::Template::Features::LiveOps::Views {

class LiveOpsViewsSystem final : public ILiveOpsViewsSystem, public Owner {
public:
    // Only stores the services, which must outlive this object.
    LiveOpsViewsSystem(Activation::ILiveOpsActivationService& activation, Timer::ILiveOpsTimerService& timer)
        : m_Activation(activation), m_Timer(timer)
    {
    }

    void RegisterParticipant(ILiveOpsViewsSystemParticipantBase& participant) override;
    void UnregisterParticipant(ILiveOpsViewsSystemParticipantBase& participant) override;
    void RegisterParticipantProvider(ILiveOpsViewsSystemParticipantsProvider& provider) override;
    void UnregisterParticipantProvider(ILiveOpsViewsSystemParticipantsProvider& provider) override;
    void Init() override;

    Task<> DisplayMainPopup(std::string liveOpsId, std::string place) override;
    Task<> DisplayPopup(std::string liveOpsId, std::string graphics, std::string place) override;
    Task<Ref<ILiveOpsView>> DisplayView(std::string liveOpsId, std::string graphics, SceneObject parent) override;
    std::vector<std::string> LiveOpsForViewGraphics(const std::string& graphics) const override;
    // Does no rebuilding itself: a listening container asks for the slot's ids again.
    void RefreshViews() override { ViewsShouldBeRefreshed.SafeInvoke(); }

private:
    // Builds a new list at each call; its order settles ties and duplicate ids.
    std::vector<ILiveOpsViewsSystemParticipantBase*> AllParticipants() const;
    // Null when no participant has the id.
    ILiveOpsViewsSystemParticipantBase* Find(const std::string& liveOpsId) const;

    Activation::ILiveOpsActivationService& m_Activation;
    Timer::ILiveOpsTimerService& m_Timer;
    // Not owned: a participant destroyed while still listed would leave a dangling pointer for the
    // next query.
    std::vector<ILiveOpsViewsSystemParticipantBase*> m_Participants;
    std::vector<ILiveOpsViewsSystemParticipantsProvider*> m_Providers;
};

} // namespace Kestrel::Template::Features::LiveOps::Views
