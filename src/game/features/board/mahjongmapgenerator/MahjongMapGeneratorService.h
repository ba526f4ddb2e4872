/*
 * Declares the generator service, which keeps the registered hooks for its whole life and applies
 * them to every later Generate call. The map and the random source belong to a single call, so one
 * board leaves nothing behind for the next.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"

namespace Features::MahjongMapGenerator {

class MahjongMapGeneratorService final : public IMahjongMapGeneratorService {
public:
    // Keeps only a reference, so the given service must outlive this one.
    explicit MahjongMapGeneratorService(MahjongGame::IMahjongService& mahjongService) : m_MahjongService(mahjongService)
    {
    }

    MahjongGame::MahjongDominoMap Generate(const MahjongMapGeneratorConfig& config) override;
    void AddMapDominoesExtender(std::shared_ptr<IMapDominoesExtender> extender) override;
    void AddPostprocessor(std::shared_ptr<IGeneratorPostprocessor> postprocessor) override;
    void AddPreprocessor(std::shared_ptr<IGeneratorPreprocessor> preprocessor) override;

private:
    void Fill(MahjongGame::MahjongDominoMap& map, const MahjongMapGeneratorConfig& config, Random& random) const;

    /// Only for the clear counts.
    const MahjongGame::IMahjongService& m_MahjongService;
    // Each of the three lists is sorted again on every addition, highest priority first, so
    // Generate can walk them as they are.
    std::vector<std::shared_ptr<IMapDominoesExtender>> m_MapDominoesExtenders;
    std::vector<std::shared_ptr<IGeneratorPostprocessor>> m_Postprocessors;
    std::vector<std::shared_ptr<IGeneratorPreprocessor>> m_Preprocessors;
};

} // namespace Features::MahjongMapGenerator
