/*
 * Listens to the box service and queues an animation for each release and removal. Construct has
 * to run before OnCreate, which subscribes through the two service pointers.
 */
#pragma once

#include "game/features/board/mahjonggame/views/MahjongGameZone.h"
#include "game/features/board/mahjonggameboxtile/IBoxTileService.h"

namespace Features::MahjongGameBoxTile {

/// Shows what the boxes do, one after the other. The board is busy until the last released tile has landed.
class BoxTileControllerView : public Component {
    Q_OBJECT
    FIELD(Ref<MahjongGame::MahjongGameZone>, zone, m_MahjongGameZone)
    FIELD(SceneObject, flyContainer, m_FlyContainer)

public:
    void Construct(IBoxTileService& boxTileService, MahjongGame::IMahjongService& mahjongService);

private:
    void OnCreate() override;
    void OnUpdate() override;

    void ForgetBoard();
    Task<> CreateDominoes(Task<> previous, DominoPtr box, DominoList tiles);
    Task<> FlyOut(MahjongGame::DominoButtonRef boxButton, MahjongGame::DominoButtonRef button);
    Task<> DestroyDomino(Task<> previous, DominoPtr box);
    MahjongGame::DominoButtonRef FindButton(const MahjongGame::MahjongDomino& box) const;

    // Both services are borrowed and not deleted here.
    IBoxTileService* m_BoxTileService = nullptr;
    MahjongGame::IMahjongService* m_MahjongService = nullptr;
    // The tail of the animation chain; the next animation waits for it.
    Task<> m_LastAnimation;
    // Releases that are waiting or playing. Above zero, OnUpdate sets the busy flag again.
    int m_PendingReleases = 0;
    // Restarted for each loaded map, which ends the waits of the previous board.
    CancellationTokenSource m_Board;
};

} // namespace Features::MahjongGameBoxTile
