/*
 * Keeps pause, focus and quitting, and raises an event only on a change. The new value is stored
 * first, so listeners already read it and repeated reports stop here.
 */
#include "engine/device/AppState.h"

#include "engine/core/Runtime.h"

namespace Engine {

AppState& AppState::Current()
{
    return Static<AppState>();
}

void AppState::SetPaused(bool isPaused)
{
    if (std::exchange(m_IsPaused, isPaused) != isPaused)
        PauseChanged.SafeInvoke(isPaused);
}

void AppState::SetFocused(bool hasFocus)
{
    if (std::exchange(m_HasFocus, hasFocus) != hasFocus)
        FocusChanged.SafeInvoke(hasFocus);
}

void AppState::Quit()
{
    if (!std::exchange(m_IsQuitting, true))
        QuitRequested.SafeInvoke();
}

} // namespace Engine
