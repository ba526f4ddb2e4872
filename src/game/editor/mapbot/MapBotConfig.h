#pragma once

#include "engine/core/Core.h"

namespace Features::MapBot {

/// The first four choose among complete sets of free tiles, the last four among sets that must be dug out.
enum class MapBotCombinationSelectRuleType {
    MaxAvLayerSimple,
    MaxAvLayerHard,
    MinAvLayerSimple,
    MinAvLayerHard,
    MinPathSimple,
    MinPathHard,
    SimpleMinPath,
    HardMinPath,
};

/// Take a set from the board alone, or complete one begun in the hand.
enum class MapBotCombinationDestinationType { Field, Hand };
enum class MapBotBoosterType { Shuffle, Magnet };

/// The settings of one play. The order of a table's entries is the order of the bot's random draws.
struct MapBotConfig {
    using RuleWeights = OrderedMap<MapBotCombinationSelectRuleType, float>;
    using enum MapBotCombinationSelectRuleType;

    /// Record the board and the hand after every pick.
    bool Debug = false;
    int Seed = 0;
    bool GoldDominoesPriority = false;
    /// With nothing to collect, a lighter hand takes one more tile; a heavier one ends the play.
    int FillHandCountBeforeBuster = 6;
    bool TakeLowestIconsFirst = true;
    /// The bot sees this many rows above the lowest tile.
    int BotWindowHeight = 16;
    bool DisableBoosterUsage = false;
    RuleWeights MapBotCombinationSelectWeights{
        {MaxAvLayerSimple, 0.4f}, {MaxAvLayerHard, 0.3f}, {MinAvLayerHard, 0.2f}, {MinAvLayerSimple, 0.1f}};
    RuleWeights MapBotPartCombinationSelectWeights{
        {MinPathSimple, 0.5f}, {MinPathHard, 0.5f}, {SimpleMinPath, 0.f}, {HardMinPath, 0.f}};
    /// While this is empty, the bot takes no set once its hand holds a tile.
    OrderedMap<MapBotCombinationDestinationType, float> MapBotCombinationDestinationWeights;
    OrderedMap<MapBotBoosterType, float> MapBotBoosterTypeWeights;
    /// How much a rule prefers its first, second, … choice. Empty: all alike.
    std::vector<float> CombinationSelectWeights;

    /// Keeps the tables, the seed and the two switches before them; the other settings return to their defaults.
    MapBotConfig Clone() const;

    /// Stored rules are laid over the default ones, which keep their places.
    struct RuleOverlay {
        static Json Write(const RuleWeights& weights) { return ToJson(weights); }
        static void Read(const Json& json, RuleWeights& weights);
    };

    RECORD(Debug, Seed, GoldDominoesPriority, FillHandCountBeforeBuster, TakeLowestIconsFirst, BotWindowHeight,
        DisableBoosterUsage, With<RuleOverlay>("MapBotCombinationSelectWeights", MapBotCombinationSelectWeights),
        With<RuleOverlay>("MapBotPartCombinationSelectWeights", MapBotPartCombinationSelectWeights),
        MapBotCombinationDestinationWeights, MapBotBoosterTypeWeights, CombinationSelectWeights)
};

struct MapBotTilesPriorityAsset {
    static constexpr auto ConfigPath = "Configs/MapBot/MapBotTilesPriorityAsset";

    /// Free tiles of these types are taken before any other choice.
    std::vector<std::string> DominoTypesInOrderByPriority;

    RECORD(DominoTypesInOrderByPriority)
};

namespace MapBotConstants {
/// The settings with which the shipped levels were chosen.
inline constexpr auto StandardConfigPath = "Configs/MapBot/StandardMapBotConfig";

namespace Navigation {
inline constexpr auto Name = "MapBot";
inline constexpr auto SceneName = "Scenes/MapBot";
} // namespace Navigation
} // namespace MapBotConstants

} // namespace Features::MapBot
