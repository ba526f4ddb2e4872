/*
 * Shows the start's progress as a bar with a percentage and lets a caller wait until the bar is
 * nearly full.
 */
#include "game/startup/views/InitializationProgress.h"

#include "kestrel/platform/localization/AmountText.h"

#include <algorithm>
#include <cmath>

namespace Game::Initialization {

REGISTER_QML_TYPE(ScrollbarInitializationProgress)

Task<> BaseInitializationProgress::WaitForFulfilment()
{
    // With the default 0.05, a progress of 0.95 is about the limit and 0.96 ends the wait.
    if (m_AwaitProgressFulfilment)
        co_await Wait::Until([this] { return std::abs(Progress() - 1) < m_MaximalProgressFulfilment; });
}

void ScrollbarInitializationProgress::SetProgress(float progress)
{
    // Only the text is clamped: at 1.2 it shows 100, while the bar receives 1.2.
    m_Progress->SetText(PercentText(std::clamp(progress * 100, 0.0f, 100.0f), "###"));
    m_ProgressScrollbar->SetFillAmount(progress);
}

} // namespace Game::Initialization
