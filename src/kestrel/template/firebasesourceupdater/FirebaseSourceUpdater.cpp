/*
 * Compares the running app version with the saved one and, when they differ, has a remover delete
 * the stored remote values before saving the new version. Failures while removing are logged and
 * become false, so they don't stop the launch.
 */
#include "kestrel/template/firebasesourceupdater/FirebaseSourceUpdater.h"

#include "engine/device/AppInfo.h"
#include "engine/device/DataFolder.h"

namespace Kestrel::Template::Configs {

bool FirebaseSourceDataAndroidRemover::RemoveFirebaseData()
{
    try {
        m_RemoteConfig.Reset();
        return true;
    } catch (const std::exception& error) {
        m_Logger.Warning("Exception during data deletion = {0}", error);
        return false;
    }
}

// remove_all returns the number of entries deleted, so a missing folder gives 0 and thus false. A
// file system error throws and is caught in RemoveData().
bool FirebaseSourceDataIosRemover::RemoveFirebaseData()
{
    return std::filesystem::remove_all(DataFolder::Persistent() / "../Library/Application Support/Google/RemoteConfig")
        > 0;
}

FirebaseSourceUpdater::FirebaseSourceUpdater(Logger logger, FirebaseSourceUpdateSettingsAsset settings,
    FirebaseSourceUpdaterStorage& storage, IFirebaseSourceDataRemover& dataRemover)
    : m_Logger(std::move(logger)), m_Settings(settings), m_Storage(storage), m_DataRemover(dataRemover)
{
}

void FirebaseSourceUpdater::CheckUpdate()
{
    if (!m_Settings.IsEnabled)
        return;

    m_Logger.Information("Checking update");
    const std::string current = AppInfo::Version();
    // An empty optional never equals a string, so a launch with nothing saved counts as an update
    // too.
    if (m_Storage.LastAppVersion() == current)
        return;

    m_Logger.Information("Detected update, oldVersion = {0}", m_Storage.LastAppVersion().value_or("<null>"));
    const bool removed = RemoveData();
    // Saved after the removal, so a launch cut short in between repeats it. It is saved even when
    // removed is false, so the next attempt waits for another version change.
    m_Storage.SetLastAppVersion(current);
    m_Logger.Information("Data removed = {0}, newVersion = {1}", removed, current);
}

bool FirebaseSourceUpdater::RemoveData()
{
    try {
        return m_DataRemover.RemoveFirebaseData();
    } catch (const std::exception& error) {
        m_Logger.Warning("Exception during data removing: {0}", error.what());
        return false;
    }
}

void FirebaseSourceUpdater::ChangeLastAppVersion(const std::string& newVersion)
{
    m_Storage.SetLastAppVersion(newVersion);
    m_Logger.Information("Debugging: changed saved oldVersion to {0}", newVersion);
}

} // namespace Kestrel::Template::Configs
