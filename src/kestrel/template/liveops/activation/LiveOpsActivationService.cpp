#include "kestrel/template/liveops/activation/LiveOpsActivationService.h"

#include "engine/core/AddOnce.h"

namespace Kestrel::Template::Features::LiveOps::Activation {

void LiveOpsActivationService::AddListener(ILiveOpsActivationServiceListener& listener)
{
    AddOnce(m_Listeners, listener);
    std::ranges::stable_sort(m_Listeners, {}, &ILiveOpsActivationServiceListener::Priority);
}

void LiveOpsActivationService::Activate()
{
    bool activated = false;
    for (ILiveOpsActivationServiceListener* listener : std::vector(m_Listeners)) {
        try {
            activated |= listener->Activate();
        } catch (const std::exception& error) {
            m_Logger.Error("Exception while activating listener: {0}\n{1}", error.what(), Describe(error));
        }
    }
    if (activated)
        ListenerActivated.SafeInvoke();
}

} // namespace Kestrel::Template::Features::LiveOps::Activation
