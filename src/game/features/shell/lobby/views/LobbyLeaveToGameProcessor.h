#pragma once

#include "game/features/board/mahjonggamebackgrounds/IMahjongGameBackgroundsSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "game/features/shell/lobby/views/LobbySlideLeaveProcessor.h"

namespace Features::Lobby {

/// After Play, slides its own object in from the right, showing the level's background, and the lobby out to the left.
class LobbyLeaveToGameProcessor : public LobbySlideLeaveProcessor {
    Q_OBJECT

public:
    void Construct(MahjongGameBackgrounds::IMahjongGameBackgroundsSystem& backgrounds,
        UserProgress::IUserProgressService& progress);

    Task<> ProcessLeave(std::string leaveDestination) override;

private:
    MahjongGameBackgrounds::IMahjongGameBackgroundsSystem* m_Backgrounds = nullptr;
    UserProgress::IUserProgressService* m_Progress = nullptr;
};

} // namespace Features::Lobby
