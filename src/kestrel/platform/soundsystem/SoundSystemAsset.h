#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Platform::SoundSystem {

enum class SoundSystemActionType {
    Play, ///< ClipName, Loop, Volume, UnlessPlaying. Complete after the clip's length; a loop never is.
    Stop, ///< ClipName.
    Pause, ///< ClipName.
    UnPause, ///< ClipName.
    SetVolume, ///< ClipName, TransitionTime, Volume.
    SetMixerVolume, ///< MixerName, TransitionTime, VolumeDB.
};

enum class SoundSystemActionWaitType { RunNextActionImmediately, RunNextActionAfterComplete };

struct SoundSystemActionConfig {
    SoundSystemActionType Type = SoundSystemActionType::Play;
    /// The file name of a clip of this asset or, failing that, of any loaded one.
    std::string ClipName;
    bool Loop = false;
    /// Lets music run on when a screen is entered again.
    bool UnlessPlaying = false;
    float Volume = 1;
    std::string MixerName;
    float VolumeDB = 0;
    float TransitionTime = 0;
    SoundSystemActionWaitType WaitType = SoundSystemActionWaitType::RunNextActionImmediately;

    RECORD(Type, ClipName, Loop, UnlessPlaying, Volume, MixerName, VolumeDB, TransitionTime, WaitType)
};

/// The six actions by name. They add no member, so an event's list holds any of them, and an asset tells them apart
/// by "Type" alone.
template <SoundSystemActionType Kind>
struct SoundSystemAction : SoundSystemActionConfig {
    SoundSystemAction() { Type = Kind; }
};

using PlayActionConfig = SoundSystemAction<SoundSystemActionType::Play>;
using StopActionConfig = SoundSystemAction<SoundSystemActionType::Stop>;
using PauseActionConfig = SoundSystemAction<SoundSystemActionType::Pause>;
using UnPauseActionConfig = SoundSystemAction<SoundSystemActionType::UnPause>;
using SetVolumeActionConfig = SoundSystemAction<SoundSystemActionType::SetVolume>;
using SetMixerVolumeActionConfig = SoundSystemAction<SoundSystemActionType::SetMixerVolume>;

struct SoundSystemEvent {
    std::string EventName;
    std::vector<SoundSystemActionConfig> Actions;

    RECORD(EventName, Actions)
};

struct AudioClipGroup {
    /// Asset keys of WAV files, without the extension.
    std::vector<std::string> Clips;
    /// The mixer group they play through: "Music" or "Sounds", which the player's two switches mute.
    std::string Group;

    RECORD(Clips, Group)
};

/// A JSON settings asset:
///
///     {"ClipGroups": [{"Group": "Sounds", "Clips": ["Sounds/Clips/Coin"]}],
///      "SoundSystemEvents": [{"EventName": "CoinLanded", "Actions": [{"Type": "Play", "ClipName": "Coin"}]}]}
struct SoundSystemAsset {
    std::vector<AudioClipGroup> ClipGroups;
    std::vector<SoundSystemEvent> SoundSystemEvents;

    RECORD(ClipGroups, SoundSystemEvents)
};

} // namespace Kestrel::Platform::SoundSystem
