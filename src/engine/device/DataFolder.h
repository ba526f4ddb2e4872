#pragma once

#include <filesystem>

/// Where the game keeps things:
///
///     player/lock             held while the game runs
///     player/preferences.db
///     player/files/           the persistent data directory: downloads, avatars
///     hosted/                 what the stand-ins of outside services keep
///     logs/                   the log of the player's build, for the last few runs
///     cache/                  what the game can make again, kept to start faster: rasters of large pictures
///
/// Join outside names to these with Files::Inside.
namespace Engine::DataFolder {

/// The persistent data directory. It may be emptied while the game runs.
std::filesystem::path Persistent();

/// May be shared with other players' processes.
std::filesystem::path Hosted();

std::filesystem::path Logs();

/// Anything in it may be removed, damaged or out of date: it is read only when it checks out, and made again if not.
std::filesystem::path Cache();

/// Where the game keeps things unless it is told otherwise. Throws when there is no such place.
std::filesystem::path Default();

} // namespace Engine::DataFolder
