#pragma once

#include "engine/core/Core.h"

namespace Features::WinStreak {

namespace WinStreakConstants {
inline constexpr auto RemoteConfigKey = "WinStreak";
namespace View {
inline constexpr auto WinPopupMultiplayerIconAssetName = "WinPopupWinStreakMultiplayerIcon";
}
} // namespace WinStreakConstants

/// Levels won in a row multiply the coins of the next win. A level puts the streak at stake: it is saved as lost
/// until the level is won.
class IWinStreakService {
public:
    virtual ~IWinStreakService() = default;

    virtual void Init() = 0;

    virtual int GetMinLevel() const = 0;
    /// The player is past the minimum level.
    virtual bool Available() const = 0;
    /// The multipliers of streaks of 1, 2, … wins; the last serves every longer one.
    virtual std::vector<float> Mults() const = 0;
    /// Includes a streak that is at stake.
    virtual int CurrentStreak() const = 0;
    /// The same, capped at the number of multipliers.
    virtual int CurrentStreakNormalized() const = 0;
    virtual float GetCurrentMult() = 0;
};

} // namespace Features::WinStreak
