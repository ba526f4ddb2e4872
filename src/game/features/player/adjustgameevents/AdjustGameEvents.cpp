/*
 * Turns moments of play and purchases into named tracker events. Init subscribes to clicks, level
 * changes, displayed ads, the picture collection and payments. Milestones go through
 * TrackActionOnce, which remembers sent names in the user model, while purchases go through
 * TrackAction and may repeat. Free functions translate a level, a price or a pack id into an event
 * name, or into nothing. The model also keeps the count of rewarded videos.
 */
#include "game/features/player/adjustgameevents/AdjustGameEvents.h"

#include "engine/console/IDebugService.h"

namespace Features::AdjustGameEvents {

using namespace AdjustGameEventsConstants;
using Kestrel::Platform::Advertising::AdvertisingType;

namespace {

// These are levels arrived at, not levels completed.
constexpr int LevelMilestones[] = {4, 11, 26, 36, 41, 46, 51, 76, 91, 101, 126, 151, 176, 201, 251, 301, 351, 401, 501,
    601, 701, 801, 901, 1001, 1101, 1201, 1301, 1401, 1501, 1601, 1701, 1801, 1901, 2001, 2501, 3001, 3501, 4001, 4501,
    5001};
constexpr std::pair<std::int64_t, const char*> VideoMilestones[] = {
    {10, "10_rew_vid_5dayin"}, {15, "15_rew_vid_5dayin"}, {20, "20_rew_vid_5dayin"}, {30, "30_rew_vid_5dayin"}};
constexpr std::pair<const char*, const char*> Packs[] = {{"Pack1_usd_5_extra_0", "purchase_SmallPack_USD_5"},
    {"Pack2_usd_10_extra_0", "purchase_MiddlePack_USD_10"}, {"Pack3_usd_25_extra_0", "purchase_GreatPack_USD_25"},
    {"Pack4_usd_50_extra_0", "purchase_BestPack_USD_50"}};

class AdjustGameEventsDebugView final : public IOptionContainer {
public:
    explicit AdjustGameEventsDebugView(AdjustGameEventsService& service) : m_Service(service) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Adjust Events");
        options.Value("Reward Ad Watched Count", [this] { return m_Service.GetRewardedWatchedCountTracked(); });
        options.Action("Trigger Reward Ad Watched", [this] { m_Service.AddRewardedWatchedCountTracked(); });
    }

private:
    AdjustGameEventsService& m_Service;
};

} // namespace

// Gives no name for a level outside the list. Levels 4, 11 and 26 have names of their own.
std::optional<std::string> LevelMilestone(int newLevel)
{
    if (std::ranges::find(LevelMilestones, newLevel) == std::end(LevelMilestones))
        return std::nullopt;
    if (newLevel == 4)
        return "first_experience_point";
    if (newLevel == 11)
        return "activation_point";
    if (newLevel == 26)
        return "threshold_point";
    // Arriving at level 36 means that 35 is done, so the event is lvl_35_completed.
    return Format("lvl_{0}_completed", newLevel - 1);
}

// A price of 9.98 is in the first band and 9.99 in the second; 9.985 lies between them and gets no
// event, and neither does a price under 4.99.
std::optional<std::string> PriceBand(float virtualPrice)
{
    // Single precision, as the catalogue keeps prices: the gaps between the bands stay gaps.
    if (virtualPrice >= 4.99f && virtualPrice <= 9.98f)
        return EventsPurchase::Usd5To9;
    if (virtualPrice >= 9.99f && virtualPrice <= 14.98f)
        return EventsPurchase::Usd10To14;
    if (virtualPrice >= 14.99f)
        return EventsPurchase::Usd15Plus;
    return std::nullopt;
}

std::optional<std::string> PackEvent(const std::string& virtualId)
{
    for (const auto& [id, name] : Packs) {
        if (virtualId == id)
            return name;
    }
    return std::nullopt;
}

