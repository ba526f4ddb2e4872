#pragma once

#include <filesystem>

/// Where the game keeps things:
///
///     player/lock             held while the game runs
///     player/preferences.db
///     player/files/           the persistent data directory: downloads, avatars
///     hosted/                 what the stand-ins of outside services keep
///
/// Join outside names to these with Files::Inside.
namespace Engine::DataFolder {

/// The persistent data directory. It may be emptied while the game runs.
std::filesystem::path Persistent();

/// May be shared with other players' processes.
std::filesystem::path Hosted();

} // namespace Engine::DataFolder
