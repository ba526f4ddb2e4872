#pragma once

#include "engine/core/Core.h"

namespace Features::HowToPlay {

struct FeatureInfo {
    std::string Name;
    int UnlockLevel = 0;
    /// Below its level its block shows a lock, and afterwards opens it once.
    bool CanBeVisuallyLocked = false;

    RECORD(Name, UnlockLevel, CanBeVisuallyLocked)
};

/// The features that the guide explains, and which of them the player has reached.
class IHowToPlayService {
public:
    virtual ~IHowToPlayService() = default;

    virtual void Init() = 0;
    /// False, with an error in the log, for a feature that is not configured.
    virtual bool IsUnlocked(const std::string& name) const = 0;
    virtual std::optional<FeatureInfo> GetFeatureInfo(const std::string& name) const = 0;
    virtual void UnlockedAnimationUpdateShown(const std::string& name) = 0;
    virtual bool WasShownUnlockedAnimation(const std::string& name) const = 0;
    /// In display order.
    virtual std::vector<FeatureInfo> GetFeatures() const = 0;
};

} // namespace Features::HowToPlay
