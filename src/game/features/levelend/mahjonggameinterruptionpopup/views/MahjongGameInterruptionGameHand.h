#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/tweens/Tween.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/views/HandViewSetuper.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"

namespace Features::MahjongGameInterruptionPopup {

/// One slot of the hand's copy: makes its tile glow and bob.
class MahjongGameInterruptionGameHandEffectsContainer : public Component {
    Q_OBJECT
    FIELD(float, flyShiftY, m_FlyShiftY)
    FIELD(float, flyAnimationTime, m_FlyAnimationTime)
    FIELD(SceneObject, domino, m_Domino)
    FIELD(SceneTemplate, glow, m_GlowTemplate)
    FIELD(SceneTemplate, doubleGlow, m_DoubleGlowTemplate)
    FIELD(SceneTemplate, highlight, m_HighlightTemplate)
    FIELD(SceneTemplate, doubleHighlight, m_DoubleHighlightTemplate)
    FIELD(SceneObject, effect, m_Effect)
    FIELD(SceneObject, doubleEffect, m_DoubleEffect)

public:
    void EnableEffects(bool isBig);
    void DisableEffects();

private:
    void OnCreate() override { DisableEffects(); }

    SceneObject m_Glow;
    SceneObject m_Highlight;
    std::vector<Tween> m_Bobbing;
};

/// A copy of the player's hand that lifts the tiles which a revive would take. In a template: `InterruptionHand`.
class MahjongGameInterruptionGameHand : public Component {
    Q_OBJECT
    FIELD(SceneTemplate, domino, m_DominoTemplate)
    /// One for each slot, the eighth last.
    FIELD(std::vector<SceneObject>, dominoesHolder, m_DominoesHolder)
    /// The length of one unit of a tile's size.
    FIELD(float, dominoesSize, m_DominoesSize)
    FIELD(float, dominoesShiftY, m_DominoesShiftY)
    FIELD(SceneObject, magnetIcon, m_MagnetIcon)
    /// Takes the slots of lifted tiles, to draw them over the others.
    FIELD(SceneObject, selectedContainer, m_SimpleIconsSelectedContainer)
    FIELD(Ref<MahjongGame::HandViewSetuper>, setuper, m_Setuper)

public:
    void Construct(MahjongGame::IMahjongService& board, BoosterEightCell::IBoosterEightCellService& eightCell);

    void CreateDomino();
    void StopHighlighting();

private:
    using TileButton = Ref<MahjongGame::MahjongGameDominoButton>;

    Task<> BuildTiles();
    void HighlightReviveSets(std::vector<TileButton> tiles);
    void Lift(const TileButton& tile);

    MahjongGame::IMahjongService* m_Board = nullptr;
    BoosterEightCell::IBoosterEightCellService* m_EightCell = nullptr;
    SceneObject m_OldMagnetContainer;
    std::vector<TileButton> m_DominoesInHandReadyForMagnet;
    bool m_IsHighlighting = false;
};

} // namespace Features::MahjongGameInterruptionPopup
