/*
 * Moves the bar first and then builds the percent text from the bar's own value, cut down to a
 * whole number.
 */
#include "game/features/player/reinitialization/views/ReinitializationViewProgressProxy.h"

namespace Features::Reinitialization {

REGISTER_QML_TYPE(ReinitializationViewProgressProxy)

void ReinitializationViewProgressProxy::SetProgress(float progress)
{
    m_Slider->SetFillAmount(progress);
    m_ProgressText->SetText(Format(m_ProgressTextFormat, static_cast<int>(Progress() * 100)));
}

} // namespace Features::Reinitialization
