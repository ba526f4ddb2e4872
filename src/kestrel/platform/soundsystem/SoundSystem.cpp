/*
 * Loads sound assets and turns named events into clips that play, pause, stop and fade. A load
 * enters its asset in m_LoadedHandlers at once, but in m_LoadedAssets only after the files have
 * been read, and events see only the second list. RunEvent walks through the actions, and the
 * Duration that each one returns decides how long it may wait before the next. Playing sounds live
 * in m_PlayedAudioSources; leaving that list is how they end, be it by Stop, by unloading or after
 * the clip's length.
 */
#include "kestrel/platform/soundsystem/SoundSystem.h"

#include "engine/core/Resources.h"
#include "engine/device/audio/AudioMixer.h"

#include <algorithm>

namespace Kestrel::Platform::SoundSystem {

struct SoundSystem::Asset {
    struct RoutedClip {
        std::shared_ptr<const AudioClip> Clip;
        std::string Group;
    };

    std::string Key;
    Task<> Loading;
    std::vector<RoutedClip> Clips;
    std::vector<SoundSystemEvent> Events;

    void Read()
    {
        auto data = Resources::Load<SoundSystemAsset>(Key);
        if (!data)
            throw IOException("Can't find the sound asset " + Key);

        for (const AudioClipGroup& group : data->ClipGroups) {
            for (const std::string& clipKey : group.Clips) {
                auto wav = Resources::Map(clipKey + ".wav");
                if (!wav)
                    throw IOException(Format("Can't find the clip {0} of the sound asset {1}", clipKey, Key));
                // The clip is named by what follows the last slash: "Sounds/Clips/Coin" gives
                // "Coin". Without a slash, npos + 1 wraps to 0 and the whole key is the name.
                Clips.push_back({std::make_shared<AudioClip>(clipKey.substr(clipKey.rfind('/') + 1), std::move(*wav)),
                    group.Group});
            }
        }
        Events = std::move(data->SoundSystemEvents);
    }

    const RoutedClip* FindClip(const std::string& name) const
    {
        const auto found =
            std::ranges::find_if(Clips, [&](const RoutedClip& each) { return each.Clip->Name() == name; });
        return found == Clips.end() ? nullptr : &*found;
    }

    bool UsesGroup(const std::string& group) const { return std::ranges::count(Clips, group, &RoutedClip::Group) > 0; }
};

// One started clip. It remembers the asset that supplied the clip, which need not be the one whose
// event played it, so that unloading the supplier finds the sound.
struct SoundSystem::Sound {
    Sound(AssetPtr clipAsset, const Asset::RoutedClip& clip, const Action& action)
        : ClipAsset(std::move(clipAsset)),
          Source(AudioMixer::Current(), clip.Clip, {clip.Group, action.Loop, action.Volume})
    {
    }

