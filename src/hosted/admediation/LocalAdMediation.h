#pragma once

#include "hosted/admediation/IAdMediation.h"

#include <map>
#include <set>

namespace Hosted::AdMediation {

/// Serves sample advertisements that earn imaginary revenue. It answers every request, on a later frame, and an ad that
/// is left alone ends by itself. `AdPresenter` puts its state on screen.
class LocalAdMediation final : public Owner, public IAdMediation {
public:
    static constexpr double InterstitialSeconds = 3;
    static constexpr double RewardedSeconds = 5;
    /// How long a rewarded ad stays after its reward.
    static constexpr double ThanksSeconds = 1;
    static constexpr double BannerRefreshSeconds = 60;
    static constexpr float BannerHeight = 50;
    static constexpr float Density = 2.4f;

    struct PlayingAd {
        AdFormat Format;
        std::string UnitId;
        int Creative = 0;
        double Duration = 0;
        double Elapsed = 0;
        bool WasClicked = false;
        bool IsClosing = false;

        bool IsWatched() const { return Elapsed >= Duration; }
    };

    struct Banner {
        BannerPosition Position = BannerPosition::TopCenter;
        int Creative = 0;
        bool IsLoaded = false;
        bool IsShown = false;
        bool HasPaid = false;
        OrderedMap<std::string, std::string> Extras = {};
        std::uint32_t Background = 0xFFFFFFFF;
    };

    /// What lies over the game besides an ad.
    enum class Sheet { None, ExpandedBanner, Debugger };

    /// Something that is on screen has changed.
    Event<> Changed;

    // Trouble on request. Loads also fail while the device is offline.
    bool FailLoads = false;
    bool FailShows = false;
    double LoadSeconds = 0.1;
    void ExpireLoadedAds() { m_Ready.clear(); }

    const std::optional<PlayingAd>& Playing() const { return m_Playing; }
    /// Null while none is on screen.
    const Banner* VisibleBanner() const;
    Sheet OpenSheet() const { return m_Sheet; }
    /// Its settings and units, for the debugger.
    std::string Report() const;

    // What the player does.
    void ClickAd();
    void CloseAd();
    void ClickBanner();
    void CloseSheet();

    AdEvents& EventsOf(AdFormat format) override { return m_Events[format]; }
    void SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state) override;
    void SetUserId(const std::string& userId) override { m_Settings["User"] = userId; }
    void SetVerboseLogging(bool isVerbose) override { m_Settings["Verbose"] = ToText(isVerbose); }
    void SetHasUserConsent(bool hasConsent) override { m_Settings["Consent"] = ToText(hasConsent); }
    void SetMuted(bool isMuted) override { m_Settings["Muted"] = ToText(isMuted); }
    void Initialize() override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;
    void CreateBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& unitId, std::uint32_t rgba) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;
    float GetAdaptiveBannerHeight(float) const override { return BannerHeight; }
    float GetScreenDensity() const override { return Density; }
    void ShowDebugger() override;

private:
    Task<> AnnounceInitialized();
    Task<> Fetch(AdFormat format, std::string unitId);
    Task<> Play(AdFormat format, std::string unitId);
    Task<> PlayUntil(double seconds);
    Task<> RunBanner(std::string unitId, CancellationToken token);
    std::optional<AdError> ShowError(bool wasReady) const;
    void Pay(AdFormat format, const std::string& unitId);
    void SetSheet(Sheet sheet);
    AdInfo InfoOf(AdFormat format, const std::string& unitId) const;
    Waterfall WaterfallOf(NetworkLoadState state, const std::string& error = {}) const;

    std::map<AdFormat, AdEvents> m_Events;
    OrderedMap<std::string, std::string> m_Settings;
    std::set<std::pair<AdFormat, std::string>> m_Ready;
    std::optional<PlayingAd> m_Playing;
    int m_PlayedCount = 0;
    OrderedMap<std::string, Banner> m_Banners;
    std::string m_LastShownBanner;
    CancellationTokenSource m_BannerRun;
    Sheet m_Sheet = Sheet::None;
    double m_Revenue = 0;
};

} // namespace Hosted::AdMediation
