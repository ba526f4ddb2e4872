/*
 * Declares the system that links the popup's pre-show actions to the tutorial service and the
 * tutorial system.
 */
#pragma once

#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopupSystem.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/tutorial/IMahjongGameInterruptionPopupTutorialService.h"

namespace Kestrel::Template::Features::Tutorial {
// A forward declaration is enough, since the class holds only a reference; the source file
// includes the full type.
class ITutorialSystem;
}

namespace Features::MahjongGameInterruptionPopup {

class IMahjongGameInterruptionPopupTutorialSystem {
public:
    virtual ~IMahjongGameInterruptionPopupTutorialSystem() = default;

    // Subscribes to the popup system; a second call would subscribe again.
    virtual void Init() = 0;
};

/// Explains the first full hand before its popup opens.
class MahjongGameInterruptionPopupTutorialSystem final : public IMahjongGameInterruptionPopupTutorialSystem,
                                                         public Owner {
public:
    MahjongGameInterruptionPopupTutorialSystem(Logger logger, IMahjongGameInterruptionPopupSystem& popupSystem,
        IMahjongGameInterruptionPopupTutorialService& service,
        Kestrel::Template::Features::Tutorial::ITutorialSystem& tutorialSystem)
        : m_Logger(std::move(logger)), m_PopupSystem(popupSystem), m_Service(service), m_TutorialSystem(tutorialSystem)
    {
    }

    void Init() override;

private:
    // Does nothing once the tutorial is passed; otherwise it completes after the tutorial has
    // closed or failed to start.
    Task<> ShowHandTutor();

    Logger m_Logger;
    // The references are not owned, so the three services must outlive this object.
    IMahjongGameInterruptionPopupSystem& m_PopupSystem;
    IMahjongGameInterruptionPopupTutorialService& m_Service;
    Kestrel::Template::Features::Tutorial::ITutorialSystem& m_TutorialSystem;
};

} // namespace Features::MahjongGameInterruptionPopup
