#pragma once

#include "engine/core/Core.h"

namespace Features::Advertising {

/// The ads that the game shows by itself. The banner is up while no popup is open and nobody blocks it.
class IAdvertisingSystem {
public:
    virtual ~IAdvertisingSystem() = default;

    virtual void Init() = 0;
    virtual void ProcessAppResume() = 0;
    virtual void BlockBannerForReason(const std::string& reason) = 0;
    virtual void UnblockBannerForReason(const std::string& reason) = 0;
    /// Call it just before the player is told that the level is lost.
    virtual void GameWillBeInterrupted() = 0;
};

} // namespace Features::Advertising
