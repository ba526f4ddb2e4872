/*
 * Links the player state system to the tutorial system: when the former signals the move to the
 * reinitialization scene, the running tutorial is terminated. Nothing happens until Init has been
 * called, since the constructor only stores the two references.
 */
#pragma once

#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "kestrel/template/userstate/IUserStateSystem.h"

namespace Kestrel::Template::Features::Tutorial {

class ITutorialSystemReinitializationObserver {
public:
    virtual ~ITutorialSystemReinitializationObserver() = default;

    virtual void Init() = 0;
};

/// Ends the running tutorial when a loaded player state is about to replace the local one.
class TutorialSystemReinitializationObserver : public Owner, public ITutorialSystemReinitializationObserver {
public:
    TutorialSystemReinitializationObserver(
        ITutorialSystem& tutorialSystem, UserState::IUserStateSystem& userStateSystem)
        : m_TutorialSystem(tutorialSystem), m_UserStateSystem(userStateSystem)
    {
    }

    void Init() override
    {
        // The lambda uses this object and the tutorial system when the event fires, so both must
        // still be alive then.
        m_UserStateSystem.NavigateToReinitializationScene.Subscribe(
            this, [this] { m_TutorialSystem.TerminateTutorial(); });
    }

private:
    ITutorialSystem& m_TutorialSystem;
    UserState::IUserStateSystem& m_UserStateSystem;
};

} // namespace Kestrel::Template::Features::Tutorial
