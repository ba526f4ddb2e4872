/*
 * Loads the sound asset, then sends the mixer a mute or unmute event for each switch, now and at
 * every later change of the model.
 */
#include "game/features/common/audiostate/AudioStateSystem.h"

namespace Features::AudioState {

Task<> AudioStateSystem::Init()
{
    co_await m_SoundSystem.LoadSoundAsset(AudioStateConstants::BuiltInSoundsAsset);
    // The switches are read after the load, so a change made during it counts.
    ApplyAudioState();
    m_Model.OnChanged.Subscribe(this, &AudioStateSystem::ApplyAudioState);
}

void AudioStateSystem::ApplyAudioState()
{
    m_SoundSystem.InvokeEvent(m_Model.MusicEnabled() ? "UnmuteMusic" : "MuteMusic");
    m_SoundSystem.InvokeEvent(m_Model.SoundsEnabled() ? "UnmuteSounds" : "MuteSounds");
}

} // namespace Features::AudioState
