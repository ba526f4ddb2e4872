#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/boosters/boostereightcell/IBoosterEightCellService.h"
#include "game/features/levelend/winstreak/IWinStreakService.h"

// Each shows what one feature has at stake in the level.
namespace Features::MahjongGameInterruptionPopup {

class MahjongGameInterruptionBoosterEightCellView : public Component {
    Q_OBJECT
    /// Its parent is hidden while the count is 0.
    FIELD(Ref<TextLabel>, countLabel, m_CountLabel)
    FIELD(SceneObject, lock, m_Lock)

public:
    void Construct(BoosterEightCell::IBoosterEightCellService& service) { m_Service = &service; }

private:
    void OnStart() override;
    void ShowCount(int count);

    BoosterEightCell::IBoosterEightCellService* m_Service = nullptr;
};

/// Shows the bag that the gold tiles have earned so far.
class MahjongGameInterruptionChestView : public Component {
    Q_OBJECT
    /// Each is named after its bag type.
    FIELD(std::vector<SceneObject>, chestViews, m_ChestViews)

public:
    void Construct(GoldDominoesChest::IGoldDominoesChestService& service) { m_Service = &service; }

private:
    void OnStart() override;

    GoldDominoesChest::IGoldDominoesChestService* m_Service = nullptr;
};

class MahjongGameInterruptionStreakView : public Component {
    Q_OBJECT
    FIELD(Ref<TextLabel>, streakMultiplierText, m_StreakMultiplierText)
    FIELD(std::string, streakMultiplierTemplate, m_StreakMultiplierTemplate)

public:
    void Construct(WinStreak::IWinStreakService& service) { m_Service = &service; }

private:
    void OnStart() override;

    WinStreak::IWinStreakService* m_Service = nullptr;
};

} // namespace Features::MahjongGameInterruptionPopup
