#pragma once

#include "engine/scene/animation/Animator.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"

namespace Features::NoAdsPopup {

/// Says that no ad is available, and closes by itself.
class NoAdsPopupView : public Kestrel::Platform::PopupManager::PopupComponent {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(float, popupDuration, m_PopupDuration)

    void OnStart() override { ShowForAWhile(); }
    Task<> ShowForAWhile();
};

} // namespace Features::NoAdsPopup
