/*
 * Turns a layout into a filled board. A copy of the map passes through preprocessors, Fill and
 * postprocessors, which share one random source seeded from the config, so an added, dropped or
 * moved draw shifts every later one. Fill decides the order of the rules and leaves the choice of
 * places to MapFiller.
 */
#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorService.h"

#include "game/features/board/mahjongmapgenerator/MapFiller.h"

namespace Features::MahjongMapGenerator {

using namespace MahjongGame;

namespace {

template <class Hook>
void AddByPriority(std::vector<std::shared_ptr<Hook>>& hooks, std::shared_ptr<Hook> hook)
{
    hooks.push_back(std::move(hook));
    // Stable, so equal priorities keep the order of registration: 5, 10, 5 runs as 10, first 5,
    // second 5.
    std::ranges::stable_sort(hooks, std::greater(), &Hook::Priority);
}

} // namespace

MahjongDominoMap MahjongMapGeneratorService::Generate(const MahjongMapGeneratorConfig& config)
{
    auto map = config.Map.Clone();
    const auto random = std::make_shared<Random>(config.Seed);

    for (const auto& preprocessor : m_Preprocessors)
        preprocessor->Process(map, config, *random);
    Fill(map, config, *random);
    for (const auto& postprocessor : m_Postprocessors)
        postprocessor->Process(map, config, *random);

    OnMapGenerated.SafeInvoke(random, map);
    return map;
}

void MahjongMapGeneratorService::Fill(
    MahjongDominoMap& map, const MahjongMapGeneratorConfig& config, Random& random) const
{
    if (!config.Rules)
        throw ArgumentNullException("A map can't be generated without rules");

    MapFiller filler(map, m_MapDominoesExtenders, random);
    const auto fillRule = [&](const std::string& type, const MahjongMapGeneratorRule& rule) {
        // A type without a face count is skipped before any draw, so it doesn't disturb the tiles
        // of other types.
        if (const int* faceCount = config.UniqIdsMapGenerator.TryGet(type))
            filler.FillRule(type, rule, *faceCount, m_MahjongService.GetDominoTypeDestructionCount(type));
    };

    // Types barred from boxes are placed at once, while the board is emptiest; the others can also
    // use box places and wait.
    std::vector<std::pair<std::string, MahjongMapGeneratorRule>> boxCapable;
    for (const auto& [type, rule] : config.Rules->Rules) {
        if (rule.IsCanBeInBox)
            boxCapable.emplace_back(type, rule);
        else
            fillRule(type, rule);
    }

    if (config.GoldPlatesRule)
        filler.FillGold(*config.GoldPlatesRule);

    // Smallest count first, ties in document order: counts 4, 2, 2 are filled as 2, 2, 4.
    std::ranges::stable_sort(boxCapable, {}, [](const auto& entry) { return entry.second.CombinationCount; });
    for (const auto& [type, rule] : boxCapable)
        fillRule(type, rule);
}

void MahjongMapGeneratorService::AddMapDominoesExtender(std::shared_ptr<IMapDominoesExtender> extender)
{
    AddByPriority(m_MapDominoesExtenders, std::move(extender));
}

void MahjongMapGeneratorService::AddPostprocessor(std::shared_ptr<IGeneratorPostprocessor> postprocessor)
{
    AddByPriority(m_Postprocessors, std::move(postprocessor));
}

void MahjongMapGeneratorService::AddPreprocessor(std::shared_ptr<IGeneratorPreprocessor> preprocessor)
{
    AddByPriority(m_Preprocessors, std::move(preprocessor));
}

} // namespace Features::MahjongMapGenerator