void AdjustGameEventsService::Init()
{
    // Every click comes here, but only the first one tracked without an error is sent.
    m_Board.OnAfterClick.Subscribe(this, [this] { TrackActionOnce(FirstGameAction); });
    m_Progress.OnLevelChanged.Subscribe(this, [this](int level) {
        if (const auto milestone = LevelMilestone(level))
            TrackActionOnce(*milestone);
    });
    m_Ads.AdUnitDisplayed.Subscribe(this, [this](const std::string&, AdvertisingType type) {
        if (type != AdvertisingType::RewardedVideo)
            return;
        TrackActionOnce(FirstRewardedAd);
        OnRewardedVideo();
    });
    m_Collection.OnNewApplicationStarted.Subscribe(
        this, [this](const auto&) { TrackActionOnce(FirstApplicationCompleted); });
    m_Payments.Events().ProductPurchased.Subscribe(this, &AdjustGameEventsService::OnPurchase);
    // A player who finished a picture before this feature came hears of it now.
    const auto history = m_CollectionUser.GetHistory();
    if (std::ranges::any_of(history, [](const auto& entry) { return entry.second.Completed; }))
        TrackActionOnce(FirstApplicationCompleted);
}

// The order matters: the name is looked up, sent, and only then recorded and saved.
void AdjustGameEventsService::TrackActionOnce(const std::string& name)
{
    if (std::ranges::find(m_Model.TrackedEvents, name) != m_Model.TrackedEvents.end())
        return;
    try {
        m_Tracker.Track(name, std::nullopt);
    } catch (const std::exception& error) {
        // Not recorded, so it is sent when its moment comes again.
        m_Logger.Error(error, "The milestone {0} could not be tracked", name);
        return;
    }
    // If saving fails, the name still stands in memory, so it isn't sent again in this run.
    m_Model.TrackedEvents.push_back(name);
    Save();
    m_Logger.Verbose("Tracked action: {action}", name);
}

void AdjustGameEventsService::Save()
{
    try {
        // Only an IOException is held back here; any other exception reaches the caller.
        m_Model.SaveData();
    } catch (const IOException& error) {
        m_Logger.Warning("The milestones wait to be saved: {0}", error);
    }
}

// Nothing is recorded, so the same name can be sent again with the next purchase. A failed event
// is logged and not repeated.
void AdjustGameEventsService::TrackAction(const std::string& name)
{
    try {
        m_Tracker.Track(name, std::nullopt);
        m_Logger.Verbose("Tracked action: {action}", name);
    } catch (const std::exception& error) {
        m_Logger.Error(error, "The event {0} could not be tracked", name);
    }
}

void AdjustGameEventsService::OnRewardedVideo()
{
    // A day equal to RewardedVideoDays still counts; after it the count stands still.
    if (m_Statistics.DaysPlaying() > RewardedVideoDays)
        return;
    ++m_Model.RewardedWatchedCountTracked;
    Save();
    for (const auto& [count, name] : VideoMilestones) {
        // The count must match exactly: the 10th video sends the first milestone, the 11th none,
        // the 15th the next.
        if (m_Model.RewardedWatchedCountTracked == count)
            TrackActionOnce(name);
    }
}

void AdjustGameEventsService::AddRewardedWatchedCountTracked()
{
    // The debug action takes the same path as a real video, day limit included, so past that limit
    // it changes nothing.
    OnRewardedVideo();
}

void AdjustGameEventsService::OnPurchase(
    const Kestrel::Platform::Payments::PaymentServiceEventsData::Purchase& purchase)
{
    if (!purchase.Product)
        return;
    // Band and pack are judged apart, so one purchase can send two events: Pack1_usd_5_extra_0 at
    // 4.99 sends Usd5To9 and purchase_SmallPack_USD_5.
    if (const auto band = PriceBand(purchase.Product->Product.VirtualPrice))
        TrackAction(*band);
    if (const auto pack = PackEvent(purchase.Product->VirtualId))
        TrackAction(*pack);
}

void AdjustGameEventsInitCommand::BindDependencies()
{
    Bind<AdjustGameEventsService>().ToSelf();
    BindLogger<AdjustGameEventsService>("AdjustGameEvents");
    BindUserModel<AdjustGameEventsService, AdjustGameEventsUserModel>();
}

Task<> AdjustGameEventsInitCommand::InitServices()
{
    Resolve<AdjustGameEventsService>().Init();
    return {};
}

void AdjustGameEventsInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<AdjustGameEventsDebugView>());
}

} // namespace Features::AdjustGameEvents
