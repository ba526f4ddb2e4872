#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupConstants.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using Features::Lobby::EnterToLobbyReason;
using testing::ElementsAre;

class EmergencyRewardsJourney : public Journey {
protected:
    void Publish(const std::string& userId, std::string_view sets)
    {
        Config("EmergencyRewards",
            Format(R"({{"AutoOpenSettings": {{"Places": ["EnterLobby"]}},
            "UsersWithRewards": {{"somebody else": {{"theirs": [{{"Coins": 9}}]}}, "{0}": {1}}}}})",
                userId, sets));
    }

    /// Closes the popups that the lobby shows, and gives the coin balance after each grant so far.
    std::vector<int> Granted()
    {
        using Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem;
        Until([this] {
            if (CanTap("collect"))
                Tap("collect");
            return !Resolve<ILiveOpsAutomaticDisplaySystem>().IsDisplaying();
        });

        std::vector<int> balances;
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

    Publish(userId, R"({"sorry": [{"Coins": 100}], "again": [{"Type": "Coins", "Amount": 20}]})");
    GoToLobby(*this, EnterToLobbyReason::AfterVictory);
    EXPECT_THAT(Granted(), ElementsAre());
    GoToLobby(*this, EnterToLobbyReason::Preloader);
    EXPECT_THAT(Granted(), ElementsAre(400, 420));

    Kill();
    StartInLobby(*this);
    EXPECT_THAT(Granted(), ElementsAre(400, 420));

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
    EXPECT_EQ(TextOf("coins"), "300");

    Resolve<Kestrel::Platform::PopupManager::IPopupManager>().ClosePopup(
        Features::ShopPurchasePopup::ShopPurchasePopupConstants::ResourceKey);
    Until("400");
}

} // namespace
} // namespace Testing
