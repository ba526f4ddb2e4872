#pragma once

#include "engine/scene/Component.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"

#include <QStringList>

namespace Features::WinStreak {

/// Gives its template the multipliers that a streak climbs through, as texts.
class WinStreakLadderView : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList multipliers MEMBER m_Multipliers NOTIFY multipliersChanged)

public:
    void Construct(IWinStreakService& streak) { m_Streak = &streak; }

signals:
    void multipliersChanged();

private:
    void OnCreate() override;

    IWinStreakService* m_Streak = nullptr;
    QStringList m_Multipliers;
};

} // namespace Features::WinStreak
