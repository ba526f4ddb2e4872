/*
 * Turns the game's advertising requests into calls on a mediation service, and that service's
 * events into the adapter's own. A request goes straight through, with the ad format fixed by the
 * method that was called. Events come back through the handlers that Init subscribes before it
 * starts the service; Forward logs them and converts their reports to the manager's models. The
 * outcome of a load or a show therefore arrives as an event, not as a return value, and needs Init
 * to have run.
 */
#include "kestrel/platform/applovinmaxadapter/ApplovinMaxAdsAdapter.h"

#include "kestrel/platform/applovinmaxadapter/MaxAdInfoExtensions.h"

namespace Kestrel::Platform::ApplovinMaxAdapter {

using namespace Advertising;
using namespace Hosted::AdMediation;

namespace {

constexpr auto LimitedDataUse = "LDU";
// All 32 bits are zero, so alpha is zero whatever the order of the channels.
constexpr std::uint32_t Transparent = 0;

// The three overloads share one name so that Forward can convert a report by its type alone. An
// event that carries a further type of report needs another overload here.
auto ToModel(const AdInfo& info)
{
    return MaxAdInfoExtensions::ToCallbackData(info);
}

auto ToModel(const AdError& error)
{
    return MaxAdInfoExtensions::ToErrorCallbackData(error);
}

auto ToModel(const AdReward& reward)
{
    return MaxAdInfoExtensions::ToRewardData(reward);
}

} // namespace

ApplovinMaxAdsAdapter::ApplovinMaxAdsAdapter(IAdMediation& sdk, Logger logger) : m_Sdk(sdk), m_Logger(std::move(logger))
{
}

// The order matters: handlers and options are in place before Initialize, so that its completion
// report finds a subscriber and the service starts with the settings already given.
void ApplovinMaxAdsAdapter::Init(const AdvertisingAdapterConfig& config)
{
    m_Logger.Information("Init");
    m_Sdk.SetDataProcessingOptions({LimitedDataUse}, 0, 0);
    SubscribeToSdk();
    if (!config.UserId.empty())
        m_Sdk.SetUserId(config.UserId);
    if (config.DebugMode)
        m_Sdk.SetVerboseLogging(true);
    // Consent has three states: an unset value tells the service nothing, while a set false is
    // still passed on as a refusal.
    if (config.HasUserConsent)
        m_Sdk.SetHasUserConsent(*config.HasUserConsent);
    m_Sdk.Initialize();
}

void ApplovinMaxAdsAdapter::LoadInterstitial(const std::string& adUnitId)
{
    m_Logger.Information("LoadInterstitial: {0}", adUnitId);
    m_Sdk.Load(AdFormat::Interstitial, adUnitId);
}

bool ApplovinMaxAdsAdapter::IsInterstitialLoaded(const std::string& adUnitId)
{
    // Asked anew on each call; no answer is kept here that could go stale after a show.
    return m_Sdk.IsReady(AdFormat::Interstitial, adUnitId);
}

void ApplovinMaxAdsAdapter::ShowInterstitial(const std::string& adUnitId)
{
    m_Logger.Information("ShowInterstitial: {0}", adUnitId);
    m_Sdk.Show(AdFormat::Interstitial, adUnitId);
}

// Creates the banner first, since the two settings after it address it by its ad unit. A position
// outside the known range throws in ToMaxPosition, before anything is created. Putting the banner
// on screen is left to ShowBanner.
void ApplovinMaxAdsAdapter::LoadBanner(const std::string& adUnitId, AdvertisingBannerPosition bannerPosition)
{
    m_Logger.Information("LoadBanner: {0}", adUnitId);
    m_Sdk.CreateBanner(adUnitId, AdvertisingBannerPositionExtensions::ToMaxPosition(bannerPosition));
    m_Sdk.SetBannerExtraParameter(adUnitId, "adaptive_banner", "true");
    m_Sdk.SetBannerBackgroundColor(adUnitId, Transparent);
}

void ApplovinMaxAdsAdapter::ShowBanner(const std::string& adUnitId)
{
    m_Logger.Information("ShowBanner: {0}", adUnitId);
    m_Sdk.ShowBanner(adUnitId);
}

void ApplovinMaxAdsAdapter::HideBanner(const std::string& adUnitId)
{
    m_Logger.Information("HideBanner: {0}", adUnitId);
    m_Sdk.HideBanner(adUnitId);
}

void ApplovinMaxAdsAdapter::DestroyBanner(const std::string& adUnitId)
{
    m_Logger.Information("DestroyBanner: {0}", adUnitId);
    m_Sdk.DestroyBanner(adUnitId);
}

float ApplovinMaxAdsAdapter::GetBannerHeight()
{
    m_Logger.Information("GetBannerHeight");
    // The height is asked for the full width and without an ad unit, so it doesn't depend on a
    // particular banner.
    return m_Sdk.GetAdaptiveBannerHeight(IAdMediation::FullWidth);
}

void ApplovinMaxAdsAdapter::LoadRewardedVideo(const std::string& adUnitId)
{
    m_Logger.Information("LoadRewardedVideo: {0}", adUnitId);
    m_Sdk.Load(AdFormat::Rewarded, adUnitId);
}

bool ApplovinMaxAdsAdapter::IsRewardedVideoLoaded(const std::string& adUnitId)
{
    return m_Sdk.IsReady(AdFormat::Rewarded, adUnitId);
}

void ApplovinMaxAdsAdapter::ShowRewardedVideo(const std::string& adUnitId)
{
    m_Logger.Information("ShowRewardedVideo: {0}", adUnitId);
    m_Sdk.Show(AdFormat::Rewarded, adUnitId);
}

void ApplovinMaxAdsAdapter::SetMuted(bool muted)
{
    m_Logger.Information("{0}: {1}", "SetMuted", muted);
    m_Sdk.SetMuted(muted);
}

float ApplovinMaxAdsAdapter::GetScreenDensity()
{
    m_Logger.Information("GetScreenDensity");
    return m_Sdk.GetScreenDensity();
}

void ApplovinMaxAdsAdapter::ShowAdapterDebugger()
{
    m_Logger.Information("ShowAdapterDebugger");
    m_Sdk.ShowDebugger();
}

// Reports is deduced from the source event, so one template serves events with different payloads:
// an AdError, for example, reaches the target as an AdvertisingCallbackErrorModel. The handler
// keeps a view of the name and a reference to the target, so pass a string literal and a member
// event, which last as long as the subscription needs them.
template <class... Reports, class Target>
void ApplovinMaxAdsAdapter::Forward(std::string_view name, Event<std::string, Reports...>& source, Target& target)
{
    source.Subscribe(this, [this, name, &target](const std::string& adUnitId, const Reports&... reports) {
        m_Logger.Information("{0}: {1}", name, adUnitId);
        // The log line is written either way; without listeners the conversion is skipped, and
        // with it the building of the waterfall text.
        if (target.HasSubscribers())
            target.Invoke(adUnitId, ToModel(reports)...);
    });
}

void ApplovinMaxAdsAdapter::SubscribeToSdk()
{
    // Subscribed by hand because this event carries no ad unit, which Forward expects as the first
    // argument.
    m_Sdk.Initialized.Subscribe(this, [this] {
        m_Logger.Information("OnSdkInitialized");
        AdapterInitialized.Invoke();
    });

    AdEvents& interstitial = m_Sdk.EventsOf(AdFormat::Interstitial);
    Forward("OnInterstitialLoadedEvent", interstitial.Loaded, InterstitialLoaded);
    Forward("OnInterstitialLoadFailedEvent", interstitial.LoadFailed, InterstitialLoadFailed);
    Forward("OnInterstitialDisplayedEvent", interstitial.Displayed, InterstitialDisplayed);
    Forward("OnInterstitialClickedEvent", interstitial.Clicked, InterstitialClicked);
    Forward("OnInterstitialHiddenEvent", interstitial.Hidden, InterstitialHidden);
    Forward("OnInterstitialAdFailedToDisplayEvent", interstitial.DisplayFailed, InterstitialDisplayFailed);
    Forward("OnInterstitialRevenuePaidEvent", interstitial.RevenuePaid, InterstitialRevenuePaid);

    // Banners have expanded and collapsed events in place of the displayed, hidden and
    // display-failed ones that are forwarded for the other two formats.
    AdEvents& banner = m_Sdk.EventsOf(AdFormat::Banner);
    Forward("OnBannerAdLoadedEvent", banner.Loaded, BannerLoaded);
    Forward("OnBannerAdLoadFailedEvent", banner.LoadFailed, BannerLoadFailed);
    Forward("OnBannerAdClickedEvent", banner.Clicked, BannerClicked);
    Forward("OnBannerAdRevenuePaidEvent", banner.RevenuePaid, BannerRevenuePaid);
    Forward("OnBannerAdExpandedEvent", banner.Expanded, BannerExpanded);
    Forward("OnBannerAdCollapsedEvent", banner.Collapsed, BannerCollapsed);

    AdEvents& rewarded = m_Sdk.EventsOf(AdFormat::Rewarded);
    Forward("OnRewardedAdLoadedEvent", rewarded.Loaded, RewardedVideoLoaded);
    Forward("OnRewardedAdLoadFailedEvent", rewarded.LoadFailed, RewardedVideoLoadFailed);
    Forward("OnRewardedAdDisplayedEvent", rewarded.Displayed, RewardedVideoDisplayed);
    Forward("OnRewardedAdClickedEvent", rewarded.Clicked, RewardedVideoClicked);
    Forward("OnRewardedAdRevenuePaidEvent", rewarded.RevenuePaid, RewardedVideoRevenuePaid);
    Forward("OnRewardedAdHiddenEvent", rewarded.Hidden, RewardedVideoHidden);
    Forward("OnRewardedAdFailedToDisplayEvent", rewarded.DisplayFailed, RewardedVideoFailedToDisplay);
    // The reward has an event of its own, apart from Hidden, so a listener shouldn't take the
    // closing of the ad as proof that a reward was earned.
    Forward("OnRewardedAdReceivedRewardEvent", rewarded.RewardReceived, RewardedVideoReceivedReward);
}

} // namespace Kestrel::Platform::ApplovinMaxAdapter
