/*
 * Declares the initialization command that adds the sound system's binding to the container.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::SoundSystem {

class SoundSystemInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
};

} // namespace Kestrel::Template::SoundSystem
