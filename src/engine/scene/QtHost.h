#pragma once

#include <memory>
#include <string_view>

namespace Engine {

enum class Renderer {
    /// OpenGL where a graphics card does the work, else software.
    Automatic,
    Software,
    OpenGl,
    /// Software, with no display and no window on screen.
    Offscreen,
};

/// What Qt needs once per process, however many times the game is started in it. It also sends the messages
/// of Qt and QML to the engine's log.
class QtHost {
public:
    /// Ends the process with a message when there is no display to open.
    explicit QtHost(Renderer renderer);
    ~QtHost();

    /// The process's host; an offscreen one that lasts until exit is made if there is none.
    static QtHost& Current();

    bool IsOffscreen() const { return m_Renderer == Renderer::Offscreen; }
    std::string_view RendererName() const { return m_Renderer == Renderer::OpenGl ? "OpenGL" : "software"; }

    /// Moves every QML animation and timer on. Nothing else does. While any runs, it asks for the next frame.
    void AdvanceAnimations(double seconds);
    /// The QML animations and timers that run, and Qt's other animations.
    static int RunningAnimations();

private:
    struct Parts;

    Renderer m_Renderer;
    std::unique_ptr<Parts> m_Parts;
};

} // namespace Engine
