/*
 * Declares the boundary between the ad manager and a mediation service. Requests go in through
 * virtual methods that return nothing, and their answers come back later through the public
 * events, matched to the request by the ad unit's id. The `Is...Loaded`, height and density calls
 * are the exception, as they answer at once.
 */
#pragma once

#include "kestrel/platform/advertising/AdvertisingModels.h"

namespace Kestrel::Platform::Advertising {

/// Every id is that of an ad unit.
namespace AdvertisingAdapterDelegates {
using CallbackWithoutParams = Event<>;
using CallbackWithIdAndData = Event<std::string, AdvertisingCallbackInfoModel>;
using CallbackWithIdAndError = Event<std::string, AdvertisingCallbackErrorModel>;
using CallbackWithIdAndErrorAndData = Event<std::string, AdvertisingCallbackErrorModel, AdvertisingCallbackInfoModel>;
using CallbackWithIdAndDataAndReward = Event<std::string, AdvertisingCallbackInfoModel, AdvertisingCallbackRewardModel>;
} // namespace AdvertisingAdapterDelegates

/// One mediation service, as the manager needs it. Every load ends in one loaded or load-failed event. A show is
/// answered by display-failed, or by displayed and later hidden, with the reward before hidden. Only revenue may be
/// reported on another thread.
class IAdvertisingAdapter {
public:
    virtual ~IAdvertisingAdapter() = default;

    // Carries no id because it answers `Init` for the adapter as a whole. Until it is raised the
    // manager refuses to load or show.
    AdvertisingAdapterDelegates::CallbackWithoutParams AdapterInitialized;

    AdvertisingAdapterDelegates::CallbackWithIdAndData InterstitialLoaded;
    AdvertisingAdapterDelegates::CallbackWithIdAndError InterstitialLoadFailed;
    AdvertisingAdapterDelegates::CallbackWithIdAndData InterstitialDisplayed;
    // Unlike a failed load, which reports an error alone, a failed show also carries the ad's
    // data.
    AdvertisingAdapterDelegates::CallbackWithIdAndErrorAndData InterstitialDisplayFailed;
    AdvertisingAdapterDelegates::CallbackWithIdAndData InterstitialClicked;
    AdvertisingAdapterDelegates::CallbackWithIdAndData InterstitialHidden;
    AdvertisingAdapterDelegates::CallbackWithIdAndData InterstitialRevenuePaid;

    // Banners have no displayed, display-failed or hidden event, so nothing here tells how a
    // banner's show ended. Code that waits for a show to end must treat banners apart.
    AdvertisingAdapterDelegates::CallbackWithIdAndData BannerLoaded;
    AdvertisingAdapterDelegates::CallbackWithIdAndError BannerLoadFailed;
    AdvertisingAdapterDelegates::CallbackWithIdAndData BannerClicked;
    AdvertisingAdapterDelegates::CallbackWithIdAndData BannerRevenuePaid;
    AdvertisingAdapterDelegates::CallbackWithIdAndData BannerExpanded;
    AdvertisingAdapterDelegates::CallbackWithIdAndData BannerCollapsed;

    AdvertisingAdapterDelegates::CallbackWithIdAndData RewardedVideoLoaded;
    AdvertisingAdapterDelegates::CallbackWithIdAndError RewardedVideoLoadFailed;
    AdvertisingAdapterDelegates::CallbackWithIdAndData RewardedVideoDisplayed;
    AdvertisingAdapterDelegates::CallbackWithIdAndErrorAndData RewardedVideoFailedToDisplay;
    AdvertisingAdapterDelegates::CallbackWithIdAndData RewardedVideoClicked;
    AdvertisingAdapterDelegates::CallbackWithIdAndData RewardedVideoRevenuePaid;
    AdvertisingAdapterDelegates::CallbackWithIdAndData RewardedVideoHidden;
    // Has to come before `RewardedVideoHidden`, which closes the show: hidden with no reward
    // before it counts as shown without reward.
    AdvertisingAdapterDelegates::CallbackWithIdAndDataAndReward RewardedVideoReceivedReward;

    virtual void Init(const AdvertisingAdapterConfig& config) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialLoaded(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;
    // The position goes with the load, as `ShowBanner` takes just the id. Banners also have no
    // loaded query, so their state has to be followed through the events.
    virtual void LoadBanner(const std::string& adUnitId, AdvertisingBannerPosition bannerPosition) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // After `HideBanner` the manager still holds the unit as loaded; after this it does not.
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual float GetBannerHeight() = 0;
    virtual void LoadRewardedVideo(const std::string& adUnitId) = 0;
    virtual bool IsRewardedVideoLoaded(const std::string& adUnitId) = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual float GetScreenDensity() = 0;
};

// Kept apart from `IAdvertisingAdapter`, so that an adapter with no debugger need not implement
// it.
class IAdvertisingAdapterDebugger {
public:
    virtual ~IAdvertisingAdapterDebugger() = default;

    virtual void ShowAdapterDebugger() = 0;
};

} // namespace Kestrel::Platform::Advertising
