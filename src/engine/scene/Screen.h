#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace Engine {

struct Insets {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// The canvas: at least 1080 x 1920 units, longer on the side where the window has room to spare.
class Screen {
public:
    static constexpr float DesignWidth = 1080;
    static constexpr float DesignHeight = 1920;

    static Screen& Current();

    /// The size or the safe area changed.
    Event<> Changed;

    float Width() const { return m_Width; }
    float Height() const { return m_Height; }
    /// Device pixels per canvas unit.
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    /// What notches and rounded corners take from each edge, in canvas units. Nothing on a desktop.
    const Insets& SafeArea() const { return m_SafeArea; }
    int TargetFrameRate() const { return m_TargetFrameRate; }

    /// While one lives, the game's frames follow each other without waiting for the frame rate: the game is loading,
    /// and its frames wait for work, not for a motion that someone watches.
    class Hurry {
    public:
        Hurry() { ++Current().m_Hurries; }
        Hurry(const Hurry&) = delete;
        Hurry& operator=(const Hurry&) = delete;
        ~Hurry() { --Current().m_Hurries; }
    };
    bool IsHurried() const { return m_Hurries > 0; }
    /// Ends once nothing hurries the frames and a second has passed since: for work done ahead of what the player may
    /// do next, so that it leaves the frames of the screen's opening to what the player looks at.
    static Task<> Settled();
    /// On: the frames keep their rate while the window is in the background, for work that someone waits for.
    void SetRunsInBackground(bool runs) { m_RunsInBackground = runs; }
    bool RunsInBackground() const { return m_RunsInBackground; }

    void SetSafeArea(const Insets& insets);
    void SetTargetFrameRate(int framesPerSecond);
    /// The window reports here.
    void SetSize(float width, float height, float pixelsPerUnit);

private:
    float m_Width = DesignWidth;
    float m_Height = DesignHeight;
    float m_PixelsPerUnit = 1;
    Insets m_SafeArea;
    int m_TargetFrameRate = 60;
    int m_Hurries = 0;
    bool m_RunsInBackground = false;
};

} // namespace Engine
