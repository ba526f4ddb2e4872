#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/advertising/AdvertisingType.h"

namespace Kestrel::Platform::Advertising {

/// What happens to ad units. Every event starts with the unit's id and type. They are raised unguarded, and all but
/// `AdUnitRevenuePaid` on the main thread.
class IAdvertisingManagerCallbacks {
public:
    template <class... Details>
    using UnitEvent = Event<std::string, AdvertisingType, Details...>;

    virtual ~IAdvertisingManagerCallbacks() = default;

    Event<> ManagerInitialized;
    /// With the load trigger.
    UnitEvent<std::string> AdUnitLoadRequested;
    UnitEvent<> AdUnitLoaded;
    /// After the allowed repeats, with the error's description.
    UnitEvent<std::string> AdUnitLoadFail;
    /// With the display trigger, which is the id of the place.
    UnitEvent<std::string> AdUnitDisplayRequested;
    UnitEvent<> AdUnitClicked;
    UnitEvent<> AdUnitDisplayed;
    /// With the error's description.
    UnitEvent<std::string> AdUnitDisplayFailed;
    UnitEvent<> AdUnitHidden;
    UnitEvent<> AdUnitReceiveReward;
    /// On whichever thread the mediation reports revenue. Events are not made for that: prefer the next one.
    UnitEvent<double> AdUnitRevenuePaid;
    UnitEvent<double> AdUnitRevenuePaidMainThreaded;
    UnitEvent<> AdUnitHideRequested;
    /// A unit that was held as loaded can no longer be shown.
    UnitEvent<> AdUnitExpired;
    UnitEvent<> BannerExpanded;
    UnitEvent<> BannerCollapsed;
};

class EmptyAdvertisingManagerCallbacks final : public IAdvertisingManagerCallbacks {};

} // namespace Kestrel::Platform::Advertising
