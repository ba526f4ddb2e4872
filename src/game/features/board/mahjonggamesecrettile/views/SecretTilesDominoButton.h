/*
 * Declares the button component that covers a secret tile's face. Init and UpdateModel supply the
 * face and the tile, UpdateView brings the cover in line with them, and the subscription made in
 * OnStart begins the reveal.
 */
#pragma once

#include "engine/scene/animation/Animator.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoIconView.h"
#include "game/features/board/mahjonggamesecrettile/ISecretTilesService.h"

namespace Features::MahjongGameSecretTile {

/// On every tile's button: covers a secret tile's face, and uncovers it once the tile has reached the hand.
class SecretTilesDominoButton : public Component, public MahjongGame::IMahjongGameDominoAdditionalFeatureUpdater {
    Q_OBJECT

public:
    void Construct(ISecretTilesService& secretTilesService, MahjongGame::IMahjongGameGraphicsFactory& graphicsFactory,
        MahjongGame::IMahjongGameSystem& gameSystem);

    void Init(const Ref<MahjongGame::MahjongGameDominoIconView>& face) override { m_IconView = face; }
    // Must come before UpdateView, which reads the model without a null check.
    void UpdateModel(const MahjongGame::DominoPtr& tile) override { m_Model = tile; }
    void UpdateView() override;

private:
    void OnStart() override;
    void ShowOverlay();
    // Pauses the firing of the hand until the flight and the animation are over.
    Task<> RevealSecretAfterFlyAnimation();

    ISecretTilesService* m_SecretTilesService = nullptr;
    MahjongGame::IMahjongGameGraphicsFactory* m_MahjongGameGraphicsFactory = nullptr;
    MahjongGame::IMahjongGameSystem* m_MahjongGameSystem = nullptr;

    Ref<MahjongGame::MahjongGameDominoIconView> m_IconView;
    MahjongGame::DominoPtr m_Model;
    // The cover, placed inside the face; created on first need and reused while it exists.
    SceneObject m_Icon;
    // True from the reveal until its animation ends, when the mark is gone but the cover is still
    // needed.
    bool m_IsToReveal = false;
};

} // namespace Features::MahjongGameSecretTile
