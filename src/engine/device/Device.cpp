/*
 * Settles where this run keeps its files and claims that place. OpenDevice makes the folders,
 * locks the player's part and then opens the preference store; failures come out as a DeviceError
 * with a text for the player. The DataFolder functions read the same shared Folders, and fall back
 * to a temporary folder when nothing has been opened. OpenDevice should therefore run before the
 * first of them is called.
 */
#include "engine/device/Device.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppLinks.h"
#include "engine/device/DataFolder.h"
#include "engine/device/FileDescriptor.h"
#include "engine/device/Files.h"
#include "engine/device/PreferenceStore.h"

#include <cstdlib>
#include <cstring>
#include <sys/file.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::optional<Files::TemporaryFolder> Temporary;
    std::optional<FileDescriptor> Lock;
    fs::path Persistent;
    fs::path Hosted;
    fs::path Logs;
    fs::path Cache;

    void Make(const fs::path& data, const fs::path& hosted)
    {
        Persistent = data / "player" / "files";
        Logs = data / "logs";
        Cache = data / "cache";
        Hosted = hosted.empty() ? data / "hosted" : fs::absolute(hosted);
        // This also makes the player folder above it, where the lock and the preferences go. Logs
        // and Cache are only named here, not created.
        fs::create_directories(Persistent);
        fs::create_directories(Hosted);
    }
};

const Folders& OpenFolders()
{
    auto& folders = Static<Folders>();
    // An empty Persistent marks folders that nobody has made yet. The temporary folder is kept in
    // the same object, so it lasts as long as the paths into it.
    if (folders.Persistent.empty())
        folders.Make(folders.Temporary.emplace().Path(), {});
    return folders;
}

fs::path DefaultDataDir()
{
    // A relative XDG_DATA_HOME is passed over, as the XDG standard asks, and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "wayfarer";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "wayfarer";
    throw DeviceError("Wayfarer doesn't know where to keep your progress. Name a folder with --data-dir.");
}

/// The lock goes with the process, however it ends, so there is never a stale one.
void LockPlayer(Folders& folders, const fs::path& player)
{
    const auto& lock = folders.Lock.emplace(player / "lock", O_RDWR | O_CREAT);
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other game to end.
    if (lock.IsOpen() && ::flock(lock.Get(), LOCK_EX | LOCK_NB) == 0)
        return;
    // EWOULDBLOCK means that another holder has the lock. Any other error, from opening or from
    // locking, is reported as a failure of the file.
    if (errno == EWOULDBLOCK)
        throw DeviceError(
            Format("Wayfarer is already running from {0}. Close it, or name another folder with --data-dir.",
                player.parent_path().string()));
    throw IOException(std::strerror(errno));
}

} // namespace

void OpenDevice(const DeviceOptions& options)
{
    AppInfo::SetDevelopment(options.IsDevelopment);
    AppLinks::Current().SetLaunchLink(options.LaunchLink);
    const fs::path data = options.DataDir.empty() ? DefaultDataDir() : fs::absolute(options.DataDir);
    try {
        auto& folders = Static<Folders>();
        folders.Make(data, options.HostedDir);
        // The lock needs the folder that Make creates, and it comes before the store, so that a
        // second game stops here and doesn't open the same database.
        LockPlayer(folders, data / "player");
        Static<PreferenceStore>().Open(data / "player" / "preferences.db");
    } catch (const DeviceError&) {
        // This message is already written for the player, so it isn't wrapped in the one below.
        throw;
    } catch (const std::runtime_error& error) {
        throw DeviceError(Format("Wayfarer can't save your progress in {0}. Free some space, check the folder's "
                                 "permissions, or name another with --data-dir.\n({1})",
            data.string(), error.what()));
    }
}

fs::path DataFolder::Persistent()
{
    return OpenFolders().Persistent;
}

fs::path DataFolder::Hosted()
{
    return OpenFolders().Hosted;
}

fs::path DataFolder::Logs()
{
    return OpenFolders().Logs;
}

fs::path DataFolder::Cache()
{
    return OpenFolders().Cache;
}

fs::path DataFolder::Default()
{
    return DefaultDataDir();
}

} // namespace Engine
