#pragma once

#include "engine/core/Core.h"

/// The stand-in for the content storage's FTP endpoint, through which the level editor publishes maps and levels: a
/// file stored under "<environment>/…" lands in the content server's folder, which the game downloads from.
namespace Hosted::ContentServer {

inline constexpr std::string_view FtpAddress = "ftp://content-storage.wayfarer.invalid";
/// The stand-in's own account; settings of the tools.
inline constexpr std::string_view FtpUsername = "wayfarer";
inline constexpr std::string_view FtpPassword = "wayfarer-content";

/// Answers at `FtpAddress` until the run ends: STOR as a Put, SIZE as a Head, with the account as the credentials.
void ServeFtp();

} // namespace Hosted::ContentServer
