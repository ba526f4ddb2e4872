/*
 * Answers for the magnet without doing anything: its animation is reported as not running, the
 * setter drops its argument, and the list of preprocessors is empty.
 */
#pragma once

#include "game/features/boostermagnet/IBoosterMagnetSystem.h"

namespace Features::BoosterMagnet {

class EmptyBoosterMagnetSystem final : public IBoosterMagnetSystem {
public:
    void Init() override {}
    bool MagnetInProgress() const override { return false; }
    void SetMagnetInProgress(bool) override {}
    std::vector<IBoosterMagnetAnimationPreprocessor*> AnimationPreprocessors() const override { return {}; }
    void BindAnimationPostprocessor(IBoosterMagnetAnimationPreprocessor&) override {}
};

} // namespace Features::BoosterMagnet
