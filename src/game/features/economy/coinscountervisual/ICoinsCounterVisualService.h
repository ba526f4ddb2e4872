#pragma once

namespace Features::CoinsCounterVisual {

namespace CoinsCounterVisualConstants {
inline constexpr auto RemoteConfigKey = "CoinsCounterGameplay";
}

/// Whether the coin counter shows during play.
class ICoinsCounterVisualService {
public:
    virtual ~ICoinsCounterVisualService() = default;

    virtual void Init() = 0;
    virtual bool IsVisualEnabled() const = 0;
};

} // namespace Features::CoinsCounterVisual
