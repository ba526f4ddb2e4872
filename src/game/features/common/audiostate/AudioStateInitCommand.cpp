/*
 * Binds the loaded switches as a ready instance and the system by its interface, then starts the
 * system without awaiting its task, so this step finishes at once.
 */
#include "game/features/common/audiostate/AudioStateInitCommand.h"

#include "game/features/common/audiostate/AudioStateSystem.h"

namespace Features::AudioState {

void AudioStateInitCommand::BindDependencies()
{
    Bind<AudioStateUserModel>().FromInstance(AudioStateUserModel::LoadModel());
    Bind<IAudioStateSystem>().To<AudioStateSystem>();
}

Task<> AudioStateInitCommand::InitSystems()
{
    // Start-up does not wait for the sounds.
    Resolve<IAudioStateSystem>().Init();
    return {};
}

} // namespace Features::AudioState
