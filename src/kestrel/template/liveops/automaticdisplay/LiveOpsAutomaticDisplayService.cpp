/*
 * Keeps, for each live operation and graphics, the timestamp from which it may open by itself
 * again. The service turns a cooldown into that timestamp and hands it to the storage, which files
 * it under a joined key. Each showing is saved at once, while old records are trimmed in Init.
 */
#include "kestrel/template/liveops/automaticdisplay/LiveOpsAutomaticDisplayService.h"

namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay {
namespace {

std::string RecordKey(const std::string& featureId, const std::string& graphics)
{
    // Operation "sale" with graphics "red" is filed under "sale_red", and without graphics under
    // plain "sale".
    return graphics.empty() ? featureId : featureId + "_" + graphics;
}

} // namespace

void LiveOpsAutomaticDisplayServiceStorage::SetNextAutoDisplayTime(
    const std::string& featureId, const std::string& graphics, std::int64_t nextDisplayTimestamp)
{
    const auto [entry, isNew] = m_TimeData.try_emplace(RecordKey(featureId, graphics));
    entry->second.Time = nextDisplayTimestamp;
    // Order is given once, when the key is first stored. Later showings change Time alone, so age
    // counts from the first showing.
    if (isNew)
        entry->second.Order = ++m_LastOrder;
}

std::int64_t LiveOpsAutomaticDisplayServiceStorage::GetNextAutoDisplayTime(
    const std::string& featureId, const std::string& graphics) const
{
    const TimeRecord* record = m_TimeData.TryGet(RecordKey(featureId, graphics));
    return record ? record->Time : 0;
}

bool LiveOpsAutomaticDisplayServiceStorage::ClearOldRecords()
{
    if (m_TimeData.size() < MaxRecords)
        return false;

    // A copy, so that erasing from the map doesn't disturb the list being walked.
    std::vector byAge(m_TimeData.begin(), m_TimeData.end());
    std::ranges::stable_sort(byAge, {}, [](const auto& entry) { return entry.second.Order; });
    for (std::size_t index = 0; index < ClearRecords; ++index)
        m_TimeData.erase(byAge[index].first);

    // The oldest survivor becomes 0 and the counter follows the newest, so later orders stay above
    // the kept ones. With orders 1 to 150, the first 70 go, 71 becomes 0, 150 becomes 79, and the
    // next new record gets 80.
    const std::int64_t lowestOrder = byAge[ClearRecords].second.Order;
    for (auto& [key, record] : m_TimeData)
        record.Order -= lowestOrder;
    m_LastOrder = byAge.back().second.Order - lowestOrder;
    return true;
}

void LiveOpsAutomaticDisplayService::Init()
{
    if (m_Storage.ClearOldRecords())
        m_Storage.SaveStorage();
}

bool LiveOpsAutomaticDisplayService::IsCanShowLiveOps(const std::string& liveOpsId, const std::string& graphics) const
{
    // The stored moment itself already counts as allowed. Without a record it is 0, which any
    // clock at or above 0 passes.
    return m_Time.GetCurrentTimestamp() >= GetNextAutoDisplayTime(liveOpsId, graphics);
}

std::int64_t LiveOpsAutomaticDisplayService::GetNextAutoDisplayTime(
    const std::string& liveOpsId, const std::string& graphics) const
{
    return m_Storage.GetNextAutoDisplayTime(liveOpsId, graphics);
}

void LiveOpsAutomaticDisplayService::RecordLiveOpsShowed(
    const std::string& liveOpsId, const std::string& graphics, std::int64_t displayCooldown)
{
    // The largest cooldown means "never again", and must not overflow into the past.
    const std::int64_t now = m_Time.GetCurrentTimestamp();
    // With now at 1000 and the largest cooldown, the cap is the maximum less 1000, so the sum
    // below lands exactly on the maximum.
    const std::int64_t cooldown = std::min(displayCooldown, std::numeric_limits<std::int64_t>::max() - now);
    m_Storage.SetNextAutoDisplayTime(liveOpsId, graphics, now + cooldown);
    m_Storage.SaveStorage();
}

} // namespace Kestrel::Template::Features::LiveOps::AutomaticDisplay
