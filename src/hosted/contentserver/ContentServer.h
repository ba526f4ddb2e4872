#pragma once

#include "engine/core/Core.h"

#include <filesystem>

/// The stand-in for the content server: the folder "content" under the hosted folder, in the server's own
/// layout, as in "content/Production/Levels/v1/11.json".
namespace Hosted::ContentServer {

inline constexpr const char* Address = "https://content.wayfarer.invalid/";
/// What the server holds before anything is put into its folder, in every environment: the challenge's weeks. These
/// resources lie apart from the game's own keys, so the game finds them only by downloading them.
inline constexpr const char* ShippedFolder = "ContentServer/";

std::filesystem::path Folder();
/// Answers at `Address` until the run ends, from the folder and else from what it ships.
void Start();

/// Serves the files of any folder, read-only.
void ServeFolder(const std::string& address, const std::filesystem::path& folder);

} // namespace Hosted::ContentServer