    AssetPtr ClipAsset;
    AudioSource Source;
    Tween VolumeFade;
};

Task<> SoundSystem::LoadSoundAsset(std::string assetKey)
{
    if (const auto known = m_LoadedHandlers.find(assetKey); known != m_LoadedHandlers.end())
        return known->second->Loading;

    const auto asset = std::make_shared<Asset>();
    asset->Key = assetKey;
    // Entered before Load starts, because Load looks here to learn whether it is still wanted.
    m_LoadedHandlers[assetKey] = asset;
    asset->Loading = Load(asset);
    return asset->Loading;
}

Task<> SoundSystem::Load(AssetPtr asset)
{
    // Lets LoadSoundAsset store the task first, and lets an unload in the meantime cancel the load
    // before any file is read.
    co_await Wait::NextFrame();

    const auto known = m_LoadedHandlers.find(asset->Key);
    // The pointer is compared as well: after an unload and a new load of the same key, the entry
    // belongs to a newer Asset, and this load must not finish in its place.
    const bool wasUnloaded = known == m_LoadedHandlers.end() || known->second != asset;
    if (wasUnloaded)
        co_return;

    // A failed key is forgotten, so that the next load tries again.
    ScopeGuard forget([&] { m_LoadedHandlers.erase(known); });
    // Read does not suspend, so the iterator that the guard holds cannot go stale in between.
    asset->Read();
    forget.Dismiss();
    m_LoadedAssets.push_back(asset);
}

void SoundSystem::UnloadSoundAsset(const std::string& assetKey)
{
    // The extracted entry keeps the asset alive for the comparisons below. An asset that is still
    // loading is in neither list; the missing entry alone makes its Load give up.
    const auto entry = m_LoadedHandlers.extract(assetKey);
    if (!entry)
        return;
    std::erase_if(m_PlayedAudioSources, [&](const auto& sound) { return sound->ClipAsset == entry.mapped(); });
    std::erase(m_LoadedAssets, entry.mapped());
}

void SoundSystem::InvokeEvent(const std::string& eventName)
{
    RunEvent(eventName);
}

// Compares identity, not keys: an asset that was unloaded and loaded again does not pass for the
// old one.
bool SoundSystem::IsLoaded(const AssetPtr& asset) const
{
    return std::ranges::count(m_LoadedAssets, asset) > 0;
}

// Takes the name by value, since the coroutine may outlive the caller's string. Assets run in load
// order, and a wait in one delays those after it.
Task<> SoundSystem::RunEvent(std::string eventName)
{
    // Assets come and go while an event waits between its actions.
    const std::vector<AssetPtr> assets = m_LoadedAssets;
    for (const AssetPtr& asset : assets) {
        for (const SoundSystemEvent& event : asset->Events) {
            if (event.EventName != eventName)
                continue;

            for (const Action& action : event.Actions) {
                if (!IsLoaded(asset))
                    break;
                const Duration duration = Invoke(action, asset);
                if (action.WaitType == SoundSystemActionWaitType::RunNextActionImmediately)
                    continue;
                // Waiting for a loop ends the whole run, later assets included.
                if (!duration)
                    co_return;
                if (*duration > 0)
                    co_await Wait::Seconds(*duration);
            }
        }
    }
}

SoundSystem::Duration SoundSystem::Invoke(const Action& action, const AssetPtr& currentAsset)
{
    switch (action.Type) {
    case SoundSystemActionType::Play: return Play(action, currentAsset);
    case SoundSystemActionType::Stop:
        // SoundsOf returns a copy, so the list may shrink during the loop.
        for (const auto& sound : SoundsOf(action.ClipName))
            std::erase(m_PlayedAudioSources, sound);
        return 0;
    case SoundSystemActionType::Pause:
    case SoundSystemActionType::UnPause:
        for (const auto& sound : SoundsOf(action.ClipName))
            sound->Source.SetPaused(action.Type == SoundSystemActionType::Pause);
        return 0;
    case SoundSystemActionType::SetVolume: return SetVolume(action);
    case SoundSystemActionType::SetMixerVolume: return SetMixerVolume(action);
    }
    throw ArgumentOutOfRangeException(Format("Unknown sound action {0} in {1}", action.Type, currentAsset->Key));
}

SoundSystem::Duration SoundSystem::Play(const Action& action, const AssetPtr& currentAsset)
{
    // Paused sounds are still in the list and count as playing.
    if (action.UnlessPlaying && !SoundsOf(action.ClipName).empty())
        return 0;

    const auto hasClip = [&](const AssetPtr& asset) { return asset->FindClip(action.ClipName) != nullptr; };
    // RunEvent has just checked that currentAsset is loaded, so this search covers it too, and a
    // miss means that no loaded asset has the clip. The event then goes on without a wait.
    const auto fallback = std::ranges::find_if(m_LoadedAssets, hasClip);
    if (fallback == m_LoadedAssets.end())
        return 0;

    // The event's own asset comes first, then the earliest loaded one that has the clip.
    const AssetPtr& clipAsset = hasClip(currentAsset) ? currentAsset : *fallback;
    const auto sound = std::make_shared<Sound>(clipAsset, *clipAsset->FindClip(action.ClipName), action);
    m_PlayedAudioSources.push_back(sound);
    if (action.Loop)
        return std::nullopt;

    const float length = sound->Source.Clip().Length();
    RemoveAfter(length, sound);
    return length;
}

// Holds the sound weakly, so that Stop can end it early. A sound that is already gone locks to
// null, which matches nothing in the list.
Task<> SoundSystem::RemoveAfter(float seconds, std::weak_ptr<Sound> sound)
{
    co_await Wait::Seconds(seconds);
    std::erase(m_PlayedAudioSources, sound.lock());
}

SoundSystem::Duration SoundSystem::SetVolume(const Action& action)
{
    const auto sounds = SoundsOf(action.ClipName);
    for (const auto& sound : sounds) {
        // Weak, because the fade is stored in the sound itself: a callback that owned the sound
        // could keep it alive after it has left the list.
        const auto apply = [weakSound = std::weak_ptr(sound)](float volume) {
            if (const auto playing = weakSound.lock())
                playing->Source.SetVolume(volume);
        };
        Fade(sound->VolumeFade, sound->Source.Volume(), action.Volume, action.TransitionTime, apply);
    }
    return sounds.empty() ? 0 : action.TransitionTime;
}

SoundSystem::Duration SoundSystem::SetMixerVolume(const Action& action)
{
    const std::string& group = action.MixerName;
    // A group that no loaded asset plays through is left alone, and the action takes no time.
    if (std::ranges::none_of(m_LoadedAssets, [&](const AssetPtr& asset) { return asset->UsesGroup(group); }))
        return 0;

    // Copies the group's name, as the action that holds it may be unloaded while the fade still
    // runs.
    const auto apply = [group](float decibels) { AudioMixer::Current().SetGroupVolume(group, decibels); };
    Fade(m_MixerFades[group], AudioMixer::Current().GroupVolume(group), action.VolumeDB, action.TransitionTime, apply);
    return action.TransitionTime;
}

void SoundSystem::Fade(Tween& fade, float from, float to, float seconds, std::function<void(float)> apply)
{
    // The newest wish holds: a slow fade must not outlast a quick one that came after it.
    fade.Kill();
    if (seconds > 0)
        fade = Tweens::Value(this, from, to, seconds, std::move(apply));
    else
        apply(to);
}

std::vector<std::shared_ptr<SoundSystem::Sound>> SoundSystem::SoundsOf(const std::string& clipName) const
{
    auto sounds = m_PlayedAudioSources;
    std::erase_if(sounds, [&](const auto& sound) { return sound->Source.Clip().Name() != clipName; });
    return sounds;
}

} // namespace Kestrel::Platform::SoundSystem
