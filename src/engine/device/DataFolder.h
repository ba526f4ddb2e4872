#pragma once

#include <filesystem>

/// Where the game keeps things:
///
///     player/lock             held while the game runs
///     player/preferences.db
///     player/files/           the persistent data directory: downloads, avatars
///     hosted/                 what the stand-ins of outside services keep
///     logs/                   the log of the player's build, for the last few runs
///
/// Join outside names to these with Files::Inside.
namespace Engine::DataFolder {

/// The persistent data directory. It may be emptied while the game runs.
std::filesystem::path Persistent();

/// May be shared with other players' processes.
std::filesystem::path Hosted();

std::filesystem::path Logs();

/// Where the game keeps things unless it is told otherwise. Throws when there is no such place.
std::filesystem::path Default();

} // namespace Engine::DataFolder
