#pragma once

#include "game/features/common/gametutorial/views/GameTutorialComponentView.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::MahjongGameSwapTile {

/// On the board screen: asks for the swap tiles' tutorial on each later board of a level, once it has slid in. The
/// board itself asks only after the first board's entrance.
class SwapTilesTutorialView : public GameTutorial::GameTutorialComponentView {
    Q_OBJECT

public:
    void Construct(Levels::ILevelsService& levels) { m_Levels = &levels; }

private:
    void OnStart() override;

    Levels::ILevelsService* m_Levels = nullptr;
};

} // namespace Features::MahjongGameSwapTile
