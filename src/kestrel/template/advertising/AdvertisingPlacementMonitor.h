#pragma once

#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/template/advertising/IAdvertisingService.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

namespace Kestrel::Template::Advertising {

using Features::InternetConnection::IInternetConnectionService;
using Platform::Advertising::IAdvertisingManagerCallbacks;

/// Watches one place and reports its state as a chain of events, which stops at the first thing in the way. They are
/// states, not counts: the same chain may be raised again. Every event starts with the place id and is raised
/// unguarded.
class AdvertisingPlacementMonitor final : public Owner {
public:
    static constexpr int NoDailyLimit = -1;

    using CallbackForExistsDelegate = Event<std::string, bool>;
    /// Available, and the views left today.
    using CallbackForAvailableDelegate = Event<std::string, bool, int>;
    using CallbackForViewsDelegate = Event<std::string, bool, int>;
    /// Available, and the seconds left.
    using CallbackForTimeoutDelegate = Event<std::string, bool, std::int64_t>;
    /// Loaded, and online.
    using CallbackForLoadedDelegate = Event<std::string, bool, bool>;
    using CallbackForBeDisplayedDelegate = Event<std::string, bool>;
    /// The unit's id and type, and the error.
    using CallbackForDisplayFailed = Event<std::string, std::string, AdvertisingType, std::string>;
    using CallbackForTimerDelegate = Event<std::string, std::int64_t>;

    /// Without callbacks it evaluates only when asked to.
    AdvertisingPlacementMonitor(IAdvertisingService& service, IAdvertisingManagerCallbacks* callbacks,
        IInternetConnectionService& internetConnectionService);

    CallbackForExistsDelegate PlaceExistsStateEvent;
    /// Available, and the views left today.
    CallbackForViewsDelegate PlaceDailyViewsStateEvent;
    /// Available, and the seconds left.
    CallbackForTimeoutDelegate PlaceTimeoutStateEvent;
    /// Loaded, and online.
    CallbackForLoadedDelegate PlaceLoadedStateEvent;
    CallbackForBeDisplayedDelegate PlaceCanBeDisplayedStateEvent;
    /// Available, and the views left today.
    CallbackForAvailableDelegate PlaceAvailableStateEvent;
    /// The unit's id and type, and the error. Also when another place was showing the unit.
    CallbackForDisplayFailed PlaceDisplayFailed;
    /// The seconds left, twice a second.
    CallbackForTimerDelegate PlaceTimeoutTickEvent;

    void Start(const std::string& adPlaceId);
    void Refresh();
    /// The service grants the place's rewards.
    Task<AsyncAdvertisingShowResult> ShowPlace();
    void ShowPlaceWithoutWait();
    void HideTimer();
    void Destroy();

private:
    void Subscribe();
    void RefreshIfOwnUnit(const std::string& adUnitId, AdvertisingType);
    Task<> CountDown(std::int64_t seconds);

    IAdvertisingService& m_Service;
    IAdvertisingManagerCallbacks* m_Callbacks;
    IInternetConnectionService& m_InternetConnectionService;
    std::string m_AdPlaceId;
    std::int64_t m_TimerId = 0;
    bool m_Started = false;
};

} // namespace Kestrel::Template::Advertising
