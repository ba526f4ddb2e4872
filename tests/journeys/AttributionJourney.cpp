/*
 * Plays a player's way through starts, won levels, a purchase, an ad and a finished picture, then
 * compares two records: the calls the local attribution service kept and the lines written for
 * analytics. The helpers read a record anew at each call, so a check sees what has been written by
 * then, and the tests wait before they look. Both records outlive a restart, which lets a count
 * show that a milestone isn't sent a second time.
 */
#include "engine/device/Preferences.h"
#include "hosted/attribution/LocalAttributionSdk.h"
#include "hosted/realtimedatabase/IRealtimeDatabase.h"
#include "kestrel/platform/adjust/AdjustTracker.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/AdPlay.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/StorePlay.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using Hosted::Attribution::AttributionSettings;
using Hosted::Attribution::LocalAttributionSdk;

/// What the attribution service hears of a player, and what analytics hears of the attribution.
class AttributionJourney : public Journey {
protected:
    /// The tracker names of the recorded events, in order.
    static std::vector<std::string> TrackedNames()
    {
        // Events are recorded under their token, so the table's AndroidId leads back to the
        // readable name. A token without a row is kept as it is, so an unknown event still shows
        // up in a comparison.
        const auto table = Kestrel::Platform::Adjust::AdjustTrackerEntitiesProvider().GetAvailable().value();
        std::vector<std::string> names;
        for (const Json& entry : LocalAttributionSdk::Recorded()) {
            if (const Json* token = entry.Find("event")) {
                const auto row = std::ranges::find(
                    table, token->AsString(), &Kestrel::Platform::Adjust::AdjustTrackerEntity::AndroidId);
                names.push_back(row == table.end() ? token->AsString() : row->TrackerName);
            }
        }
        return names;
    }

    // Turns the name into its token and walks the whole record, so a later match replaces an
    // earlier one. The name must have a row in the table; an event that wasn't sent gives an empty
    // result.
    static std::optional<Json> LastEvent(const std::string& name)
    {
        const auto table = Kestrel::Platform::Adjust::AdjustTrackerEntitiesProvider().GetAvailable().value();
        const auto row = std::ranges::find(table, name, &Kestrel::Platform::Adjust::AdjustTrackerEntity::TrackerName);
        std::optional<Json> last;
        for (const Json& entry : LocalAttributionSdk::Recorded()) {
            if (const Json* token = entry.Find("event"); token && token->AsString() == row->AndroidId)
                last = entry;
        }
        return last;
    }

    long Count(const std::string& name) const { return std::ranges::count(TrackedNames(), name); }

    // A later line for the property overwrites an earlier one, which leaves the value set last, or
    // an empty string if it was never set.
    std::string UserProperty(const std::string& name) const
    {
        std::string value;
        for (const Json& entry : JsonLinesRecorder("analytics").ReadAll()) {
            if (const Json* property = entry.Find("userProperty"); property && property->AsString() == name)
                value = entry["value"].AsString();
        }
        return value;
    }
};

TEST_F(AttributionJourney, TheServiceHearsOfTheStartTheFirstStepsAPurchaseAndAnAdOnceEach)
{
    Start();
    // A copy taken at the start. The indexes below rely on both callback parameters being recorded
    // ahead of the start entry.
    const auto record = LocalAttributionSdk::Recorded();
    ASSERT_GE(record.size(), 3u);
    EXPECT_EQ(record[0]["globalCallbackParameter"].AsString(), "client_install_id");
    EXPECT_EQ(record[1]["globalCallbackParameter"].AsString(), "user_id");
    EXPECT_EQ(record[1]["value"].AsString(), Resolve<Kestrel::Template::UserData::UserModel>().UserId());
    EXPECT_TRUE(record[2].Contains("start"));
    Until([this] { return !Analytics("adjust_session_callback").empty(); });
    EXPECT_EQ(Analytics("adjust_session_callback")[0].at("is_success"), "True");
    EXPECT_EQ(Analytics("att_authorization_status").at(0).at("status"), "-2147483648");
    EXPECT_EQ(UserProperty("tracking_network"), "Organic");
    EXPECT_EQ(UserProperty("tracking_sys_id"), record[2]["adid"].AsString());

    UntilBoardReady(*this);
    TapTile(*this, FreeTiles(*this).at(0));
    Wait(0.5);
    // The whole list is compared, so the tap must have sent this event and nothing else may have
    // been sent before it.
    EXPECT_EQ(TrackedNames(), std::vector<std::string>{"first_game_action"});
    WinLevel(*this);

    StartInLobby(*this, 3);
    Quit();
    StartAtLevel(*this, 3);
    UntilBoardReady(*this);
    WinLevel(*this);
    Wait(1);
    EXPECT_EQ(Count("first_experience_point"), 1);

    StartInLobby(*this, 12);
    Tap("coins");
    Tap("coins_4 > buy");
    ConfirmPurchase(*this);
    Wait(1);
    const auto purchase = LastEvent("purchase");
    ASSERT_TRUE(purchase);
    EXPECT_DOUBLE_EQ((*purchase)["revenue"].AsDouble(), 9.99);
    EXPECT_TRUE((*purchase)["callbackParameters"].Contains("store_transaction_id"));
    EXPECT_TRUE((*purchase)["callbackParameters"].Contains("client_install_id"));
    EXPECT_EQ(Count("purchase_USD_10_14"), 1);

    Tap("collect");
    UntilGone("purchasePopup");
    Tap("coins");
    UntilAdReady(*this, "shop_free_coins");
    Tap("free_coins > watch");
    WatchAd(*this);
    Wait(1);
    EXPECT_EQ(Count("rewarded_ad"), 1);
    EXPECT_EQ(Count("first_rewarded_ad"), 1);

    Restart();
    Wait(2);
    // Still one, neither none nor two: the record is kept over the restart and the event isn't
    // sent again.
    EXPECT_EQ(Count("first_game_action"), 1);
    EXPECT_EQ(Analytics("att_authorization_status").size(), 1u);
}

