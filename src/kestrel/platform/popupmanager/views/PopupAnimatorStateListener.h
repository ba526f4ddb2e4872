#pragma once

#include "engine/scene/animation/Animator.h"
#include "kestrel/platform/popupmanager/views/PopupView.h"

namespace Kestrel::Platform::PopupManager {

/// Placed in a clip, it tells the listeners beside the animator when that state is left.
class PopupAnimatorStateListener : public ClipBehaviour {
    Q_OBJECT
    OPTIONAL_FIELD(AnimatorEventListenerEndpoint, endpoint, m_Endpoint, AnimatorEventListenerEndpoint::Auto)

public:
    void OnStateExit(Animator& animator, Clip& state) override;
};

} // namespace Kestrel::Platform::PopupManager
