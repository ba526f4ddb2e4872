#pragma once

#include "engine/core/Errors.h"

#include <filesystem>

namespace Engine {

/// The game cannot start on this device. The message is written for the player.
struct DeviceError : Exception {
    using Exception::Exception;
};

struct DeviceOptions {
    /// Empty: "wayfarer" under the XDG data folder.
    std::filesystem::path DataDir = {};
    /// Empty: "hosted" under the data folder.
    std::filesystem::path HostedDir = {};
    bool IsDevelopment = false;
    /// The "wayfarer:" link that the game was started with; empty for none.
    std::string LaunchLink = {};
};

/// Opens the data folder and the preference store for this run of the application; they close with the
/// `Runtime`. Without this call (as in rule tests) preferences stay in memory and files go to a temporary folder.
///
/// Throws DeviceError when the folder cannot be written or another process plays from it.
void OpenDevice(const DeviceOptions& options);

} // namespace Engine
