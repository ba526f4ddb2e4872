/*
 * Simulates an ad network with timed coroutines and reports through the same events a real one
 * would raise. Fetch turns a request into a ready ad or a loaded banner, Play uses up a ready ad
 * and runs it to its end, and RunBanner pays for and refreshes the banner last shown. Changes to
 * what is on screen raise Changed, so that a view can read the state again. A full-screen ad has
 * to be loaded before Show, and a banner has to be created before its other calls have an effect.
 */
#include "hosted/admediation/LocalAdMediation.h"

#include "engine/device/Network.h"

namespace Hosted::AdMediation {
namespace {

constexpr auto NetworkName = "Sample Network";

// Codes count up from 1, so Offline is 2 and DisplayRefused is 5; zero stays the Code of a default
// AdError.
enum ErrorCode { NoFill = 1, Offline, NotReady, AlreadyShowing, DisplayRefused };

double RevenueOf(AdFormat format)
{
    switch (format) {
    case AdFormat::Interstitial: return 0.008;
    case AdFormat::Rewarded: return 0.015;
    case AdFormat::Banner: return 0.0004;
    }
    // Reached only by a value outside the three enumerators.
    return 0;
}

} // namespace

// Looks at the last shown banner alone: hiding it brings back no earlier one, even if that is
// still marked as shown. The pointer leads into m_Banners, so it must not be kept past a change to
// that map.
const LocalAdMediation::Banner* LocalAdMediation::VisibleBanner() const
{
    const Banner* banner = m_Banners.TryGet(m_LastShownBanner);
    return banner && banner->IsShown && banner->IsLoaded ? banner : nullptr;
}

std::string LocalAdMediation::Report() const
{
    std::vector<std::string> lines;
    for (const auto& [name, value] : m_Settings)
        lines.push_back(Format("{0}: {1}", name, value));
    for (const auto& [format, unitId] : m_Ready)
        lines.push_back(Format("{0}: {1}, ready", unitId, format));
    for (const auto& [unitId, banner] : m_Banners) {
        // A banner that was shown before its load finished reads "not loaded".
        const auto state = banner.IsLoaded ? (banner.IsShown ? "shown" : "hidden") : "not loaded";
        lines.push_back(Format("{0}: {1}, {2}, #{3:X8}, {4}", unitId, banner.Position, state, banner.Background,
            Serialize(banner.Extras)));
    }
    // One interstitial and one banner payment give 0.008 + 0.0004, printed as 0.0084.
    lines.push_back(Format("Simulated revenue: {0:F4} USD", m_Revenue));
    return Strings::Join("\n", lines);
}

void LocalAdMediation::ClickAd()
{
    if (!m_Playing)
        return;
    // Changed is not raised here, because PlayUntil raises it after each frame of the ad.
    m_Playing->WasClicked = true;
    const PlayingAd ad = *m_Playing;
    EventsOf(ad.Format).Clicked.SafeInvoke(ad.UnitId, InfoOf(ad.Format, ad.UnitId));
}

// Only asks for the end. PlayUntil sees the flag, and Play then clears m_Playing and raises
// Hidden.
void LocalAdMediation::CloseAd()
{
    if (m_Playing)
        m_Playing->IsClosing = true;
}

void LocalAdMediation::ClickBanner()
{
    if (!VisibleBanner() || m_Sheet != Sheet::None)
        return;
    // Taken before the handlers run, so Clicked and Expanded name the same unit even if a handler
    // shows another banner.
    const AdInfo info = InfoOf(AdFormat::Banner, m_LastShownBanner);
    EventsOf(AdFormat::Banner).Clicked.SafeInvoke(info.UnitId, info);
    SetSheet(Sheet::ExpandedBanner);
    EventsOf(AdFormat::Banner).Expanded.SafeInvoke(info.UnitId, info);
}

void LocalAdMediation::CloseSheet()
{
    SetSheet(Sheet::None);
}

void LocalAdMediation::SetDataProcessingOptions(const std::vector<std::string>& options, int country, int state)
{
    m_Settings["Data processing"] = Format("[{0}], {1}, {2}", Strings::Join(", ", options), country, state);
}

void LocalAdMediation::Initialize()
{
    AnnounceInitialized();
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId)
{
    Fetch(format, unitId);
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unitId) const
{
    return m_Ready.contains({format, unitId});
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId)
{
    Play(format, unitId);
}

void LocalAdMediation::CreateBanner(const std::string& unitId, BannerPosition position)
{
    // Creating a unit that exists moves it and loads it again, but keeps its extras, background
    // and shown state.
    m_Banners[unitId].Position = position;
    Fetch(AdFormat::Banner, unitId);
}

void LocalAdMediation::SetBannerExtraParameter(
    const std::string& unitId, const std::string& key, const std::string& value)
{
    if (Banner* banner = m_Banners.TryGet(unitId))
        banner->Extras[key] = value;
}

void LocalAdMediation::SetBannerBackgroundColor(const std::string& unitId, std::uint32_t rgba)
{
    if (Banner* banner = m_Banners.TryGet(unitId))
        banner->Background = rgba;
}

void LocalAdMediation::ShowBanner(const std::string& unitId)
{
    Banner* banner = m_Banners.TryGet(unitId);
    if (!banner)
        return;
    banner->IsShown = true;
    m_LastShownBanner = unitId;
    // The run belongs to the last shown banner, so showing another one moves the refresh cycle to
    // it.
    RunBanner(unitId, m_BannerRun.Restart());
    Changed.SafeInvoke();
}

void LocalAdMediation::HideBanner(const std::string& unitId)
{
    if (Banner* banner = m_Banners.TryGet(unitId))
        banner->IsShown = false;
    // Hiding a banner other than the last shown one must leave the current refresh cycle running.
    if (unitId == m_LastShownBanner)
        m_BannerRun.Cancel();
    Changed.SafeInvoke();
}

void LocalAdMediation::DestroyBanner(const std::string& unitId)
{
    // Has to come before the erase: it cancels the run of the last shown banner, and RunBanner
    // expects to find its entry in m_Banners.
    HideBanner(unitId);
    m_Banners.erase(unitId);
}

void LocalAdMediation::ShowDebugger()
{
    SetSheet(Sheet::Debugger);
}

Task<> LocalAdMediation::AnnounceInitialized()
{
    co_await Wait::NextFrame();
    Initialized.SafeInvoke();
}

// The unit id is taken by value because the coroutine outlives the call, and a reference could
// dangle after the first wait. The same holds for Play and RunBanner.
Task<> LocalAdMediation::Fetch(AdFormat format, std::string unitId)
{
    co_await Wait::RealSeconds(LoadSeconds);
    // Read after the wait, so a switch flipped or a connection lost while loading still decides
    // the outcome. FailLoads wins over being offline.
    if (FailLoads || !Network::IsOnline()) {
        AdError error = FailLoads ? AdError{NoFill, "No fill"} : AdError{Offline, "No connection"};
        error.Waterfall = WaterfallOf(NetworkLoadState::FailedToLoad, error.Message);
        EventsOf(format).LoadFailed.SafeInvoke(unitId, error);
        co_return;
    }

    if (format != AdFormat::Banner) {
        // A set holds the pair once, so loading a unit twice before showing it still gives one ad.
        m_Ready.emplace(format, unitId);
    } else if (Banner* banner = m_Banners.TryGet(unitId)) {
        banner->IsLoaded = true;
        // A new creative may earn again; RunBanner pays when it next looks.
        banner->HasPaid = false;
        ++banner->Creative;
        Changed.SafeInvoke();
    }
    EventsOf(format).Loaded.SafeInvoke(unitId, InfoOf(format, unitId));
}

Task<> LocalAdMediation::Play(AdFormat format, std::string unitId)
{
    // The ad is used up before the wait, even if showing it then fails, so another Show needs
    // another Load.
    const bool wasReady = m_Ready.erase({format, unitId}) > 0;
    co_await Wait::NextFrame();

    const AdEvents& events = EventsOf(format);
    const AdInfo info = InfoOf(format, unitId);
    if (const auto error = ShowError(wasReady)) {
        events.DisplayFailed.SafeInvoke(unitId, *error, info);
        co_return;
    }

    const bool isRewarded = format == AdFormat::Rewarded;
    m_Playing = PlayingAd{format, unitId, m_PlayedCount++, isRewarded ? RewardedSeconds : InterstitialSeconds};
    Changed.SafeInvoke();
    events.Displayed.SafeInvoke(unitId, info);
    Pay(format, unitId);

    co_await PlayUntil(m_Playing->Duration);
    // A rewarded ad closed after 3 of its 5 seconds skips this and goes straight to Hidden. One
    // watched to the end is rewarded, then stays until 6 seconds unless it is closed.
    if (isRewarded && m_Playing->IsWatched()) {
        events.RewardReceived.SafeInvoke(unitId, info, {"sample", 1});
        co_await PlayUntil(m_Playing->Duration + ThanksSeconds);
    }

    // Cleared before Hidden is raised, so a handler already finds no ad playing.
    m_Playing.reset();
    Changed.SafeInvoke();
    events.Hidden.SafeInvoke(unitId, info);
}

// Counts unscaled time, since the game's time scale may be zero behind an ad. Needs m_Playing to
// be set for as long as it runs.
Task<> LocalAdMediation::PlayUntil(double seconds)
{
    while (m_Playing->Elapsed < seconds && !m_Playing->IsClosing) {
        co_await Wait::NextFrame();
        m_Playing->Elapsed += Time::UnscaledDelta();
        Changed.SafeInvoke();
    }
}

Task<> LocalAdMediation::RunBanner(std::string unitId, CancellationToken token)
{
    co_await Wait::NextFrame(token);
    while (!token.IsCancellationRequested()) {
        // HasPaid is set as it is tested, so each loaded creative pays at most once, also when the
        // banner is hidden and shown again. A failed refresh leaves it set, and nothing more is
        // paid.
        if (Banner& banner = m_Banners.at(unitId); banner.IsLoaded && !std::exchange(banner.HasPaid, true))
            Pay(AdFormat::Banner, unitId);
        co_await Wait::RealSeconds(BannerRefreshSeconds, token);
        co_await Fetch(AdFormat::Banner, unitId);
    }
}

// The order decides which error is reported: a unit that was not loaded gives NotReady even while
// another ad is playing.
std::optional<AdError> LocalAdMediation::ShowError(bool wasReady) const
{
    if (!wasReady)
        return AdError{NotReady, "The ad is not ready"};
    if (m_Playing)
        return AdError{AlreadyShowing, "Another ad is showing"};
    if (FailShows)
        return AdError{DisplayRefused, "The ad could not be displayed"};
    return std::nullopt;
}

void LocalAdMediation::Pay(AdFormat format, const std::string& unitId)
{
    m_Revenue += RevenueOf(format);
    EventsOf(format).RevenuePaid.SafeInvoke(unitId, InfoOf(format, unitId));
}

void LocalAdMediation::SetSheet(Sheet sheet)
{
    // The new sheet is in place before any event goes out, so handlers read the current state.
    // Opening the debugger over an expanded banner raises Collapsed too.
    const Sheet previous = std::exchange(m_Sheet, sheet);
    Changed.SafeInvoke();
    if (previous == Sheet::ExpandedBanner) {
        const AdInfo info = InfoOf(AdFormat::Banner, m_LastShownBanner);
        EventsOf(AdFormat::Banner).Collapsed.SafeInvoke(info.UnitId, info);
    }
}

AdInfo LocalAdMediation::InfoOf(AdFormat format, const std::string& unitId) const
{
    return {.UnitId = unitId,
        .Format = Strings::ToUpper(EnumName(format)),
        .Network = NetworkName,
        .NetworkPlacement = "sample_" + unitId,
        .Creative = "sample",
        .Revenue = RevenueOf(format),
        .RevenuePrecision = "estimated",
        .Waterfall = WaterfallOf(NetworkLoadState::AdLoaded)};
}

Waterfall LocalAdMediation::WaterfallOf(NetworkLoadState state, const std::string& error) const
{
    // Follows the current LoadSeconds: 0.1 becomes 100 milliseconds.
    const auto latency = static_cast<std::int64_t>(LoadSeconds * 1000);
    return {.Name = "Local",
        .TestName = "Control",
        .Responses = {{state, NetworkName, latency, error}},
        .LatencyMillis = latency};
}

} // namespace Hosted::AdMediation
