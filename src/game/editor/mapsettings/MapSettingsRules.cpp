/*
 * Works out how many tiles a layout can take and how many more sets a rule row may ask for.
 * BoxCapacity and FreePlaces measure the layout, TypeUse::Of splits a row's tiles between boxes
 * and open places, and AvailableFor sets the sum of all rows against both measures. The rest
 * orders rules, merges gold rows and reads numbers. The functions keep no state.
 */
#include "game/editor/mapsettings/MapSettingsRules.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MapSettings {
namespace {

int CountBoxes(const MahjongGame::DominoList& boxes)
{
    int count = 0;
    for (const auto& tile : boxes) {
        if (!tile->BoxTileExtension)
            continue;
        // Counts what the box holds, not the box tile itself; the recursion adds the contents of
        // nested boxes.
        count += static_cast<int>(tile->BoxTileExtension->Dominoes().size());
        count += CountBoxes(tile->BoxTileExtension->Boxes());
    }
    return count;
}

} // namespace

int BoxCapacity(const MahjongDominoMap& map)
{
    return CountBoxes(map.Dominoes);
}

int FreePlaces(const MahjongDominoMap& map)
{
    // The generator fills only places of one cell's size; a wide one stays as it is.
    return static_cast<int>(std::ranges::count_if(map.Dominoes, [](const auto& tile) {
        return tile->Id == MahjongGame::MahjongDomino::PlaceholderId
            && tile->Size == MahjongGame::MahjongConstants::StandardTileSize;
    }));
}

TypeUse TypeUse::Of(int sets, int clearCount, bool inBox, int boxCapacity)
{
    const long total = static_cast<long>(sets) * clearCount;
    // Limited to half of int's range, so a product beyond it becomes the bound and not a wrapped
    // number.
    const int tiles = static_cast<int>(
        std::clamp<long>(total, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
    if (!inBox)
        return {0, tiles};
    // Boxes are filled first. With room for 6, 4 sets of 3 make 12 tiles: 6 in boxes and 6 in open
    // places.
    const int box = std::min(boxCapacity, tiles);
    return {box, tiles - box};
}

Available AvailableFor(
    int freePlaces, int boxCapacity, const std::vector<TypeUse>& uses, int goldTiles, int clearCount, bool inBox)
{
    long boxUse = 0;
    long generalUse = 0;
    for (const TypeUse& use : uses) {
        boxUse += use.BoxUse;
        generalUse += use.GeneralUse;
    }
    // Each row claimed boxes as if it were alone, so the sum can exceed the capacity, and the
    // excess moves to open places. Two rows of 6 with room for 6 and no gold make 12: 6 stay in
    // boxes and 6 take open places.
    const long d = boxUse + goldTiles;
    const long sharedBox = std::min<long>(d, boxCapacity);
    const long sharedGeneral = generalUse + std::max<long>(0, d - boxCapacity);
    long left = freePlaces - sharedGeneral;
    // Spare box room counts only for a row whose tiles may go there.
    if (inBox)
        left += boxCapacity - sharedBox;
    // A clear count of 0 gives no sets instead of dividing by zero. When the rows ask for too
    // much, left is negative: -2 with sets of 3 gives 0 sets, and TilesLeft still shows the -2.
    const long sets = clearCount == 0 ? 0 : left / clearCount;
    return {static_cast<int>(sets), static_cast<int>(left)};
}

OrderedMap<int, int> MergeGoldRows(const std::vector<std::pair<int, int>>& rows)
{
    OrderedMap<int, int> merged;
    for (const auto& [layer, count] : rows)
        merged[layer] += count;
    return merged;
}

OrderedMap<std::string, MahjongMapGeneratorRule> ByPriority(
    const OrderedMap<std::string, MahjongMapGeneratorRule>& rules)
{
    std::vector<std::pair<std::string, MahjongMapGeneratorRule>> entries(rules.begin(), rules.end());
    std::ranges::stable_sort(entries, std::greater{}, [](const auto& entry) { return entry.second.Priority; });
    OrderedMap<std::string, MahjongMapGeneratorRule> ordered;
    // The map iterates in insertion order, so inserting the sorted entries one by one is what
    // keeps the sorting.
    for (auto& [type, rule] : entries)
        ordered.insert_or_assign(type, rule);
    return ordered;
}

int ReadWholeNumber(std::string_view text, int fallback)
{
    if (text.empty())
        return fallback;
    const auto number = Strings::TryParseInt(text);
    if (!number)
        throw FormatException(Format("\"{0}\" is not a whole number", std::string(text)));
    return *number;
}

} // namespace Features::MapSettings
