#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "support/FeatureTest.h"
#include "support/TestConfigService.h"

namespace Testing {

/// The base of rule tests of features that follow levels. Remote configuration and the rewards service are bound
/// from the start; `StartLevels` adds the real downloads, user progress, board, faces, generator and levels.
///
///     StartLevels(12);
///     Start<WinStreakInitCommand>();
///     PlayLevel();
///     WinLevel();
class LevelsTest : public FeatureTest {
protected:
    LevelsTest();

    /// With a level, the player has reached it and not started it yet.
    void StartLevels(std::optional<int> level = {});

    Features::Levels::ILevelsService& Levels() { return m_Container.Resolve<Features::Levels::ILevelsService>(); }
    Features::MahjongGame::IMahjongService& Board()
    {
        return m_Container.Resolve<Features::MahjongGame::IMahjongService>();
    }
    Features::UserProgress::IUserProgressService& Progress()
    {
        return m_Container.Resolve<Features::UserProgress::IUserProgressService>();
    }

    /// Leaves the level in play, if any, and starts the player's level, as the board screen does.
    void PlayLevel();
    /// The same with these boards (see TestBoards.h) in place of the level's own.
    void PlayLevel(const std::vector<Features::MahjongGame::MahjongDominoMap>& boards, int difficultLevel = 1);

    /// These click, without letting a frame pass, and throw when they find no way.
    void ClearBoard();
    void WinLevel();
    void OverflowHand();

    TestConfigService& m_Config = m_Container.Create<TestConfigService>();
};

} // namespace Testing
