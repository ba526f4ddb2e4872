#pragma once

#include "game/editor/mapbot/IMapBotService.h"
#include "game/features/board/mahjongmapgenerator/IMahjongMapGeneratorService.h"

namespace Testing {

/// Hands the layout back as it is, so that a play sees the counts it was generated with.
class FakeGenerator : public Features::MahjongMapGenerator::IMahjongMapGeneratorService {
public:
    Features::MahjongGame::MahjongDominoMap Generate(
        const Features::MahjongMapGenerator::MahjongMapGeneratorConfig& config) override
    {
        ++Generated;
        if (Fails)
            throw InvalidOperationException("The layout has too few places");
        return config.Map;
    }
    void AddMapDominoesExtender(std::shared_ptr<Features::MahjongMapGenerator::IMapDominoesExtender>) override {}
    void AddPostprocessor(std::shared_ptr<Features::MahjongMapGenerator::IGeneratorPostprocessor>) override {}
    void AddPreprocessor(std::shared_ptr<Features::MahjongMapGenerator::IGeneratorPreprocessor>) override {}

    int Generated = 0;
    bool Fails = false;
};

/// With n normal faces, plays 0 to 9 - n - 1 of a map are won: ten plays win (10 - n) × 10 %, and a lost play
/// leaves 5 n of the 100 tiles.
class FakeBot : public Features::MapBot::IMapBotService {
public:
    Features::MapBot::MapBotResult PassMap(const Features::MahjongGame::MahjongDominoMap&,
        const Features::MapBot::MapBotConfig& config, const Features::MapBot::MapBotInfo& info) override
    {
        Seeds.push_back(config.Seed);
        Configs.push_back(config);
        if (FailAt == static_cast<int>(Seeds.size()))
            throw InvalidOperationException("The hand overflowed");
        const int faces = info.UniqIdsMapGenerator.at("Normal");
        Faces.push_back(faces);
        Features::MapBot::MapBotResult result;
        result.MapBotInfo = info;
        result.Status = config.Seed / 10 < 10 - faces ? Features::MapBot::MapBotResult::StatusType::Passed
                                                      : Features::MapBot::MapBotResult::StatusType::Failed;
        result.Events.push_back({.Name = "completed", .CurrentMapDominoesCount = 5 * faces});
        return result;
    }

    std::vector<int> Seeds;
    std::vector<int> Faces;
    std::vector<Features::MapBot::MapBotConfig> Configs;
    int FailAt = -1;
};

} // namespace Testing
