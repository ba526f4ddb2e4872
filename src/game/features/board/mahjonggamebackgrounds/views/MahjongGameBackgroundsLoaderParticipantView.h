/*
 * Declares the component that the level loader runs as one of its steps. Participate reads the
 * player's level at that moment and has the system create the background under the component's own
 * object. Construct has to come first, since both pointers start out null.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/features/board/mahjonggamebackgrounds/IMahjongGameBackgroundsSystem.h"
#include "game/features/board/mahjonggamelevelloader/IMahjongGameLevelLoaderSystem.h"
#include "game/features/progress/userprogress/IUserProgressService.h"

namespace Features::MahjongGameBackgrounds {

/// Shows the coming level's background behind the board's loading overlay.
class MahjongGameBackgroundsLoaderParticipantView
    : public Component,
      public MahjongGameLevelLoader::IMahjongGameLevelLoaderParticipantView {
    Q_OBJECT

public:
    void Construct(IMahjongGameBackgroundsSystem& backgrounds, UserProgress::IUserProgressService& progress);
    Task<> Participate() override;

private:
    IMahjongGameBackgroundsSystem* m_BackgroundsSystem = nullptr;
    UserProgress::IUserProgressService* m_UserProgressService = nullptr;
};

} // namespace Features::MahjongGameBackgrounds
