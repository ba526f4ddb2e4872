/*
 * Reports player milestones and purchases to the attribution tracker. A saved user model keeps the
 * names of tracked events and a count of watched rewarded ads, so both outlive a session. The
 * service works on that model together with the tracker and the board, progress, ad, statistics,
 * payment and collection services. Free functions turn a level, a price or a pack id into an event
 * name, or into nothing when there is none to send. The init command binds these parts and starts
 * them.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/IPaperCutApplicationCollectionUserService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/adjust/AdjustTracker.h"
#include "kestrel/platform/advertising/IAdvertisingManagerCallbacks.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/payments/IPaymentService.h"
#include "kestrel/template/useranalytics/IUserAnalyticsService.h"

namespace Features::AdjustGameEvents {

namespace AdjustGameEventsConstants {
inline constexpr auto FirstGameAction = "first_game_action";
inline constexpr auto FirstRewardedAd = "first_rewarded_ad";
inline constexpr auto FirstApplicationCompleted = "first_application_completed";
inline constexpr std::int64_t RewardedVideoDays = 5;
namespace EventsPurchase {
// The bands do not touch: 9.98 still belongs to this one, 9.985 to none, and 9.99 to the next.
inline constexpr auto Usd5To9 = "purchase_USD_5_9";
inline constexpr auto Usd10To14 = "purchase_USD_10_14";
inline constexpr auto Usd15Plus = "purchase_USD_15_plus";
} // namespace EventsPurchase
} // namespace AdjustGameEventsConstants

// A new player starts with no tracked events and a count of zero.
class AdjustGameEventsUserModel final : public BaseSaveModel<AdjustGameEventsUserModel> {
public:
    // A plain list, so nothing in the type itself keeps a name from being stored twice.
    std::vector<std::string> TrackedEvents;
    std::int64_t RewardedWatchedCountTracked = 0;

    void SaveData() { Save(); }

    // The member names are given to the record here, so a new field has to be added to this list
    // as well to be stored.
    RECORD(TrackedEvents, RewardedWatchedCountTracked)
};

/// The name of the milestone that a new level is, if it is one.
std::optional<std::string> LevelMilestone(int newLevel);
/// The name of the price band of a catalogue price, if it falls in one.
std::optional<std::string> PriceBand(float virtualPrice);
// Works from the catalogue id alone, not the price: "Pack2_usd_10_extra_0" gives
// "purchase_MiddlePack_USD_10", while "coins_4" gives nothing.
std::optional<std::string> PackEvent(const std::string& virtualId);

// A narrow view of the service for debug tools, which can raise and read the count without seeing
// the tracking itself.
class IAdjustGameEventsDebugger {
public:
    virtual ~IAdjustGameEventsDebugger() = default;

    virtual void AddRewardedWatchedCountTracked() = 0;
    virtual std::string GetRewardedWatchedCountTracked() const = 0;
};

/// The milestones of a player's life for the attribution service: each once a player; purchases every time.
class AdjustGameEventsService final : public IAdjustGameEventsDebugger, public Owner {
public:
    // Only stores its arguments; the work waits for `Init`. Everything but the logger is kept by
    // reference and must outlive the service.
    AdjustGameEventsService(Logger logger, AdjustGameEventsUserModel& model,
        Kestrel::Platform::Adjust::IAdjustTrackerService& tracker, MahjongGame::IMahjongService& board,
        UserProgress::IUserProgressService& progress, Kestrel::Platform::Advertising::IAdvertisingManagerCallbacks& ads,
        Kestrel::Template::Features::UserAnalytics::IUserAnalyticsService& statistics,
        Kestrel::Platform::Payments::IPaymentService& payments,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionService& collection,
        PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& collectionUser)
        : m_Logger(std::move(logger)),
          m_Model(model),
          m_Tracker(tracker),
          m_Board(board),
          m_Progress(progress),
          m_Ads(ads),
          m_Statistics(statistics),
          m_Payments(payments),
          m_Collection(collection),
          m_CollectionUser(collectionUser)
    {
    }

    void Init();
    void AddRewardedWatchedCountTracked() override;
    std::string GetRewardedWatchedCountTracked() const override
    {
        // Reads the model in memory, so a change whose save was refused still shows here.
        return std::to_string(m_Model.RewardedWatchedCountTracked);
    }

private:
    /// A disk that refuses the save leaves the change in memory for the next one.
    void Save();
    // Kept apart from `TrackAction` because milestones are reported once a player and purchases
    // every time.
    void TrackActionOnce(const std::string& name);
    void TrackAction(const std::string& name);
    void OnRewardedVideo();
    void OnPurchase(const Kestrel::Platform::Payments::PaymentServiceEventsData::Purchase& purchase);

    Logger m_Logger;
    AdjustGameEventsUserModel& m_Model;
    Kestrel::Platform::Adjust::IAdjustTrackerService& m_Tracker;
    MahjongGame::IMahjongService& m_Board;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Platform::Advertising::IAdvertisingManagerCallbacks& m_Ads;
    Kestrel::Template::Features::UserAnalytics::IUserAnalyticsService& m_Statistics;
    Kestrel::Platform::Payments::IPaymentService& m_Payments;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionService& m_Collection;
    PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService& m_CollectionUser;
};

// The overrides are private, so start-up reaches them only through the base class.
class AdjustGameEventsInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Features::AdjustGameEvents
