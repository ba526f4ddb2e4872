#pragma once

#include "kestrel/platform/adjust/AdjustTracker.h"

namespace Kestrel::Platform::Adjust {

/// An event that hands its last value to each new subscriber at once.
template <class... Args>
class ReplayingEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    /// One subscription an owner: subscribing again replaces it.
    void Subscribe(const Owner* owner, Handler handler)
    {
        Unsubscribe(owner);
        if (m_Last)
            std::apply(handler, *m_Last);
        m_Event.Subscribe(owner, [handler](const Args&... args) { handler(args...); });
    }
    void Unsubscribe(const Owner* owner) { m_Event.Unsubscribe(owner); }
    void Forget() { m_Last.reset(); }
    /// Unguarded, in subscription order.
    void Raise(const Args&... args)
    {
        m_Last.emplace(args...);
        m_Event.Invoke(args...);
    }

private:
    Event<Args...> m_Event;
    std::optional<std::tuple<Args...>> m_Last;
};

/// What the rest of the game sees of the installer of the first scene.
class IAdjustInstaller {
public:
    virtual ~IAdjustInstaller() = default;

    /// None before the first scene has made it, or after it has gone.
    static IAdjustInstaller* Instance();

    virtual void Prepare() = 0;
    virtual void Initialize() = 0;

    /// The deferred link is raised on the SDK's thread; the other two on the main thread, a frame after the SDK.
    ReplayingEvent<std::string> DeferredDeepLinkOpened;
    ReplayingEvent<std::optional<AdjustCampaignAttributionData>> AttributionChanged;
    ReplayingEvent<bool, bool> AdjustSessionTrackedStatus;
};

} // namespace Kestrel::Platform::Adjust
