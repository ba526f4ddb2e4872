/*
 * Answers the update query from an optional JSON file in the hosted folder, which is read again at
 * every online call.
 */
#include "hosted/appupdate/LocalAppUpdateManager.h"

#include "engine/device/DataFolder.h"
#include "engine/device/Files.h"
#include "engine/device/Network.h"

namespace Hosted::AppUpdate {
namespace {

struct StoreListing {
    UpdateAvailability Availability = UpdateAvailability::UpdateAvailable;

    RECORD(Availability)
};

} // namespace

Task<UpdateAvailability> LocalAppUpdateManager::GetAppUpdateInfo()
{
    co_await Wait::NextFrame();
    if (!Network::IsOnline())
        co_return UpdateAvailability::Unknown;

    try {
        // A missing file reads as "{}", which leaves the field at its default, UpdateAvailable;
        // malformed JSON gives Unknown instead.
        co_return Deserialize<StoreListing>(Files::Read(DataFolder::Hosted() / "app-update.json").value_or("{}"))
            .Availability;
    } catch (const JsonException&) {
        co_return UpdateAvailability::Unknown;
    }
}

} // namespace Hosted::AppUpdate
