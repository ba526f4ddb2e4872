#pragma once

#include "engine/core/Core.h"

#include <string>

namespace Kestrel::Platform::SoundSystem {

/// Plays music and effects from data: code loads sound assets and raises their events by name.
/// SoundSystemAsset.h describes the assets; any feature may ship and load its own.
class ISoundSystem {
public:
    virtual ~ISoundSystem() = default;

    /// Loads a key once, however often it is asked for. Fails when the asset cannot be read.
    virtual Task<> LoadSoundAsset(std::string assetKey) = 0;

    /// Also stops whatever is playing from the asset's clips.
    virtual void UnloadSoundAsset(const std::string& assetKey) = 0;

    /// Runs the event in every loaded asset that defines it, and returns at once.
    virtual void InvokeEvent(const std::string& eventName) = 0;
};

} // namespace Kestrel::Platform::SoundSystem
