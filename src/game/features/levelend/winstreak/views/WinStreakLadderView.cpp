#include "game/features/levelend/winstreak/views/WinStreakLadderView.h"

namespace Features::WinStreak {

REGISTER_QML_TYPE(WinStreakLadderView)

void WinStreakLadderView::OnCreate()
{
    for (const float multiplier : m_Streak->Mults())
        m_Multipliers.append(QString::fromStdString(Format("x{0}", multiplier)));
    emit multipliersChanged();
}

} // namespace Features::WinStreak
