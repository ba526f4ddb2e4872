/*
 * Offers curve checks and a level skip as debug options; the checks report through the log alone.
 * Both checks meet in CheckFully, which walks the levels and asks AreMapsBuiltIn about their
 * sub-levels. A typed curve is first paired with its maps version by FindMapsVersion, while the
 * offline check takes the current remote pair. Only built-in files are read, so one that is merely
 * stored counts as not there.
 */
#include "game/features/progress/levels/LevelsDebugOptions.h"

#include "game/features/board/mahjongmapgenerator/MahjongMapGeneratorConfig.h"
#include "game/features/progress/levels/LevelsConstants.h"

namespace Features::Levels {

using namespace LevelsConstants;

namespace {

// Stops at the first sub-level that lacks its layout, gold rule or rules; a level without
// sub-levels passes. The level comes by value because the loop keeps references into it across the
// awaits.
Task<bool> AreMapsBuiltIn(LevelsLevelSettings level, std::string maps)
{
    using namespace MahjongMapGenerator;
    for (const auto& subLevel : level.SubLevels) {
        const auto& name = subLevel.MapName;
        const auto& settings = subLevel.MapSettingsName;
        const auto layout = co_await LoadJsonFromResource<MahjongGame::MahjongDominoMap>(GetLevelMapFile(name, maps));
        const auto gold = co_await LoadJsonFromResource<MahjongMapGeneratorGoldPlatesRule>(
            GetMapGoldConfigFile(name, settings, maps));
        const auto rules =
            co_await LoadJsonFromResource<MahjongMapGeneratorRules>(GetMapConfigFile(name, settings, maps));
        if (!layout || !gold || !rules)
            co_return false;
    }
    co_return true;
}

const char* InCapitals(bool flag)
{
    return flag ? "TRUE" : "FALSE";
}

} // namespace

LevelsDebugOptions::LevelsDebugOptions(ILevelsRemoteConfigService& remoteConfig, MahjongGame::IMahjongService& board)
    : m_RemoteConfig(remoteConfig), m_Board(board)
{
}

void LevelsDebugOptions::Describe(DebugOptions& options)
{
    options.Category("Check Curve");
    options.Text(
               "Curve name", [this] { return m_CurveName; }, [this](const std::string& name) { m_CurveName = name; })
        .Sort(0);
    options.Action("Is Exists?", [this] { CheckIfCurveExist(m_CurveName); }).Sort(1);

    options.Category("Cheats");
    options.Action("Skip Level", [this] { SkipCurrentMap(); });

    options.Category("Utilities");
    options.Action("Check Offline Missions", [this] { CheckOfflineMissions(); });
}

// Level 1 stands for the curve at first; the full check follows only if it and a maps version are
// found. The name is a copy, so typing another one does not change a running check.
Task<> LevelsDebugOptions::CheckIfCurveExist(std::string curve)
{
    if (curve.empty())
        co_return;

    const bool hasLevels = (co_await LoadJsonFromResource<LevelsLevelConfig>(GetLevelConfigFile(1, curve))).has_value();
    const auto maps = FindMapsVersion(curve);
    EngineLog::Information(Format(
        "Curve [{0}] levels exists - {1}; maps found - {2}", curve, InCapitals(hasLevels), InCapitals(!maps.empty())));
    if (hasLevels && !maps.empty())
        co_await CheckFully(curve, maps, "[Check Curve]");
}

void LevelsDebugOptions::CheckOfflineMissions()
{
    CheckFully(m_RemoteConfig.GetLevelsVersion(), m_RemoteConfig.GetMapsConfigVersion(), "[Offline Missions]");
}

void LevelsDebugOptions::SkipCurrentMap()
{
    // The hand's dominoes are fired before the board is touched. The front domino is then asked
    // for anew on each pass, because the board may have been replaced.
    auto& hand = m_Board.MahjongHand();
    hand.ForceFireDomino(hand.DominoesHand());

    // A cleared board is replaced by the next at once, so this runs through the whole level.
    while (!m_Board.Dominoes().empty()) {
        m_Board.TryForceRemoveDominoFromBoard(m_Board.Dominoes().front());
        m_Board.BoardUpdated();
    }
}

// The current pair is tried first, then the built-in list, where the first entry with this curve
// counts. An empty result keeps CheckIfCurveExist from the full check.
std::string LevelsDebugOptions::FindMapsVersion(const std::string& curve) const
{
    const auto config = m_RemoteConfig.GetConfig();
    if (!config)
        return {};
    if (config->LevelsVersion() == curve)
        return config->MapsVersion();

    const auto builtIn = config->BuiltInData.value_or(BuiltInLevelVersionData()).MapsAndLevelsList;
    const auto found = std::ranges::find(builtIn, curve, &MapsAndLevelsData::LevelsVersion);
    return found == builtIn.end() ? std::string() : found->MapsVersion();
}

// A missing level is logged and the walk goes on, so one run can list several. A damaged file
// throws instead and ends the run before the closing line.
Task<> LevelsDebugOptions::CheckFully(std::string curve, std::string maps, std::string prefix)
{
    EngineLog::Information(Format("{0} Start full check of curve = {1}, with maps = {2}", prefix, curve, maps));
    for (int level = 1; level < m_RemoteConfig.RequireConfig().TotalLevelsCount; ++level) {
        const auto config = co_await LoadJsonFromResource<LevelsLevelConfig>(GetLevelConfigFile(level, curve));
        // A file that was read but holds no LevelConfig counts as missing too.
        if (!config || !config->LevelConfig)
            EngineLog::Error(
                Format("{0} Config of level {1} is not exists in {2} with map {3}", prefix, level, curve, maps));
        else if (!co_await AreMapsBuiltIn(*config->LevelConfig, maps))
            EngineLog::Error(Format("{0} Level {1} is not exists in {2} with maps {3}", prefix, level, curve, maps));
    }
    EngineLog::Information(Format("{0} Full check of {1} Completed", prefix, curve));
}

} // namespace Features::Levels
