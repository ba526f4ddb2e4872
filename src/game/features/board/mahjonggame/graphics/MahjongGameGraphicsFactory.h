/*
 * Joins the player's saved unlocked ids, the processors that may replace them and the provider
 * that holds the level's faces, so that callers can ask about a tile without dealing with
 * unlocking.
 */
#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsProvider.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsFactoryUserModel.h"

namespace Features::MahjongGame {

class MahjongGameGraphicsFactory final : public IMahjongGameGraphicsFactory {
public:
    MahjongGameGraphicsFactory(
        MahjongGameGraphicsFactoryUserModel& userModel, IMahjongGameGraphicsProvider& provider, Logger logger);

    void AddProcessor(std::shared_ptr<IMahjongGameGraphicsFactoryProcessor> processor) override;
    void GenerateLevelGraphics(
        const std::vector<int>& seeds, const std::vector<Levels::LevelServiceLoadMapResult>& levels) override;
    void MultiShuffle(const std::vector<int>& seeds) override;
    void Shuffle(int seed) override;
    void SwapGraphicsIds(const MahjongDomino& tile, int targetId) override;
    std::optional<MahjongGameFace> GetIcon(const MahjongDomino& tile) override;
    std::optional<int> GetGraphicsId(const MahjongDomino& tile) override;
    std::optional<MahjongGameFace> GetIconByGraphicsId(int graphicsId) override;
    GraphicsIds GetUnlockedBaseGraphicsIds() override;

private:
    GraphicsIds GetUnlockedIds();

    // Held by reference, as is the provider, so both must outlive the factory.
    MahjongGameGraphicsFactoryUserModel& m_FactoryUserModel;
    IMahjongGameGraphicsProvider& m_GraphicsProvider;
    Logger m_Logger;
    // Without duplicates and by ascending priority; `AddProcessor` keeps both rules. Shared
    // ownership keeps a processor alive as long as it is listed.
    std::vector<std::shared_ptr<IMahjongGameGraphicsFactoryProcessor>> m_Processors;
};

} // namespace Features::MahjongGame
