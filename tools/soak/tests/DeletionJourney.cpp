#include "../Deletion.h"

#include "engine/device/AppState.h"
#include "engine/device/LinkOpener.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

namespace Testing {
namespace {

using Kestrel::Template::UserData::UserModel;

class DeletionJourney : public Journey {
protected:
    std::optional<Controls::Control> Refusal() const { return RefusalOfDeletion(*this, Controls()); }
};

// A run that keeps the account answers the deletion's question, and only that one among the game's dialogs.
TEST_F(DeletionJourney, OnlyTheQuestionOfTheDeletionIsRefusedAndTheRefusalKeepsThePlayer)
{
    StartInLobby(*this);
    const std::string user = Resolve<UserModel>().UserId();
    EXPECT_FALSE(Refusal());

    // The dialog of a link that nothing opens has the same controls.
    LinkOpener::Current().Opened.Subscribe(
        this, [](const std::string& address) { LinkOpener::Current().ReportFailure(address); });
    Tap("settings");
    Until([this] { return CanTap("privacy"); });
    Tap("privacy");
    Until([this] { return CanTap("dialogButton1"); });
    EXPECT_FALSE(Refusal());
    Tap("dialogButton0");
    UntilGone("dialogMessage");

    Tap("deleteAccount");
    Until([this] { return CanTap("dialogButton1"); });
    const auto refusal = Refusal();
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Object.Name(), "dialogButton1");
    Tap(refusal->Object);
    UntilGone("dialogMessage");
    Wait(1);
    EXPECT_FALSE(AppState::Current().IsQuitting());
    EXPECT_EQ(Resolve<UserModel>().UserId(), user);
    EXPECT_TRUE(Sees("settingsPopup"));
}

} // namespace
} // namespace Testing
