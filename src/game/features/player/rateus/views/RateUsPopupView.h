#pragma once

#include "engine/scene/animation/Animator.h"
#include "game/features/player/rateus/RateUsPopupService.h"
#include "kestrel/platform/popupmanager/views/PopupComponent.h"
#include "kestrel/template/rateus/RateUsService.h"
#include "kestrel/template/support/ISupportSystem.h"

namespace Features::RateUs {

/// Five stars; from four the player is led to the store's review, below to the support's contact.
class RateUsPopupView : public Kestrel::Platform::PopupManager::PopupComponent {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    Q_PROPERTY(int stars READ Stars NOTIFY starsChanged)

public:
    void Construct(Kestrel::Template::Features::RateUs::IRateUsService& rateUs, IRateUsPopupService& service,
        Kestrel::Template::Features::Support::ISupportSystem& support)
    {
        m_RateUs = &rateUs;
        m_Service = &service;
        m_Support = &support;
    }

    int Stars() const { return m_Stars; }
    Q_INVOKABLE void SetStars(int count);
    Q_INVOKABLE void RateUs();
    Q_INVOKABLE void TellUs();
    Q_INVOKABLE void Later();

signals:
    void starsChanged();

private:
    void OnStart() override { m_Service->RecordDisplay(); }
    /// Each button answers once; the popup is on its way out after that.
    bool Answer(RateUsPopupActionType action);

    Kestrel::Template::Features::RateUs::IRateUsService* m_RateUs = nullptr;
    IRateUsPopupService* m_Service = nullptr;
    Kestrel::Template::Features::Support::ISupportSystem* m_Support = nullptr;
    int m_Stars = 0;
    bool m_Answered = false;
};

} // namespace Features::RateUs
