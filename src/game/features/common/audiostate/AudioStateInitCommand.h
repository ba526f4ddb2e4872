/*
 * Declares the start-up step that binds the audio switches and launches their system.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::AudioState {

class AudioStateInitCommand : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Features::AudioState
