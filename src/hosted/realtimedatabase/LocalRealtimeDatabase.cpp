/*
 * Answers reads from a JSON tree in a settings file, which is loaded anew for each request.
 * GetValue waits a frame, applies the simulated fault, then walks the tree one key at a time.
 */
#include "hosted/realtimedatabase/IRealtimeDatabase.h"

#include "engine/device/HostedFiles.h"

namespace Hosted::RealtimeDatabase {
namespace {

constexpr auto SettingsFile = "realtime-database.json";

} // namespace

std::optional<std::string> DataSnapshot::ChildText(std::string_view key) const
{
    const Json* child = Value.IsObject() ? Value.Find(key) : nullptr;
    if (!child || child->IsNull())
        return std::nullopt;
    // Text comes back without quotes, anything else as its JSON: the number 5 gives "5".
    return child->IsString() ? child->AsString() : child->Dump();
}

RealtimeDatabaseSettings RealtimeDatabaseSettings::Read()
{
    return HostedFiles::Read<RealtimeDatabaseSettings>(SettingsFile, "RealtimeDatabase");
}

void RealtimeDatabaseSettings::Write() const
{
    HostedFiles::Write(SettingsFile, *this);
}

Task<DataSnapshot> LocalRealtimeDatabase::GetValue(std::string path)
{
    co_await Wait::NextFrame();
    const RealtimeDatabaseSettings settings = RealtimeDatabaseSettings::Read();
    // The condition never holds, so a stalled request neither answers nor throws.
    if (settings.Fault == RealtimeDatabaseFault::Stall)
        co_await Wait::Until([] { return false; });
    if (settings.Fault == RealtimeDatabaseFault::Error)
        throw IOException("The simulated database refused the request: Permission denied");
    const Json* node = &settings.Values;
    // "A/b" steps into "A", then "b". Empty keys are skipped, so "/A//b" reaches the same node and
    // an empty path gives the whole tree.
    for (const std::string& key : Strings::Split(path, "/")) {
        if (key.empty())
            continue;
        node = node->IsObject() ? node->Find(key) : nullptr;
        if (!node)
            co_return DataSnapshot{};
    }
    co_return DataSnapshot{.Exists = !node->IsNull(), .Value = *node};
}

} // namespace Hosted::RealtimeDatabase
