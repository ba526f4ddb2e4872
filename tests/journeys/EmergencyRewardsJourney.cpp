/*
 * Drives the real lobby to check that emergency rewards published in the settings are paid once
 * per named set. A test publishes sets for the current user id, enters the lobby, lets the reward
 * popups be collected, then reads results from analytics events, balances or the coin counter.
 * What a test proves rests on state that outlives a run: the recorded events and the saved data.
 * Entering the lobby must come after publishing, because that entry is what opens the popups.
 */
#include "engine/device/Files.h"
#include "engine/device/Preferences.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupConstants.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/Balances.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using Features::Lobby::EnterToLobbyReason;
using testing::ElementsAre;

class EmergencyRewardsJourney : public Journey {
protected:
    // The sets go in as raw JSON under the given id. The second user in the settings is a decoy:
    // if its 9 coins were paid too, the balances expected below would be off by 9.
    void Publish(const std::string& userId, std::string_view sets)
    {
        Config("EmergencyRewards",
            Format(R"({{"AutoOpenSettings": {{"Places": ["EnterLobby"]}},
            "UsersWithRewards": {{"somebody else": {{"theirs": [{{"Coins": 9}}]}}, "{0}": {1}}}}})",
                userId, sets));
    }

    /// The balances that the sets below pay.
    std::pair<std::int64_t, std::int64_t> CoinsAndUndo()
    {
        const auto balances = ReadBalances(*this);
        const auto of = [&](std::string_view name) {
            // Both names must be in the list, since the search result is dereferenced without a
            // check for the end.
            return std::ranges::find(balances, name, &std::pair<std::string, std::int64_t>::first)->second;
        };
        return {of("coins"), of("undo")};
    }

    /// Closes the popups that the lobby shows, and gives the coin balance after each grant so far.
    std::vector<int> Granted()
    {
        using Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;
        // Polls until nothing is displayed, tapping collect whenever it can be tapped, so several
        // popups in a row are worked through. With nothing due it ends on its first pass.
        Until([this] {
            if (CanTap("collect"))
                Tap("collect");
            return !Resolve<ILiveOpsAutomaticDisplaySystem>().IsDisplaying();
        });

        std::vector<int> balances;
        // These are new totals rather than amounts paid, in order of payment: starting from 300,
        // grants of 100 and 20 give 400 and 420.
        for (const auto& change : Analytics("balance_changed")) {
            if (change.at("reason") == "Emergency_reward")
                balances.push_back(Json::Parse(change.at("diff"))["Amount"]["new"].AsInt());
        }
        return balances;
    }
};

TEST_F(EmergencyRewardsJourney, EachSetForTheIdInTheSettingsIsGrantedOnce)
{
    StartInLobby(*this);
    Tap("settings");
    Until("userId");
    const std::string userId = TextOf("userId");
    Tap("close");

    // The two sets use both reward notations, amount by currency name and explicit Type with
    // Amount.
    Publish(userId, R"({"sorry": [{"Coins": 100}], "again": [{"Type": "Coins", "Amount": 20}]})");
    // A return after a victory must pay nothing; only the Preloader entry that follows does.
    GoToLobby(*this, EnterToLobbyReason::AfterVictory);
    EXPECT_THAT(Granted(), ElementsAre());
    GoToLobby(*this, EnterToLobbyReason::Preloader);
    EXPECT_THAT(Granted(), ElementsAre(400, 420));

    Kill();
    StartInLobby(*this);
    // The events from before the kill are still listed, so an unchanged list means that the new
    // run paid nothing more.
    EXPECT_THAT(Granted(), ElementsAre(400, 420));

    // A set is recognised by its name, not its content: "sorry" now holds 5000 but was already
    // paid, so only "more" adds its 3 to 420.
    Publish(userId, R"({"sorry": [{"Coins": 5000}], "more": [{"Coins": 3}]})");
    GoToLobby(*this, EnterToLobbyReason::Preloader);
    EXPECT_THAT(Granted(), ElementsAre(400, 420, 423));
    Until([this] { return TextOf("coins") == "423"; });
}

TEST_F(EmergencyRewardsJourney, TheCounterShowsASetWhosePopupWasClosedFromOutside)
{
    StartInLobby(*this);
    Publish(Resolve<Kestrel::Template::UserData::UserModel>().UserId(), R"({"sorry": [{"Coins": 100}]})");
    GoToLobby(*this, EnterToLobbyReason::Preloader);
    Until("collect");
    Snap("emergency-collect.png");
    // The counter still shows the old balance while the popup waits for its tap.
    EXPECT_EQ(TextOf("coins"), "300");

    Resolve<Kestrel::Platform::PopupManager::IPopupManager>().ClosePopup(
        Features::ShopPurchasePopup::ShopPurchasePopupConstants::ResourceKey);
    Until("400");
}

TEST_F(EmergencyRewardsJourney, ASetIsGrantedOnceAndWholeWhicheverWriteTheGameDiesAfter)
{
    namespace fs = std::filesystem;
    StartInLobby(*this);
    Publish(Resolve<Kestrel::Template::UserData::UserModel>().UserId(), R"({"sorry": [{"Coins": 100}, {"Undo": 2}]})");
    const auto [coins, undo] = CoinsAndUndo();
    const fs::path data = Options.Device.DataDir;
    const Files::TemporaryFolder disks;
    int writes = 0;
    // The disk as a kill right after each of its writes during the grant leaves it.
    Preferences::Written().Subscribe(
        this, [&] { fs::copy(data, disks.Path() / std::to_string(++writes), fs::copy_options::recursive); });
    // Each write during this entry and the collecting leaves a numbered copy of the data folder,
    // counted from 1.
    GoToLobby(*this, EnterToLobbyReason::Preloader);
    Granted();
    // Must come before quitting, so that writes made on leaving add no copies.
    Preferences::Written().Unsubscribe(this);
    ASSERT_EQ(CoinsAndUndo(), std::pair(coins + 100, undo + 2));
    Quit();

    // Without a recorded write the loop below would check nothing and still pass.
    ASSERT_GT(writes, 0);
    for (int write = 1; write <= writes; ++write) {
        SCOPED_TRACE(Format("Died after write {0} of {1}", write, writes));
        // Emptying the folder first keeps files of the previous round from mixing with the copied
        // state.
        fs::remove_all(data);
        fs::copy(disks.Path() / std::to_string(write), data, fs::copy_options::recursive);
        StartInLobby(*this);
        // Depending on the write, the set is either still due and collected here or already paid;
        // both must end at the same totals.
        Granted();
        EXPECT_EQ(CoinsAndUndo(), std::pair(coins + 100, undo + 2));
        Quit();
    }
}

} // namespace
} // namespace Testing
