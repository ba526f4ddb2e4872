/*
 * On leaving a clip, packs the configured endpoint, the state's name and its layer, and passes
 * them to each IAnimatorEventListener on the animator's object.
 */
#include "kestrel/platform/popupmanager/views/PopupAnimatorStateListener.h"

namespace Kestrel::Platform::PopupManager {

REGISTER_QML_TYPE(PopupAnimatorStateListener)

void PopupAnimatorStateListener::OnStateExit(Animator& animator, Clip& state)
{
    const AnimatorEventListenerData data{m_Endpoint, state.Name(), state.Layer()};
    for (const auto& listener : animator.Object().GetAll<IAnimatorEventListener>())
        listener->OnStateExit(data);
}

} // namespace Kestrel::Platform::PopupManager
