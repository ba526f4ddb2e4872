/*
 * Writes a small curve of levels as the serialized files the game would download, keyed by remote
 * path. TestCurve makes the files, PublishTestCurve puts them into the content server's folder,
 * and TestCurveConfig makes the matching remote value. The last two need the same version and
 * level count, or the game would look for levels that are not there.
 */
#include "support/TestCurve.h"

#include "engine/device/Files.h"
#include "game/features/progress/levels/LevelsConstants.h"
#include "game/features/progress/levels/LevelsLevelConfig.h"
#include "game/features/progress/levels/LevelsVersionRemoteConfig.h"
#include "hosted/contentserver/ContentServer.h"
#include "support/TestBoards.h"

namespace Testing {

using namespace Features::Levels;

std::map<std::string, std::string> TestCurve(const std::string& version, int levels)
{
    using namespace LevelsConstants;

    const MahjongDominoMap layout = FlatMap("AAAAAAAAA");
    // The nine letters only set nine places, seven in the first row and two in the second. The
    // tiles are held by pointer, so their ids can change although the map is const.
    for (const DominoPtr& place : layout.Dominoes)
        place->Id = -1;

    std::map<std::string, std::string> files;
    for (int level = 1; level <= levels; ++level) {
        const std::string map = Format("test{0}", level);
        const LevelsMapConfig board{map, "default", {"Easy", "Easy"}, 1};
        // Both boards name the same map, so one entry in AttemptsSettings serves the two.
        LevelsLevelSettings settings{.SubLevels = {board, board}};
        // The variants differ only in their first number, 100 and 101.
        for (const int variant : {0, 1})
            settings.AttemptsSettings[map]["Easy"][variant] = {100 + variant, {{"Normal", 3}}};

        files[GetLevelConfigRemotePath(level, version)] = Serialize(LevelsLevelConfig{level, 1, settings});
        files[GetLevelMapRemotePath(map, version)] = Serialize(layout);
        files[GetMapConfigRemotePath(map, "default", version)] = R"({"Rules": {"Normal": {"CombinationCount": 3}}})";
        files[GetMapGoldConfigRemotePath(map, "default", version)] = "{}";
    }
    return files;
}

std::string TestCurveConfig(const std::string& version, int levels)
{
    LevelsVersionRemoteConfig config;
    // Levels and map configs share one version, as TestCurve builds all its paths from a single
    // one.
    config.LevelsVersionPlatforms = config.MapsConfigVersionPlatforms = {{"Android", version}};
    config.TotalLevelsCount = levels;
    config.DifficultLevelName = {{{"Normal", 1}, {"Hard", 2}}};
    return Serialize(config);
}

void PublishTestCurve(const std::string& version, int levels)
{
    for (const auto& [path, text] : TestCurve(version, levels))
        Files::Write(Hosted::ContentServer::Folder() / "Production" / path, text);
}

} // namespace Testing
