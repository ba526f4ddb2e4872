/*
 * Turns the win streak's multipliers into texts for a template, once, when the component is
 * created.
 */
#include "game/features/levelend/winstreak/views/WinStreakLadderView.h"

#include "kestrel/platform/localization/AmountText.h"

namespace Features::WinStreak {

REGISTER_QML_TYPE(WinStreakLadderView)

void WinStreakLadderView::OnCreate()
{
    for (const float multiplier : m_Streak->Mults())
        m_Multipliers.append(QString::fromStdString(FramedAmountText("x{0}", multiplier, "0.#")));
    // Appending to the member tells Qt nothing, so the signal is emitted by hand.
    emit multipliersChanged();
}

} // namespace Features::WinStreak
