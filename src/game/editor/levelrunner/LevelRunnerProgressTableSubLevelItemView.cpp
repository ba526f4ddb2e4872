/*
 * Searches for tile id counts and map seeds whose bot results fall into the win rate and
 * completion windows of the sub-level's difficulty tables. `Init` filters the inputs, seeds two
 * random streams and builds the tables; `Run` checks the data and starts `Search` once. The search
 * picks id counts by walking binary trees, plays each generated map through `RunMapTest`, and
 * files the outcome under an open band of any table. Once all bands are found, a second pass
 * spaces out the ids of bands with the same window. These steps share the tables, the attempt
 * counter and the error record.
 */
#include "game/editor/levelrunner/LevelRunnerProgressTableSubLevelItemView.h"

#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/utils/CollectionsUtils.h"

namespace Features::LevelRunner {
namespace {

using namespace MahjongGame;
using MapBot::MapBotResult;
using MapDifficultySettings::MapDifficultySettingData;
using Node = BinaryTree::Node<int>;
namespace CollectionsUtils = Game::Utils::CollectionsUtils;

constexpr std::string_view NormalType = "Normal";

/// A digest that stays the same on every machine and build.
int StableSeed(std::string_view text)
{
    // Unsigned arithmetic wraps around by definition, so the long products below never run into
    // undefined overflow.
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast gives bytes above 127 the same value whether plain char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    // Clearing the top bit keeps the seed between 0 and 2147483647.
    return static_cast<int>(hash & 0x7fffffffu);
}

// Throws for a missing "Normal" entry instead of returning 0, since both the turn of the special
// ids and the indentation rest on this count.
int NormalCount(const LevelRunnerProgressTableSubLevelItemView::Ids& ids)
{
    if (const int* count = ids.TryGet(std::string(NormalType)))
        return *count;
    throw KeyNotFoundException("The sub-level has no range of \"Normal\" ids");
}

/// One of the ten seeds from 10 × counter on. The counter wraps, and so does the seed.
int DrawSeed(Random& random, int counter, int width)
{
    // With a width of 10, counter 3 gives a seed from 30 to 39, so neighbouring counters don't
    // share seeds.
    return static_cast<int>(static_cast<std::uint32_t>(counter) * static_cast<std::uint32_t>(width)
        + static_cast<std::uint32_t>(random.Next(width)));
}

// Callers add in 64 bits and cut the sum to 32 here, so 2147483647 + 1 becomes -2147483648 instead
// of undefined overflow.
int Wrapped(std::int64_t value)
{
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

std::string Compact(const Json& json)
{
    return json.Dump();
}

// Rebuilds the map from a shuffled list, which works because the map lists its entries in the
// order of insertion.
template <class Key, class Value>
void ShuffleEntries(OrderedMap<Key, Value>& map, Random& random)
{
    std::vector<std::pair<Key, Value>> entries(map.begin(), map.end());
    CollectionsUtils::Shuffle(entries, random);
    map.clear();
    for (auto& [key, value] : entries)
        map.insert_or_assign(key, std::move(value));
}

} // namespace

LevelRunnerProgressTableSubLevelItemView::LevelRunnerProgressTableSubLevelItemView(
    MahjongMapGenerator::IMahjongMapGeneratorService& mahjongMapGeneratorService, MapBot::IMapBotService& mapBotService,
    IMahjongService& mahjongService)
    : m_Logger(LoggerCreator::ForChannel("LevelRunner")),
      m_MahjongMapGeneratorService(mahjongMapGeneratorService),
      m_MapBotService(mapBotService),
      m_MahjongService(mahjongService)
{
}

// Both random streams of a row are seeded from this key, so the same run name, level and position
// draw the same numbers again. Run "A", level 3, position 0 gives the three lines A, 3 and 0.
std::string LevelRunnerProgressTableSubLevelItemView::SeedsKey(std::string_view runName, int level, int position)
{
    return Format("{0}\n{1}\n{2}", runName, level, position);
}

// Takes a position in the table's band list, unlike `HasNumber`, which takes the number stored in
// the band. An entry whose record was emptied by the indentation pass still counts.
bool LevelRunnerProgressTableSubLevelItemView::Table::Has(int band) const
{
    return std::ranges::any_of(Results, [band](const auto& entry) { return entry.first == band; });
}

// Follows `Settings` only for stored results, and a table without settings has none.
bool LevelRunnerProgressTableSubLevelItemView::Table::HasNumber(int number) const
{
    return std::ranges::any_of(
        Results, [&](const auto& entry) { return Settings->ItemsData[entry.first].Number == number; });
}

// The order of the steps matters: the tables keep pointers into `m_RunData`, so the data has to be
// in its final place before they are built, and replacing it later means building them again.
void LevelRunnerProgressTableSubLevelItemView::Init(
    LevelBotSubLevelConfig config, LevelBotRunData runData, std::string_view seedsKey)
{
    Config = std::move(config);
    Ranges ranges;
    for (const auto& [type, range] : Config.UniqIds) {
        // Drops types without a positive bound: {0, 0} goes, while {0, 5} stays.
        if (range.Max > 0 || range.Min > 0)
            ranges.insert_or_assign(type, range);
    }
    Config.UniqIds = std::move(ranges);

    if (runData.MahjongMapGeneratorRules) {
        auto& rules = runData.MahjongMapGeneratorRules->Rules;
        decltype(runData.MahjongMapGeneratorRules->Rules) used;
        for (const auto& [type, rule] : rules) {
            // Rules that ask for no combinations are left out before the generator sees them.
            if (rule.CombinationCount > 0)
                used.insert_or_assign(type, rule);
        }
        rules = std::move(used);
    }
    m_RunData = std::move(runData);

    // There are two streams so that a change in the number of shuffles doesn't shift the map and
    // bot seeds.
    m_Seeds = Random(StableSeed(Format("{0}\nseeds", seedsKey)));
    m_Shuffles = Random(StableSeed(Format("{0}\nshuffles", seedsKey)));

    m_Tables.clear();
    m_TotalSeedsToFind = 0;
    m_TotalIndentationSeedToFind = 0;
    std::vector<std::pair<std::pair<int, int>, int>> windows;
    if (m_RunData.DifficultySettings) {
        for (const auto& [name, settings] : *m_RunData.DifficultySettings) {
            // A table without settings is still listed, which lets `CheckRunData` name it.
            m_Tables.push_back({name, settings ? &*settings : nullptr, {}});
            if (!settings)
                continue;
            std::vector<std::pair<int, int>> seenHere;
            for (const auto& band : settings->ItemsData) {
                const std::pair window{band.WinRateFrom, band.WinRateTo};
                if (std::ranges::find(seenHere, window) != seenHere.end()
                    || std::ranges::any_of(windows, [&](const auto& known) { return known.first == window; }))
                    continue;
                seenHere.push_back(window);
                windows.emplace_back(window,
                    static_cast<int>(std::ranges::count_if(settings->ItemsData,
                        [&](const Band& other) { return std::pair{other.WinRateFrom, other.WinRateTo} == window; })));
            }
            m_TotalSeedsToFind += static_cast<int>(settings->ItemsData.size());
        }
    }
    for (const auto& [window, count] : windows) {
        // The first band of a window is the reference and needs no indentation, so three bands at
        // 40 to 60 add 2.
        if (count > 1)
            m_TotalIndentationSeedToFind += count - 1;
    }
    UpdateStatus(TestRunStatus::Pending);
    UpdateUIData();
}

// Missing data ends the row with an error record and a normal return, whereas a failing bot play
// leaves as an exception.
Task<> LevelRunnerProgressTableSubLevelItemView::Run()
{
    if (m_Started)
        throw InvalidOperationException("A sub-level row searches once");
    m_Started = true;
    UpdateStatus(TestRunStatus::Running);
    if (!CheckRunData())
        co_return;
    co_await Search();
}

// `Search` and the config builders dereference the map, the rules, the bot settings and the table
// settings without asking again, so each of them must be checked here. Only the first gap is
// reported.
bool LevelRunnerProgressTableSubLevelItemView::CheckRunData()
{
    std::string missing;
    if (!m_RunData.Map)
        missing = Format("the map \"{0}\"", Config.MapName);
    else if (!m_RunData.MahjongMapGeneratorRules)
        missing = Format("the generator rules \"{0}\" of the map \"{1}\"", Config.MapSettingsName, Config.MapName);
    else if (!m_RunData.MapBotSettings)
        missing = Format("the bot settings \"{0}\"", Config.BotConfigName);
    else if (!m_RunData.DifficultySettings)
        missing = "the difficulty tables";
    else {
        for (const auto& table : m_Tables) {
            if (!table.Settings) {
                missing = Format("the difficulty table \"{0}\"", table.Name);
                break;
            }
        }
    }
    if (missing.empty())
        return true;
    Fail(TestRunStatus::Error, Format("The run data misses {0}", missing),
        Format("Map Name: {0} \nMissing: {1}", Config.MapName, missing));
    return false;
}

// Leaves the level unset; the run that owns the row fills it in.
void LevelRunnerProgressTableSubLevelItemView::Fail(
    TestRunStatus status, std::string message, std::string additionalData)
{
    UpdateStatus(status);
    m_BotResultErrorLevelConfig =
        BotResultErrorLevelConfig{.ErrorMessage = std::move(message), .AdditionalData = std::move(additionalData)};
}

// Tells when a set of ids has had its share of map seeds, with 0 as the signal. For 5 seeds per
// set, a counter of 10 gives 0 and 12 gives 2. A setting of 0 hands back the counter, which avoids
// a division by zero, and -1 gives 0 each time, so the ids are due for a change after every map.
int LevelRunnerProgressTableSubLevelItemView::Remainder(int counter, const MapDifficultySettingData& table) const
{
    const int m = table.MapSeedsPerUniqIds;
    if (m == 0)
        return counter;
    if (m == -1)
        return 0;
    return counter % m;
}

// Works through the tables and their bands in order, with one set of ids that carries over from
// band to band. A band that runs out of maps stays open without a record and the search moves on;
// running out of plays ends the whole search with a record.
Task<> LevelRunnerProgressTableSubLevelItemView::Search()
{
    Ranges normalRange;
    Ranges specialRange;
    // Normal ids are kept apart because the other types move only when the normal count doesn't.
    for (const auto& [type, range] : Config.UniqIds)
        (type == NormalType ? normalRange : specialRange).insert_or_assign(type, range);

    m_TotalAttempts = 0;
    Ids normalIds;
    Ids uniqIds;
    int mapIdsTotal = 0;

    Trees normalTrees;
    Trees uniqTrees;
    // A range whose start lies above its end becomes an error record instead of an exception, so
    // the run can still deliver it.
    try {
        normalTrees = GetUniqIds(normalRange);
        uniqTrees = GetUniqIds(specialRange);
    } catch (const ArgumentException& error) {
        Fail(TestRunStatus::Error, std::string(error.what()),
            Format("Map Name: {0} \n{1}", Config.MapName, std::string(error.what())));
        co_return;
    }
    ShuffleEntries(uniqTrees, m_Shuffles);

    // Moves the normal count and, only if it stayed where it was, one special type. With a normal
    // range of 10 to 20 and a count of 20, a step up is clamped to 20 and a special count moves
    // instead. The comparison needs the old ids, so they are replaced last.
    const auto step = [&](bool up) {
        Ids next = GetNextIds(normalTrees, normalIds, normalRange, up, m_Shuffles);
        if (NormalCount(next) == NormalCount(normalIds))
            uniqIds = GetNextIds(uniqTrees, uniqIds, specialRange, up, m_Shuffles);
        normalIds = std::move(next);
    };

    for (auto& table : m_Tables) {
        const MapDifficultySettingData& settings = *table.Settings;
        // Each table gets a fresh budget of plays.
        m_TotalAttempts = 0;
        m_CurrentDifficultyName = table.Name;
        SetText(&Texts::CurrentDifficulty, table.Name);

        for (int i = 0; i < std::ssize(settings.ItemsData); ++i) {
            const Band& band = settings.ItemsData[i];
            SetText(&Texts::CurrentDifficultyIndexToFound, ToText(band.Number));
            // An earlier map may already have filled this band while another one was being
            // searched.
            if (table.HasNumber(band.Number))
                continue;

            // Ids carry over from the previous band and move only when their share of seeds is
            // used up. The first time round, both sets are empty and get the roots of their trees,
            // about the middle of each range. Without special types `uniqIds` stays empty, so
            // later bands take the second branch too and move the normal count up.
            if (!normalIds.empty() && !uniqIds.empty()) {
                if (Remainder(mapIdsTotal, settings) == 0)
                    step(true);
            } else {
                normalIds = GetNextIds(normalTrees, normalIds, normalRange, true, m_Shuffles);
                uniqIds = GetNextIds(uniqTrees, uniqIds, specialRange, true, m_Shuffles);
            }
            SetText(&Texts::NUniqIDsCount, ToText(NormalCount(normalIds)));

            // The counter isn't reset between bands or tables. From 0 it becomes 1; with 5 seeds
            // per set, 7 becomes 7 + 2 + 1 = 10.
            mapIdsTotal = Wrapped(std::int64_t{mapIdsTotal} + Remainder(mapIdsTotal, settings) + 1);
            std::vector<float> winRates;
            int mapIds = mapIdsTotal;

            // `MaxAttempts` limits two things: the map counter here and the bot plays of the table
            // in the check below.
            while (mapIds < settings.MaxAttempts) {
                const int mapSeed = DrawSeed(m_Seeds, mapIds, LevelRunnerConstants::MapSeedsRandomRange);
                Ids ids = normalIds;
                for (const auto& [type, count] : uniqIds)
                    ids.insert_or_assign(type, count);

                // Checked before a map is played, so the last map may run over the limit. With a
                // limit of 100 and 20 plays per map, totals of 0 to 100 pass, and the search fails
                // at 120 after six maps.
                if (m_TotalAttempts > settings.MaxAttempts) {
                    const auto* attempts = m_AttemptsPerDifficulty.TryGet(table.Name);
                    Fail(TestRunStatus::CompletedFail,
                        "The bot was unable to find the expected results in the specified number of attempts",
                        "Map Name: " + Config.MapName + " \nDifficulty Settings Name: " + table.Name + " \n "
                            + Format("Failed Difficulty Index: {0} \n ", band.Number) + "Completed Difficulty Indexes: "
                            + (attempts ? Compact(ToJson(*attempts)) : "") + " \nUniq IDs: " + Compact(ToJson(ids)));
                    co_return;
                }

                auto results = co_await RunMapTest(band.BotAttempts, ids, mapSeed);
                // A cancelled search stops here without a record or a final status.
                if (IsCanceled)
                    co_return;
                UpdateUIData();
                m_TotalAttempts += static_cast<int>(results.size());

                const float winRate = GetWinRate(results);
                const float completion = GetCompletionPercent(results);
                m_Logger.Information("{0}, seed {1}, {2}: win rate {3:F2}, completion {4:F2}", Config.MapName, mapSeed,
                    Compact(ToJson(ids)), winRate, completion);
                SetText(&Texts::LastWinRate, ToText(winRate, "F2"));
                SetText(&Texts::LastCompletion, ToText(completion, "F2"));
                winRates.push_back(winRate);
                // The mean covers the maps this band has played since the ids last changed, as the
                // list is emptied with each change.
                const float mean =
                    std::accumulate(winRates.begin(), winRates.end(), 0.f) / static_cast<float>(winRates.size());
                SetText(&Texts::AverageWinRate, ToText(mean, "F2"));

                // True only when the band being searched was filled. A result filed under another
                // band gives false, and the search for this one goes on.
                if (TryAddResultsToAnyDifficulty(winRate, completion, i, results, mapSeed, ids)) {
                    NoteAttempts(table.Name, band.Number);
                    UpdateSeedsIdsFounded();
                    UpdateUIData();
                    break;
                }

                // New ids are due after every miss for a setting of 0 or -1, and for 5 whenever
                // the counter reaches a multiple of 5.
                if (settings.MapSeedsPerUniqIds == 0 || (mapIdsTotal >= 1 && Remainder(mapIdsTotal, settings) == 0)) {
                    // A mean above the window asks for more ids and anything else for fewer, even
                    // a mean inside the window whose completion didn't fit.
                    step(mean > static_cast<float>(band.WinRateTo));
                    SetText(&Texts::NUniqIDsCount, ToText(NormalCount(normalIds)));
                    winRates.clear();
                    results = {};
                }
                mapIds = Wrapped(std::int64_t{mapIds} + 1);
                mapIdsTotal = Wrapped(std::int64_t{mapIdsTotal} + 1);
            }
            if (table.IsFull())
                break;
        }
    }

    // Bands left open fail the sub-level without a record; the owning run then names the first of
    // them through `FirstOpenBand`.
    if (TotalFound() != m_TotalSeedsToFind) {
        UpdateStatus(TestRunStatus::CompletedFail);
        co_return;
    }
    // Bands are found in any order, and the indentation pass takes the first entry of each window
    // as its reference, so the entries have to follow the band numbers first.
    for (auto& table : m_Tables) {
        std::ranges::stable_sort(table.Results, std::less(),
            [&](const auto& entry) { return table.Settings->ItemsData[entry.first].Number; });
    }
    co_await UpdateResultsByIndentationsSettings();
    if (IsCanceled)
        co_return;
    UpdateStatus(TestRunStatus::CompletedSuccess);
}

// Files a result under one band at most: the searched band first, then later bands of the same
// table, then the other tables from their first band. If 40 to 60 is searched and a map gives 70,
// an open band of 60 to 80 can take it when the completion fits too, and `Search` skips that band
// later.
bool LevelRunnerProgressTableSubLevelItemView::TryAddResultsToAnyDifficulty(float winRate, float completion,
    int currentDifficultyIndex, const std::vector<MapBotResult>& results, int mapSeed, const Ids& ids)
{
    // Not null during a search, because `Search` sets the name from the table it is working on.
    Table* current = FindTable(m_CurrentDifficultyName);
    const Band& band = current->Settings->ItemsData[currentDifficultyIndex];
    if (IsSuitableForDifficultySettingsItem(band, winRate, completion) && !current->Has(currentDifficultyIndex)) {
        current->Results.emplace_back(currentDifficultyIndex, Record{results, ids, mapSeed});
        return true;
    }
    // Earlier bands of this table aren't tried again, even if they are still open.
    if (currentDifficultyIndex + 1 < std::ssize(current->Settings->ItemsData)
        && TryAddResultsToDifficulty(*current, winRate, completion, currentDifficultyIndex + 1, results, mapSeed, ids))
        return false;
    for (auto& table : m_Tables) {
        if (&table == current || table.IsFull())
            continue;
        if (TryAddResultsToDifficulty(table, winRate, completion, 0, results, mapSeed, ids))
            break;
    }
    return false;
}

// The first open band that fits takes the result, so the band order decides where windows overlap.
bool LevelRunnerProgressTableSubLevelItemView::TryAddResultsToDifficulty(Table& table, float winRate, float completion,
    int from, const std::vector<MapBotResult>& results, int mapSeed, const Ids& ids)
{
    const auto& bands = table.Settings->ItemsData;
    for (int position = from; position < std::ssize(bands); ++position) {
        if (table.Has(position) || !IsSuitableForDifficultySettingsItem(bands[position], winRate, completion))
            continue;
        table.Results.emplace_back(position, Record{results, ids, mapSeed});
        NoteAttempts(table.Name, bands[position].Number);
        UpdateSeedsIdsFounded();
        UpdateUIData();
        return true;
    }
    return false;
}

// Records how many plays the table under search had used, even when the band belongs to another
// table. A count already noted for the number is kept.
void LevelRunnerProgressTableSubLevelItemView::NoteAttempts(const std::string& table, int number)
{
    m_AttemptsPerDifficulty[table].try_emplace(number, m_TotalAttempts);
}

// Makes bands with the same win rate window differ in their normal ids. In each group the largest
// count goes to the first band, and every later one must lie at least its own `IdIndentation`
// below it. Bands that come too close are searched again.
Task<> LevelRunnerProgressTableSubLevelItemView::UpdateResultsByIndentationsSettings()
{
    for (int tableIndex = 0; tableIndex < std::ssize(m_Tables); ++tableIndex) {
        auto& table = m_Tables[tableIndex];
        const auto& bands = table.Settings->ItemsData;
        const auto windowOf = [&](int position) {
            const Band& band = bands[table.Results[position].first];
            return std::pair{static_cast<float>(band.WinRateFrom), static_cast<float>(band.WinRateTo)};
        };
        std::vector<std::vector<int>> groups;
        std::vector<std::pair<float, float>> seen;
        for (int position = 0; position < std::ssize(table.Results); ++position) {
            const auto window = windowOf(position);
            if (std::ranges::find(seen, window) != seen.end())
                continue;
            seen.push_back(window);
            auto& group = groups.emplace_back();
            // Each position falls into exactly one group, so a record emptied further down is not
            // read again by another group.
            for (int other = 0; other < std::ssize(table.Results); ++other) {
                if (windowOf(other) == window)
                    group.push_back(other);
            }
        }

        for (auto group : groups) {
            std::vector<Ids> counts;
            for (const int position : group)
                counts.push_back(table.Results[position].second->TilesIds);
            if (counts.size() < 2)
                continue;
            std::ranges::stable_sort(counts, std::greater(), [](const Ids& ids) { return NormalCount(ids); });
            for (std::size_t j = 0; j < group.size(); ++j)
                table.Results[group[j]].second->TilesIds = counts[j];

            const int highest = NormalCount(table.Results[group[0]].second->TilesIds);
            group.erase(group.begin());
            for (const int position : group) {
                const int bandIndex = table.Results[position].first;
                const Band& band = bands[bandIndex];
                const Ids ids = table.Results[position].second->TilesIds;
                // The distance is measured from the group's highest count, not from the
                // neighbouring band. With a highest of 20 and an indentation of 3, a count of 17
                // passes and 18 is searched again. An indentation below 1 demands nothing.
                if (band.IdIndentation < 1 || NormalCount(ids) <= highest - band.IdIndentation) {
                    ++m_CurrentIndentationSeedCount;
                    UpdateUIData();
                    continue;
                }
                auto record = co_await StartIndentationRuns(tableIndex, bandIndex, ids, highest);
                const bool found = record.has_value();
                table.Results[position].second = std::move(record);
                // The rest of this group is given up, while other groups go on. The emptied record
                // stays in place, and `IsSuccessfulRun` turns it into a failure.
                if (!found)
                    break;
                ++m_CurrentIndentationSeedCount;
                UpdateUIData();
            }
        }
    }
}

// Looks for a new result for one band, starting at the largest allowed normal count and going down
// while the other types keep theirs. For a highest of 20 and an indentation of 3 it starts at 17.
// Returns empty when cancelled or when a limit is reached.
Task<std::optional<LevelRunnerProgressTableSubLevelItemView::Record>> LevelRunnerProgressTableSubLevelItemView::
    StartIndentationRuns(int tableIndex, int bandIndex, Ids startIds, int maxNormalTilesCount)
{
    const Table& table = m_Tables[tableIndex];
    const MapDifficultySettingData& settings = *table.Settings;
    const Band band = settings.ItemsData[bandIndex];
    Ids ids = std::move(startIds);
    ids.insert_or_assign(std::string(NormalType), maxNormalTilesCount - band.IdIndentation);

    for (int mapIds = 0; mapIds < settings.MaxAttempts; ++mapIds) {
        // A highest of 7 with an indentation of 3 starts at 4, below the minimum of 5, and gives
        // up before any play.
        const bool tooFew = NormalCount(ids) < LevelRunnerConstants::MinNormalTilesIdsForIndentation;
        if (m_TotalAttempts > settings.MaxAttempts || tooFew) {
            // Sets only the record and leaves the status alone, which is why `IsSuccessfulRun`
            // looks at both.
            m_BotResultErrorLevelConfig = BotResultErrorLevelConfig{.ErrorMessage = tooFew
                    ? "The bot was unable to find the expected results following indentation "
                      "settings having reached the minimum number of unique IDs restrictions"
                    : "The bot was unable to find the expected results following indentation "
                      "settings in the specified number of attempts",
                .AdditionalData = "Map Name: " + Config.MapName + "Difficulty Settings Name: " + table.Name + " \n "
                    + Format("Failed Difficulty Indentation: {0}", band.IdIndentation)};
            co_return std::nullopt;
        }
        const int mapSeed = DrawSeed(m_Seeds, mapIds, LevelRunnerConstants::MapSeedsRandomRange);
        auto results = co_await RunMapTest(band.BotAttempts, ids, mapSeed);
        if (IsCanceled)
            co_return std::nullopt;
        // These plays count against the same counter as the main search, which isn't reset for
        // this pass.
        m_TotalAttempts += band.BotAttempts;
        if (IsSuitableForDifficultySettingsItem(band, GetWinRate(results), GetCompletionPercent(results)))
            co_return Record{std::move(results), ids, mapSeed};
        // Index 0 counts as a full share. Starting from 17 with 5 seeds per set, map 0 runs at 17,
        // maps 1 to 5 at 16 and map 6 at 15.
        if (Remainder(mapIds, settings) == 0)
            ids.insert_or_assign(std::string(NormalType), NormalCount(ids) - 1);
    }
    co_return std::nullopt;
}

// Plays one map `botAttemptsCount` times. The plays run without a pause and the wait for the next
// frame comes after them, so a cancellation takes effect only between maps.
Task<std::vector<MapBotResult>> LevelRunnerProgressTableSubLevelItemView::RunMapTest(
    int botAttemptsCount, Ids ids, int mapSeed)
{
    const auto config = GetMapGeneratorConfig(mapSeed, ids);
    const auto map = m_MahjongMapGeneratorService.Generate(config);
    const auto info = GetMapBotInfo(map, config);

    std::vector<MapBotResult> results;
    for (int k = 0; k < botAttemptsCount; ++k) {
        // Play 0 draws from 0 to 9 and play 1 from 10 to 19, so the plays of one map don't share a
        // seed.
        const int botSeed = DrawSeed(m_Seeds, k, LevelRunnerConstants::BotSeedsRandomRange);
        try {
            // Swap tiles go on drawing from the generator's chance, so every play gets the board afresh.
            results.push_back(Test(k == 0 ? map : m_MahjongMapGeneratorService.Generate(config), info, botSeed));
        } catch (const std::exception& error) {
            // The record is written before the exception travels on, so it still tells which map
            // seed and bot seed failed.
            Fail(TestRunStatus::Error, Format("Unexpected bot error: {0}", error.what()),
                "Map Name: " + Config.MapName + " \nDifficulty Settings Name: " + m_CurrentDifficultyName
                    + " \n Completed Difficulty Indexes: " + Compact(ToJson(m_AttemptsPerDifficulty)) + " \nUniq IDs: "
                    + Compact(ToJson(ids)) + Format("Map Seed: {0}", mapSeed) + Format("Bot Seed: {0}", botSeed));
            throw;
        }
    }
    co_await Wait::NextFrame();
    co_return results;
}

MapBotResult LevelRunnerProgressTableSubLevelItemView::Test(
    const MahjongDominoMap& map, const MapBot::MapBotInfo& info, int botSeed)
{
    return m_MapBotService.PassMap(map, GetMapBotConfig(botSeed), info);
}

// Dereferences the map, so `CheckRunData` must have passed. Missing gold plate rules leave the
// layer counts as the generator's rule type sets them.
MahjongMapGenerator::MahjongMapGeneratorConfig LevelRunnerProgressTableSubLevelItemView::GetMapGeneratorConfig(
    int mapSeed, const Ids& ids) const
{
    MahjongMapGenerator::MahjongMapGeneratorGoldPlatesRule gold;
    if (m_RunData.MapGeneratorGoldPlatesRules)
        gold.LayerCount = *m_RunData.MapGeneratorGoldPlatesRules;
    return {.Map = *m_RunData.Map,
        .GoldPlatesRule = std::move(gold),
        .Rules = m_RunData.MahjongMapGeneratorRules,
        .UniqIdsMapGenerator = ids,
        .Seed = mapSeed};
}

// Only the weights come from the stored settings. The seed and the two flags are set for the
// search, and any other field keeps its default.
MapBot::MapBotConfig LevelRunnerProgressTableSubLevelItemView::GetMapBotConfig(int botSeed) const
{
    const MapBot::MapBotConfig& stored = *m_RunData.MapBotSettings;
    MapBot::MapBotConfig config;
    config.Seed = botSeed;
    config.GoldDominoesPriority = true;
    config.DisableBoosterUsage = true;
    config.MapBotCombinationDestinationWeights = stored.MapBotCombinationDestinationWeights;
    config.MapBotCombinationSelectWeights = stored.MapBotCombinationSelectWeights;
    config.MapBotPartCombinationSelectWeights = stored.MapBotPartCombinationSelectWeights;
    config.CombinationSelectWeights = stored.CombinationSelectWeights;
    config.MapBotBoosterTypeWeights = stored.MapBotBoosterTypeWeights;
    return config;
}

// Describes the board as generated, before the bot takes a tile. Gold tiles are counted apart and
// also in their layer and type.
MapBot::MapBotInfo LevelRunnerProgressTableSubLevelItemView::GetMapBotInfo(
    const MahjongDominoMap& map, const MahjongMapGenerator::MahjongMapGeneratorConfig& config) const
{
    MapBot::MapBotInfo info{.MapName = Config.MapName,
        .MapSettingsName = Config.MapSettingsName,
        .MapBotConfigName = Config.BotConfigName,
        .MapSeed = config.Seed,
        .TotalMapDominoesCount = static_cast<int>(map.Dominoes.size()),
        .UniqIdsMapGenerator = config.UniqIdsMapGenerator};
    for (const auto& tile : map.Dominoes) {
        if (tile->Id == MahjongConstants::GoldTileIndex)
            ++info.TotalGoldDominoesCount;
        ++info.DominoesCountByLayer[tile->LayerId];
        info.MaxLayerId = std::max(info.MaxLayerId, tile->LayerId);
    }
    for (const auto& type : m_MahjongService.GetAllDominoTypes()) {
        const auto count = std::ranges::count(map.Dominoes, type, [](const DominoPtr& tile) { return tile->Type; });
        // Types that don't occur are left out instead of being listed with 0.
        if (count > 0)
            info.DominoesCountByType.insert_or_assign(type, static_cast<int>(count));
    }
    return info;
}

// The result is in percent: 3 passes in 8 plays give 37.5. No plays give 0, which avoids dividing
// by zero.
float LevelRunnerProgressTableSubLevelItemView::GetWinRate(const std::vector<MapBotResult>& results)
{
    if (results.empty())
        return 0;
    const auto passed = std::ranges::count(results, MapBotResult::StatusType::Passed, &MapBotResult::Status);
    return static_cast<float>(passed) / static_cast<float>(results.size()) * 100.f;
}

// The median share of tiles cleared, in percent, over the plays that weren't passed. With 100
// tiles, plays that end with 75, 50 and 20 left count as 25, 50 and 80, so the result is 50.
// Passed plays don't raise it, and if every play passed it is 100.
float LevelRunnerProgressTableSubLevelItemView::GetCompletionPercent(const std::vector<MapBotResult>& results)
{
    if (results.empty())
        return 0;
    const float tiles = static_cast<float>(results.front().MapBotInfo.TotalMapDominoesCount);
    std::vector<float> values;
    for (const auto& result : results) {
        if (result.Status == MapBotResult::StatusType::Passed)
            continue;
        // A play without this event counts as having cleared nothing.
        const auto completed = std::ranges::find(result.Events, "completed", &MapBotResult::MapBotEvent::Name);
        const float left =
            completed == result.Events.end() ? tiles : static_cast<float>(completed->CurrentMapDominoesCount);
        values.push_back(1.f - left / tiles);
    }
    if (values.empty())
        return 100;
    return CollectionsUtils::Median(std::move(values)) * 100.f;
}

// Both ends are inclusive, so a win rate of exactly 60 fits 40 to 60 as well as 60 to 80.
bool LevelRunnerProgressTableSubLevelItemView::IsSuitableForDifficultySettingsItem(
    const Band& band, float winRate, float completion)
{
    return static_cast<float>(band.WinRateFrom) <= winRate && winRate <= static_cast<float>(band.WinRateTo)
        && static_cast<float>(band.CompletionFrom) <= completion && completion <= static_cast<float>(band.CompletionTo);
}

// The status alone isn't enough: a search can end as `CompletedSuccess` after the indentation pass
// left an error record or an emptied result, and `TotalFound` counts emptied results too.
bool LevelRunnerProgressTableSubLevelItemView::IsSuccessfulRun() const
{
    if (m_Status != TestRunStatus::CompletedSuccess || m_BotResultErrorLevelConfig
        || TotalFound() != m_TotalSeedsToFind)
        return false;
    return std::ranges::all_of(m_Tables, [](const Table& table) {
        return std::ranges::all_of(table.Results, [](const auto& entry) { return entry.second.has_value(); });
    });
}

// Empty records stay in the list, because the owning run uses the position as the variant's key.
// The sort works on a copy and is needed when the search ended before its own sort.
OrderedMap<std::string, std::vector<std::optional<LevelRunnerProgressTableSubLevelItemView::Record>>>
LevelRunnerProgressTableSubLevelItemView::GetResultsData() const
{
    OrderedMap<std::string, std::vector<std::optional<Record>>> data;
    for (const auto& table : m_Tables) {
        auto entries = table.Results;
        if (table.Settings) {
            std::ranges::stable_sort(
                entries, std::less(), [&](const auto& entry) { return table.Settings->ItemsData[entry.first].Number; });
        }
        auto& list = data[table.Name];
        for (auto& entry : entries)
            list.push_back(std::move(entry.second));
    }
    return data;
}

// Follows the order of the tables and their band lists, not that of the results. A table without
// settings is reported with the number 0, and an emptied result counts as open.
std::optional<std::pair<std::string, int>> LevelRunnerProgressTableSubLevelItemView::FirstOpenBand() const
{
    for (const auto& table : m_Tables) {
        if (!table.Settings)
            return std::pair{table.Name, 0};
        for (int band = 0; band < std::ssize(table.Settings->ItemsData); ++band) {
            const auto found = std::ranges::find(table.Results, band, [](const auto& entry) { return entry.first; });
            if (found == table.Results.end() || !found->second)
                return std::pair{table.Name, table.Settings->ItemsData[band].Number};
        }
    }
    return std::nullopt;
}

int LevelRunnerProgressTableSubLevelItemView::TotalFound() const
{
    int found = 0;
    for (const auto& table : m_Tables)
        found += static_cast<int>(table.Results.size());
    return found;
}

// The pointer leads into `m_Tables` and holds until that vector changes.
LevelRunnerProgressTableSubLevelItemView::Table* LevelRunnerProgressTableSubLevelItemView::FindTable(
    const std::string& name)
{
    const auto found = std::ranges::find(m_Tables, name, &Table::Name);
    return found == m_Tables.end() ? nullptr : &*found;
}

void LevelRunnerProgressTableSubLevelItemView::UpdateStatus(TestRunStatus status)
{
    m_Status = status;
    SetText(&Texts::Status, std::string(EnumName(status)));
}

void LevelRunnerProgressTableSubLevelItemView::UpdateUIData()
{
    SetText(&Texts::MapName, Config.MapName);
    SetText(&Texts::SeedsProgress, Format("{0}/{1}", TotalFound(), m_TotalSeedsToFind));
    SetText(&Texts::IndentationSeedsProgress,
        Format("{0}/{1}", m_CurrentIndentationSeedCount, m_TotalIndentationSeedToFind));
    // `Init` gets here before the search has chosen a table, and the attempts text then stays as
    // it was.
    if (const Table* table = FindTable(m_CurrentDifficultyName); table && table->Settings)
        SetText(&Texts::AttemptsProgress, Format("{0}/{1}", m_TotalAttempts, table->Settings->MaxAttempts));
}

void LevelRunnerProgressTableSubLevelItemView::UpdateSeedsIdsFounded()
{
    Json found = Json::Object();
    for (const auto& table : m_Tables) {
        Json numbers = Json::Array();
        for (const auto& entry : table.Results)
            numbers.Add(Json(table.Settings->ItemsData[entry.first].Number));
        found[table.Name] = std::move(numbers);
    }
    SetText(&Texts::SeedsIdsFounded, Compact(found));
}

// Takes a pointer to the field so that all texts share one comparison. Listeners hear only of real
// changes, which matters because `UpdateUIData` sets several texts after each map.
void LevelRunnerProgressTableSubLevelItemView::SetText(std::string Texts::* text, std::string value)
{
    if (m_Texts.*text == value)
        return;
    m_Texts.*text = std::move(value);
    OnTextsChanged.SafeInvoke();
}

// Bisection over ranges of ids.

Node::Ptr LevelRunnerProgressTableSubLevelItemView::GetBinaryTreeForIdsRange(
    const std::string& type, const LevelRunnerRunUniqRange& range, int middleValue)
{
    if (range.Min > range.Max) {
        throw ArgumentException(
            Format("The range of \"{0}\" ids starts at {1}, above its end {2}", type, range.Min, range.Max));
    }
    // A step below 1 would list the first value for ever.
    const std::int64_t step = std::max(range.Step, 1);
    std::vector<int> values;
    // The 64-bit counter can pass the largest int, so a range that ends there still terminates.
    // From 10 to 20 with a step of 5 the list is 10, 15, 20; with an end of 19 it stops at 15.
    for (std::int64_t value = range.Min; value <= range.Max; value += step)
        values.push_back(static_cast<int>(value));

    // A negative middle value means that none was given, and the root is then the middle of the
    // list. The list holds at least the lower bound, so there is a root to copy.
    if (middleValue < 0)
        return std::make_shared<Node>(*InOrderFillTree(values, 0, static_cast<int>(values.size()) - 1));
    const auto found = std::ranges::find(values, middleValue);
    const int i = found == values.end() ? -1 : static_cast<int>(found - values.begin());
    auto root = std::make_shared<Node>(middleValue);
    root->Left = InOrderFillTree(values, 0, i - 1);
    root->Right = InOrderFillTree(values, i + 1, static_cast<int>(values.size()) - 1);
    return root;
}

// Each node takes the middle of its span, rounded up, so lower values hang on the left and higher
// ones on the right. For 10 to 20 the root is 15 with the children 12 and 18; of two values the
// upper one becomes the parent.
Node::Ptr LevelRunnerProgressTableSubLevelItemView::InOrderFillTree(const std::vector<int>& values, int start, int end)
{
    if (end < start)
        return nullptr;
    const int mid = static_cast<int>(std::ceil((static_cast<float>(start) + static_cast<float>(end)) / 2.f));
    auto node = std::make_shared<Node>(values[mid]);
    node->Left = InOrderFillTree(values, start, mid - 1);
    node->Right = InOrderFillTree(values, mid + 1, end);
    return node;
}

LevelRunnerProgressTableSubLevelItemView::Trees LevelRunnerProgressTableSubLevelItemView::GetUniqIds(
    const Ranges& ranges, const Ids* middleValues)
{
    Trees trees;
    for (const auto& [type, range] : ranges) {
        // Types without a positive upper bound get no tree, so `GetNextIds` gives them no count.
        if (range.Max <= 0)
            continue;
        const int* middle = middleValues ? middleValues->TryGet(type) : nullptr;
        trees.insert_or_assign(type, GetBinaryTreeForIdsRange(type, range, middle ? *middle : -1));
    }
    return trees;
}

// Changes the count of one type at most per call once counts exist, halving the remaining span
// like a binary search. In a tree over 10 to 20, a step up from 15 gives 18, and steps down then
// give 17 and 16. When no type has a child in that direction, a randomly chosen one moves by 1
// within its range.
LevelRunnerProgressTableSubLevelItemView::Ids LevelRunnerProgressTableSubLevelItemView::GetNextIds(
    const Trees& trees, const Ids& currentIds, const Ranges& ranges, bool increaseIDs, Random& shuffles)
{
    Ids next = currentIds;
    // On the first call each type starts at the root of its tree. An empty set without trees also
    // returns here, so `keys.front()` below has an element to return.
    if (next.empty()) {
        for (const auto& [type, root] : trees)
            next.insert_or_assign(type, root->Value);
        return next;
    }

    std::vector<std::pair<std::string, Node::Ptr>> entries(trees.begin(), trees.end());
    CollectionsUtils::Shuffle(entries, shuffles);
    for (const auto& [type, root] : entries) {
        const int* current = next.TryGet(type);
        // A count that a ±1 step took off its tree has no child on either side.
        const Node* node = current ? root->Find(*current) : nullptr;
        const Node::Ptr* child = node ? &(increaseIDs ? node->Right : node->Left) : nullptr;
        if (child && *child) {
            next.insert_or_assign(type, (*child)->Value);
            return next;
        }
    }

    auto keys = next.Keys();
    CollectionsUtils::Shuffle(keys, shuffles);
    const std::string& type = keys.front();
    const LevelRunnerRunUniqRange& range = ranges.at(type);
    // From 16 a step down gives 15, which is the root of the tree over 10 to 20, so the next step
    // up jumps to 18 again. The 64-bit sum can't overflow before it is clamped.
    std::int64_t count = std::int64_t{next.at(type)} + (increaseIDs ? 1 : -1);
    // Clamping can give back the old count, which `Search` takes as the sign to move a special
    // type instead.
    if (count > range.Max)
        count = range.Max;
    if (count < range.Min)
        count = range.Min;
    next.insert_or_assign(type, static_cast<int>(count));
    return next;
}

} // namespace Features::LevelRunner
