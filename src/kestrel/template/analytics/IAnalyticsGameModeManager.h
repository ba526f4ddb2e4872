#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Analytics {

/// A way to play, such as the ordinary levels or the daily challenge.
class IAnalyticsGameModeProvider {
public:
    virtual ~IAnalyticsGameModeProvider() = default;

    virtual bool Active() const = 0;
    virtual std::string ModeName() const = 0;
    /// `ToJson` of a record, or null.
    virtual Json CollectModeParams() const = 0;
    /// Lower values are asked first.
    virtual int Priority() const = 0;
};

/// Stamps every event with "game_mode", from the first provider that is active.
class IAnalyticsGameModeManager {
public:
    virtual ~IAnalyticsGameModeManager() = default;

    /// Providers are never removed.
    virtual void RegisterProvider(IAnalyticsGameModeProvider& provider) = 0;
};

} // namespace Kestrel::Template::Analytics
