/*
 * Picks the background name for a level and lists the names worth downloading. Both answers start
 * from the configured table, read anew on each call, and find the covering entry after the level
 * is folded back into the table's range. Processors can override the name of a level and add to
 * the downloads.
 */
#include "game/features/board/mahjonggamebackgrounds/MahjongGameBackgroundsService.h"

#include "game/utils/LevelTable.h"

#include <algorithm>

namespace Features::MahjongGameBackgrounds {

namespace {

/// The position in the table, as configured, of the entry that covers the level.
std::optional<std::size_t> FindEntry(const MahjongGameBackgroundsConfig& config, int level)
{
    const auto& table = config.Backgrounds;
    if (table.empty())
        return std::nullopt;
    // The largest `From` is the table's end, so 100 makes 99 the last level handed over for
    // folding. With no `From` above 0 there is no such range and the level stays as it is.
    if (const int end = std::ranges::max(table, {}, &MahjongGameBackgroundsConfigItem::From).From; end > 0)
        level = Game::Utils::FoldLevel(level, end - 1, config.RepeatLast);

    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // The table need not be sorted: the largest `From` not above the level wins, and the later
        // of equals. With 0, 10 and 20, a folded level of 15 gives index 1; a level below them all
        // gives none.
        if (table[i].From <= level && (!found || table[i].From >= table[*found].From))
            found = i;
    }
    return found;
}

} // namespace

MahjongGameBackgroundsService::MahjongGameBackgroundsService(
    Kestrel::Template::Configs::IConfigService& configs, UserProgress::IUserProgressService& progress)
    : m_ConfigService(configs), m_UserProgressService(progress)
{
}

void MahjongGameBackgroundsService::AddProcessor(std::shared_ptr<IMahjongGameBackgroundsProcessor> processor)
{
    if (std::ranges::find(m_Processors, processor) != m_Processors.end())
        return;
    m_Processors.push_back(std::move(processor));
    // Stable, so processors of equal priority are asked in the order they were added.
    std::ranges::stable_sort(m_Processors, {}, &IMahjongGameBackgroundsProcessor::Priority);
}

std::string MahjongGameBackgroundsService::GetBackgroundName(int level) const
{
    for (const auto& processor : m_Processors) {
        if (std::string name = processor->GetBackground(level); !name.empty())
            return name;
    }
    const auto config = ReadConfig();
    const auto entry = FindEntry(config, level);
    return entry ? config.Backgrounds[*entry].Background : std::string();
}

std::vector<std::string> MahjongGameBackgroundsService::GetBackgroundsToDownload() const
{
    const auto config = ReadConfig();
    const auto entry = FindEntry(config, m_UserProgressService.GetLevel());
    if (!entry)
        return {};

    std::vector<std::string> names;
    const auto first = static_cast<std::int64_t>(*entry);
    // With five entries, the current one at 3, 4 additional and a default of 2, this is max(7, 2)
    // = 7, and the loop takes indexes 3, 4, 0 and 1. The 64-bit sum cannot overflow.
    const auto wanted =
        std::max<std::int64_t>(first + config.AdditionalDownloadingCount, config.DefaultDownloadingCount);
    // Once round the table names them all, however large the counts are.
    const auto end = std::min(wanted, first + std::ssize(config.Backgrounds));
    for (auto i = first; i < end; ++i) {
        const std::string& name =
            config.Backgrounds[static_cast<std::size_t>(i) % config.Backgrounds.size()].Background;
        if (name != MahjongGameBackgroundsConstants::RepeatElementName)
            names.push_back(name);
    }
    for (const auto& processor : m_Processors)
        std::ranges::move(processor->GetAllBackgrounds(), std::back_inserter(names));
    return names;
}

MahjongGameBackgroundsConfig MahjongGameBackgroundsService::ReadConfig() const
{
    return m_ConfigService.GetDataOrDefault<MahjongGameBackgroundsConfig>(
        MahjongGameBackgroundsConstants::RemoteConfigKey);
}

} // namespace Features::MahjongGameBackgrounds
