#pragma once

#include "engine/core/Core.h"
#include "kestrel/platform/advertising/AdvertisingType.h"

namespace Kestrel::Platform::Advertising {

namespace AdvertisingManagerDelegates {
using CallbackWithoutParams = Event<>;
using CallbackWithUnitId = Event<std::string, AdvertisingType>;
/// With the error's description.
using CallbackWithUnitIdAndError = Event<std::string, AdvertisingType, std::string>;
/// With the caller's load or display trigger.
using CallbackWithUnitIdAndTrigger = Event<std::string, AdvertisingType, std::string>;
using CallbackWithUnitIdAndRevenue = Event<std::string, AdvertisingType, double>;
} // namespace AdvertisingManagerDelegates

/// What happens to ad units. Every event starts with the unit's id and type. They are raised unguarded, and all but
/// `AdUnitRevenuePaid` on the main thread.
class IAdvertisingManagerCallbacks {
public:
    virtual ~IAdvertisingManagerCallbacks() = default;

    AdvertisingManagerDelegates::CallbackWithoutParams ManagerInitialized;
    /// With the load trigger.
    AdvertisingManagerDelegates::CallbackWithUnitIdAndTrigger AdUnitLoadRequested;
    AdvertisingManagerDelegates::CallbackWithUnitId AdUnitLoaded;
    /// After the allowed repeats, with the error's description.
    AdvertisingManagerDelegates::CallbackWithUnitIdAndError AdUnitLoadFail;
    /// With the display trigger, which is the id of the place.
    AdvertisingManagerDelegates::CallbackWithUnitIdAndTrigger AdUnitDisplayRequested;
    AdvertisingManagerDelegates::CallbackWithUnitId AdUnitClicked;
    AdvertisingManagerDelegates::CallbackWithUnitId AdUnitDisplayed;
    /// With the error's description.
    AdvertisingManagerDelegates::CallbackWithUnitIdAndError AdUnitDisplayFailed;
    AdvertisingManagerDelegates::CallbackWithUnitId AdUnitHidden;
    AdvertisingManagerDelegates::CallbackWithUnitId AdUnitReceiveReward;
    /// On whichever thread the mediation reports revenue. Events are not made for that: prefer the next one.
    AdvertisingManagerDelegates::CallbackWithUnitIdAndRevenue AdUnitRevenuePaid;
    AdvertisingManagerDelegates::CallbackWithUnitIdAndRevenue AdUnitRevenuePaidMainThreaded;
    AdvertisingManagerDelegates::CallbackWithUnitId AdUnitHideRequested;
    /// A unit that was held as loaded can no longer be shown.
    AdvertisingManagerDelegates::CallbackWithUnitId AdUnitExpired;
    AdvertisingManagerDelegates::CallbackWithUnitId BannerExpanded;
    AdvertisingManagerDelegates::CallbackWithUnitId BannerCollapsed;
};

class EmptyAdvertisingManagerCallbacks final : public IAdvertisingManagerCallbacks {};

} // namespace Kestrel::Platform::Advertising
