/*
 * Holds the one shared record of the canvas's size, safe area and frame rate, and raises Changed
 * only when a size or inset differs.
 */
#include "engine/scene/Screen.h"

#include "engine/core/Core.h"
#include "engine/core/Wait.h"

#include <algorithm>

namespace Engine {

Screen& Screen::Current()
{
    return Static<Screen>();
}

Task<> Screen::Settled()
{
    co_await Wait::Until([] { return !Current().IsHurried(); });
    co_await Wait::Seconds(1);
}

void Screen::SetSafeArea(const Insets& insets)
{
    if (m_SafeArea == insets)
        return;
    m_SafeArea = insets;
    Changed.SafeInvoke();
}

void Screen::SetTargetFrameRate(int framesPerSecond)
{
    // At least 1, since the stage divides by it to space its drawings: 60 gives 16.7 ms, less its
    // slack.
    m_TargetFrameRate = std::clamp(framesPerSecond, 1, 240);
}

void Screen::SetSize(float width, float height, float pixelsPerUnit)
{
    if (m_Width == width && m_Height == height && m_PixelsPerUnit == pixelsPerUnit)
        return;
    m_Width = width;
    m_Height = height;
    m_PixelsPerUnit = pixelsPerUnit;
    Changed.SafeInvoke();
}

} // namespace Engine
