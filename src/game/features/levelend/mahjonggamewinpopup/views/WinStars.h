#pragma once

#include "engine/scene/effects/ParticleEffect.h"

namespace Features::MahjongGameWinPopup {

/// The stars that fly apart from the cheering cat. They fly over most of the stage, and each of their drawings draws
/// again all that lies under the box they fill, the halo, the dimmer and the board: they are drawn as the confetti over
/// them is, thirty times a second and in the same frames, where at every frame they had the whole box drawn again in
/// the frames between the confetti's.
class WinStars : public Engine::Burst {
    Q_OBJECT

public:
    WinStars();
};

} // namespace Features::MahjongGameWinPopup
