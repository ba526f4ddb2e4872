#pragma once

#include "engine/core/Event.h"

namespace Engine {

/// Whether the player has the game in front of them. The window reports here; everybody else listens.
class AppState {
public:
    static AppState& Current();

    /// True when the game goes to the background, false when it returns.
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    /// Whoever runs the frame loop ends it on this.
    Event<> QuitRequested;

    bool IsPaused() const { return m_IsPaused; }
    bool HasFocus() const { return m_HasFocus; }
    bool IsQuitting() const { return m_IsQuitting; }

    /// Reports that change nothing are dropped.
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);
    void Quit();

private:
    bool m_IsPaused = false;
    bool m_HasFocus = true;
    bool m_IsQuitting = false;
};

} // namespace Engine
