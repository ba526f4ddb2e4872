/*
 * Keeps the count for the level in play. Registered level services reset it, board events refresh
 * it, and the getters return the stored results without counting again.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggametilecounting/IMahjongGameTileCountingService.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::MahjongGameTileCounting {

class MahjongGameTileCountingService final : public IMahjongGameTileCountingService, public Owner {
public:
    explicit MahjongGameTileCountingService(MahjongGame::IMahjongService& mahjongService)
        : m_MahjongService(mahjongService)
    {
    }

    int TotalTilesCount() const override { return m_TotalTilesCount; }
    int CollectedTilesCount() const override { return m_CollectedTilesCount; }
    const std::vector<float>& SubLevelsProportion() const override { return m_SubLevelsProportion; }

    void Init() override;
    void RegisterLevelService(Levels::ILevelsService& levels) override;
    int GetFieldCompletionPercent() const override;

private:
    // Resets every per-level field, so nothing carries over from the level before.
    void StartCounting(const Levels::LevelServiceLoadMapsResult& level);
    void Recount();

    MahjongGame::IMahjongService& m_MahjongService;
    // Used only to recognise a service that is already registered.
    std::vector<const Levels::ILevelsService*> m_LevelServices;
    // Index of the board in play; equals the number of boards once the last one is completed.
    std::size_t m_CurrentMapIndex = 0;
    // Tiles of each board at the level's start, not updated as they are cleared.
    std::vector<int> m_SubLevelsCounts;
    std::vector<float> m_SubLevelsProportion;
    // Fixed from one level start to the next.
    int m_TotalTilesCount = 0;
    int m_CollectedTilesCount = 0;
};

} // namespace Features::MahjongGameTileCounting
