/*
 * Binds the sound system's interface to its implementation, so that components can resolve it from
 * the container.
 */
#include "kestrel/template/soundsystem/SoundSystemInitCommand.h"

#include "kestrel/platform/soundsystem/SoundSystem.h"

namespace Kestrel::Template::SoundSystem {

void SoundSystemInitCommand::BindDependencies()
{
    Bind<Platform::SoundSystem::ISoundSystem>().To<Platform::SoundSystem::SoundSystem>();
}

} // namespace Kestrel::Template::SoundSystem