TEST_F(AttributionJourney, AnUnattributedInstallIsCheckedAgainstItsRecordUntilOneIsThere)
{
    Launch();
    AttributionSettings{.Network = "Unattributed", .Campaign = ""}.Write();
    Until([this] { return !Analytics("attrib_valid_requested").empty(); });
    EXPECT_EQ(Analytics("attrib_valid_requested")[0].at("user_data_status"), "False");
    EXPECT_FALSE(Analytics("attrib_valid_requested")[0].contains("new_attr"));
    EXPECT_EQ(UserProperty("tracking_network"), "Unattributed");

    Json record = Json::Object();
    record["AdjustAttribution"] = Json::Object();
    // The record is filed under the player's own id. Its "n" comes back below as the network and
    // its "c" as the campaign.
    record["AdjustAttribution"][Resolve<Kestrel::Template::UserData::UserModel>().UserId()] =
        Json::Object({{"n", "Meadow Ads"}, {"c", "spring_tiles"}});
    Hosted::RealtimeDatabase::RealtimeDatabaseSettings{.Values = record}.Write();
    Restart();
    Wait(3);
    EXPECT_EQ(Analytics("attrib_valid_requested").size(), 1u) << "An hour must pass between attempts";

    // One second past the hour of 3600 seconds, so the next start may try again and now finds the
    // record.
    Skip(3601);
    Restart();
    Until([this] { return Analytics("attrib_valid_requested").size() == 2; });
    const auto validation = Analytics("attrib_valid_requested")[1];
    EXPECT_EQ(validation.at("validation_status"), "True");
    EXPECT_THAT(validation.at("new_attr"), testing::HasSubstr("Meadow Ads"));
    EXPECT_EQ(UserProperty("tracking_network"), "Meadow Ads");
    EXPECT_EQ(UserProperty("tracking_campaign"), "spring_tiles");

    // Two hours are more than the pause between attempts, so it is the attribution already found
    // that keeps a third from being made.
    Skip(7200);
    Restart();
    Wait(3);
    EXPECT_EQ(Analytics("attrib_valid_requested").size(), 2u);
    EXPECT_EQ(UserProperty("tracking_network"), "Meadow Ads");
}

TEST_F(AttributionJourney, AFinishedPictureIsAMilestoneOnceAndFoundInTheHistoryOfAPlayerWhoFinishedOneBefore)
{
    StartInLobby(*this, 13);
    EXPECT_EQ(Count("first_application_completed"), 0);
    Option("Pass Current Applique");
    Wait(0.5);
    EXPECT_EQ(Count("first_application_completed"), 1);
    Restart();
    Wait(1);
    EXPECT_EQ(Count("first_application_completed"), 1) << "The history's picture was told of already";

    // A player who finished the picture before the milestones were there.
    Preferences::DeleteKey("UserModel-AdjustGameEventsUserModel");
    Preferences::DeleteKey("UserModel-AdjustTrackOnceEventsSaveModel");
    // The deletion is saved before the kill, so the next start reads preferences without the two
    // keys.
    Preferences::Save();
    Kill();
    Start();
    Wait(1);
    // No picture is finished in this run, so the second event comes from the history; the first is
    // still in the record.
    EXPECT_EQ(Count("first_application_completed"), 2);
}

} // namespace
} // namespace Testing
