#pragma once

#include "engine/scene/animation/Animator.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoIconView.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoImagesView.h"

namespace Features::MahjongGameBoxTile {

/// The face of a box. Its animator has the states "Open", "Close" and "Refuse", the last for a tap.
class BoxTileView : public MahjongGame::MahjongGameDominoIconView,
                    public MahjongGame::IMahjongGameDominoCustomDominoUpdater {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(float, closeAnimTime, m_CloseAnimTime, 1)
    FIELD(Ref<MahjongGame::BoxTileImagesLockColorView>, lockColorView, m_LockColorView)

public:
    void UpdateModel(const MahjongGame::DominoPtr& tile) override { m_Model = tile; }
    void UpdateView() override {}

    /// An open box keeps its full colour, even when what comes out covers it.
    void Open();
    /// An emptied box stays open.
    Task<> Close();

private:
    /// A box is never picked, and says so when it is tapped.
    void OnStart() override;

    MahjongGame::DominoPtr m_Model;
};

} // namespace Features::MahjongGameBoxTile
