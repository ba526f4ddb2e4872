/*
 * Declares the sound system behind ISoundSystem. Public calls go by asset key or event name, while
 * the private methods pass shared Asset pointers, so that a waiting event can keep using an asset
 * that has been unloaded in the meantime.
 */
#pragma once

#include "engine/scene/tweens/Tween.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"
#include "kestrel/platform/soundsystem/SoundSystemAsset.h"

#include <map>

namespace Kestrel::Platform::SoundSystem {

class SoundSystem : public ISoundSystem, public Owner {
public:
    Task<> LoadSoundAsset(std::string assetKey) override;
    void UnloadSoundAsset(const std::string& assetKey) override;
    void InvokeEvent(const std::string& eventName) override;

private:
    struct Asset;
    struct Sound;
    using AssetPtr = std::shared_ptr<Asset>;
    using Action = SoundSystemActionConfig;

    /// How long an action takes to complete, in seconds; nothing for a loop, which never does.
    using Duration = std::optional<float>;

    Task<> Load(AssetPtr asset);
    bool IsLoaded(const AssetPtr& asset) const;
    Task<> RunEvent(std::string eventName);
    // Runs one action and reports its Duration; waiting is left to RunEvent.
    Duration Invoke(const Action& action, const AssetPtr& currentAsset);
    Duration Play(const Action& action, const AssetPtr& currentAsset);
    Task<> RemoveAfter(float seconds, std::weak_ptr<Sound> sound);
    Duration SetVolume(const Action& action);
    Duration SetMixerVolume(const Action& action);
    void Fade(Tween& fade, float from, float to, float seconds, std::function<void(float)> apply);
    std::vector<std::shared_ptr<Sound>> SoundsOf(const std::string& clipName) const;

    /// Those that are loading too.
    std::map<std::string, AssetPtr> m_LoadedHandlers;
    /// In load order.
    std::vector<AssetPtr> m_LoadedAssets;
    // Holds the lasting reference to each sound; other holders use weak or short-lived pointers,
    // so erasing an entry ends the sound.
    std::vector<std::shared_ptr<Sound>> m_PlayedAudioSources;
    // One fade for each mixer group, so that a new one replaces the last. Unloading an asset
    // leaves them running.
    std::map<std::string, Tween> m_MixerFades;
};

} // namespace Kestrel::Platform::SoundSystem
