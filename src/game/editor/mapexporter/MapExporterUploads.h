#pragma once

#include "engine/core/Core.h"

#include <filesystem>

/// What the map exporter sends to the content storage, and how.
namespace Features::MapExporter {

/// The storage's FTP address and account: settings, never logged or shown.
struct FtpTarget {
    std::string Address;
    std::string Username;
    std::string Password;

    static FtpTarget FromSettings();
};

/// The folder whose sub-folders hold level files to upload: the setting LEVELS_ROOT, else the persistent folder.
std::filesystem::path LevelsRoot();

/// Texts go as 7-bit ASCII: a character beyond it becomes "?".
std::string ToAscii(std::string_view text);

/// Stores the content at `Address/environment/path`, trying again `retryCount` times. None when stored or skipped,
/// else the last failure. A free flow: it goes on after the screen that started it.
Task<std::optional<std::string>> UploadToFtp(
    FtpTarget target, std::string environment, std::string path, std::string content, bool onlyNew, int retryCount = 3);

/// Whether the file is there: a SIZE that the server answers.
Task<bool> FtpFileExists(FtpTarget target, std::string url);

} // namespace Features::MapExporter
