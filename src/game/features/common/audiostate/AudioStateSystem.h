/*
 * Declares the link between the saved switches and the sound system. It holds references to both,
 * so they must outlive it, and its Owner base lets it subscribe to the model's changes under its
 * own name.
 */
#pragma once

#include "game/features/common/audiostate/AudioStateUserModel.h"
#include "game/features/common/audiostate/IAudioStateSystem.h"
#include "kestrel/platform/soundsystem/ISoundSystem.h"

namespace Features::AudioState {

class AudioStateSystem : public IAudioStateSystem, public Owner {
public:
    AudioStateSystem(AudioStateUserModel& model, Kestrel::Platform::SoundSystem::ISoundSystem& soundSystem)
        : m_Model(model), m_SoundSystem(soundSystem)
    {
    }

    Task<> Init() override;

private:
    void ApplyAudioState();

    AudioStateUserModel& m_Model;
    Kestrel::Platform::SoundSystem::ISoundSystem& m_SoundSystem;
};

} // namespace Features::AudioState
