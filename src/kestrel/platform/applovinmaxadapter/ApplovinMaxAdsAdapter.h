/*
 * Declares the adapter between the advertising manager's interface and the mediation service,
 * along with the settings that hold the AdMob application ids. Requests enter through the
 * overridden methods, and reports leave through events that the adapter doesn't declare itself but
 * inherits.
 */
#pragma once

#include "hosted/admediation/IAdMediation.h"
#include "kestrel/platform/advertising/AdvertisingSettingsObject.h"
#include "kestrel/platform/advertising/IAdvertisingAdapter.h"

namespace Kestrel::Platform::ApplovinMaxAdapter {

/// Read when the application is packaged, not while it runs.
struct AdvertisingSettingsAdMobAddition : Advertising::AdvertisingSettingsBaseAddition {
    std::string AdMobIosAppId;
    std::string AdMobAndroidAppId;

    // The recorded names carry an "m_" prefix that the members lack. They are given as strings, so
    // renaming a member leaves them alone, while changing a string changes the recorded name.
    RECORD(As("m_AdMobIosAppId", AdMobIosAppId), As("m_AdMobAndroidAppId", AdMobAndroidAppId))
};

/// Passes the manager's requests to the mediation service and its reports back. It keeps no state.
class ApplovinMaxAdsAdapter final : public Owner,
                                    public Advertising::IAdvertisingAdapter,
                                    public Advertising::IAdvertisingAdapterDebugger {
public:
    ApplovinMaxAdsAdapter(Hosted::AdMediation::IAdMediation& sdk, Logger logger);

    void Init(const Advertising::AdvertisingAdapterConfig& config) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialLoaded(const std::string& adUnitId) override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadBanner(const std::string& adUnitId, Advertising::AdvertisingBannerPosition bannerPosition) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    float GetBannerHeight() override;
    void LoadRewardedVideo(const std::string& adUnitId) override;
    bool IsRewardedVideoLoaded(const std::string& adUnitId) override;
    void ShowRewardedVideo(const std::string& adUnitId) override;
    void SetMuted(bool muted) override;
    float GetScreenDensity() override;
    void ShowAdapterDebugger() override;

private:
    // Called from Init, ahead of the service's own initialization.
    void SubscribeToSdk();
    // Defined in the source file, which is enough as long as the calls to it stay there too.
    template <class... Reports, class Target>
    void Forward(std::string_view name, Event<std::string, Reports...>& source, Target& target);

    // Held by reference and not owned: the service must outlive the adapter.
    Hosted::AdMediation::IAdMediation& m_Sdk;
    Logger m_Logger;
};

} // namespace Kestrel::Platform::ApplovinMaxAdapter
