/*
 * Pins down how a saved model is loaded, changed, reloaded and moved from a former key, with a
 * small model and the raw text in the preferences. The fixture listens to the shared
 * UserModelEvents and puts what it hears into one list, so a test checks both which events came
 * and their order. Taking the list empties it, so each check covers only what happened since the
 * last one.
 */
#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/platform/serializableusermodel/UserModelEvents.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Kestrel::Platform::SerializableUserModel;
using ::testing::ElementsAre;

class Wallet : public BaseSaveModel<Wallet> {
public:
    // Tried in this order, and only when the model's own key has no content.
    static constexpr std::string_view FormerlySavedAs[] = {"Purse", "Pocket"};

    SAVED_PROPERTY(int, Coins, 5)
    std::vector<int> Gifts;
    std::optional<std::string> PushToken;

    // The token is left out of the text while it is empty, which is why the expected texts below
    // mostly show two members.
    RECORD(As("Coins", m_Coins), Gifts, OmitNull("PushToken", PushToken))
};

class SaveModelTest : public FeatureTest {
protected:
    SaveModelTest()
    {
        auto& events = UserModelEvents::Current();
        events.ModelCreated.Subscribe(this, [this] { m_Heard.push_back("model"); });
        events.StorageKeyCreated.Subscribe(
            this, [this](const auto& data) { m_Heard.push_back("created " + data.StorageKey); });
        events.StorageKeyLoaded.Subscribe(this, [this] { m_Heard.push_back("loaded"); });
        events.StorageKeyModified.Subscribe(this, [this] { m_Heard.push_back("modified"); });
        events.StorageKeyMigrated.Subscribe(
            this, [this](const auto& data) { m_Heard.push_back("migrated " + data.PreviousStorageKey); });
    }

    std::shared_ptr<Wallet> LoadAndListen()
    {
        const auto wallet = Wallet::LoadModel();
        // Subscribed after the load, so only later saves can put a difference into the list.
        wallet->OnChanged.Subscribe(this, [this](const std::string& diff) { m_Heard.push_back(diff); });
        return wallet;
    }

    std::vector<std::string> TakeHeard() { return std::exchange(m_Heard, {}); }

    std::vector<std::string> m_Heard;
};

TEST_F(SaveModelTest, AFreshModelIsFirstWrittenByASetterAndReportsOnlyRealChanges)
{
    const auto wallet = LoadAndListen();
    EXPECT_THAT(TakeHeard(), ElementsAre("model", "created UserModel-Wallet"));
    EXPECT_TRUE(Preferences::Keys().empty());

    wallet->SetCoins(6);
    EXPECT_EQ(Stored<Wallet>(), R"({"Coins":6,"Gifts":[]})");
    wallet->SetCoins(6);
    // The first save reports the whole model against null. The second call sets the same 6 and
    // raises only "modified", without a difference.
    EXPECT_THAT(TakeHeard(), ElementsAre(R"({"new":{"Coins":6,"Gifts":[]},"old":null})", "modified", "modified"));

    wallet->PreventSaving();
    wallet->SetCoins(7);
    // This is a second instance, read from the store: it has 6, while 7 exists only in the memory
    // of the first.
    EXPECT_EQ(Wallet::LoadModel()->Coins(), 6);
    TakeHeard();
    wallet->AllowSaving();
    wallet->Gifts = {1};
    wallet->Save();
    // Allowing saves wrote nothing by itself: both changes arrive in one difference, taken against
    // the last saved state.
    EXPECT_THAT(TakeHeard(), ElementsAre(R"({"Coins":{"new":7,"old":6},"Gifts":{"new":[1]}})", "modified"));
}

TEST_F(SaveModelTest, TheFirstFormerKeyWithContentIsMovedAsItIs)
{
    // A stored "null" counts as no content, so the former keys are still searched.
    Store<Wallet>("null");
    Preferences::SetString("UserModel-Purse", R"({ "coins": 9, "Unknown": 1 })");
    Preferences::SetString("UserModel-Pocket", R"({"Coins":1})");

    // The lower-case "coins" fills Coins, so names are matched without regard to case.
    EXPECT_EQ(Wallet::LoadModel()->Coins(), 9);
    EXPECT_THAT(TakeHeard(), ElementsAre("migrated UserModel-Purse", "model", "loaded"));
    EXPECT_EQ(Stored<Wallet>(), R"({ "coins": 9, "Unknown": 1 })");
    // The search stops at the first match: Purse is gone, and Pocket stays untouched.
    EXPECT_THAT(Preferences::Keys(), ElementsAre("UserModel-Pocket", "UserModel-Wallet"));
}

TEST_F(SaveModelTest, DamagedTextGivesDefaultsCountsAsLoadedAndHidesFormerKeys)
{
    m_Log.ExpectError("Failed to deserialize a Wallet. Error: '");
    Preferences::SetString("UserModel-Purse", R"({"Coins":9})");
    int setAside = 0;
    Preferences::ValueSetAside().Subscribe(this, [&] { ++setAside; });
    // Cut-off text, wrong root types, a stray byte, a wrong member type and a number above the int
    // range. The fifth has a good Coins of 8, yet 5 is expected: one bad member discards the whole
    // text.
    const std::vector<std::string> texts{
        "{\"Coins\":", "[]", "7", "\xff{0}", R"({"Coins":8,"Gifts":"many"})", R"({"Coins":99999999999})"};
    for (const std::string& text : texts) {
        Store<Wallet>(text);
        const auto wallet = Wallet::LoadModel();
        EXPECT_EQ(wallet->ToString(), R"({"Coins":5,"Gifts":[]})") << text;
        EXPECT_TRUE(wallet->CanSave());
        EXPECT_THAT(TakeHeard(), ElementsAre("model", "loaded"));
        // Loading leaves the damaged entry in place; a copy goes to a numbered set-aside key.
        EXPECT_EQ(Stored<Wallet>(), text);
        EXPECT_EQ(Preferences::GetString(Preferences::SetAsideKeys().back()), text) << "kept for recovery";
    }
    EXPECT_EQ(setAside, std::ssize(texts));
    EXPECT_EQ(Preferences::SetAsideKeys().front(), "Damaged-UserModel-Wallet-1");
    EXPECT_EQ(Preferences::SetAsideKeys().back(), "Damaged-UserModel-Wallet-6");
}

TEST_F(SaveModelTest, AReloadReplacesEverythingAndKeepsTheSubscribers)
{
    Store<Wallet>(R"({"Coins":9,"Gifts":[1,2],"PushToken":"old"})");
    const auto wallet = LoadAndListen();
    wallet->PreventSaving();

    Store<Wallet>(R"({"Gifts":[3]})");
    wallet->Reload();
    // Coins is missing from the new text and falls back to its default 5, not to the earlier 9;
    // the old token goes too.
    EXPECT_EQ(wallet->ToString(), R"({"Coins":5,"Gifts":[3]})");

    Preferences::DeleteAll();
    wallet->Reload();
    TakeHeard();
    wallet->SetCoins(6);
    // The reload lifted the ban on saving, and the next difference names only Coins, not the whole
    // model against null as for a fresh one.
    EXPECT_THAT(TakeHeard(), ElementsAre(R"({"Coins":{"new":6,"old":5}})", "modified"));

    m_Log.ExpectError("Populate model: Failed to deserialize a Wallet");
    Store<Wallet>("{");
    wallet->Reload();
    EXPECT_TRUE(wallet->CanSave());
}

TEST_F(SaveModelTest, AChangeMadeByASubscriberIsNotOverwritten)
{
    const auto wallet = Wallet::LoadModel();
    wallet->OnChanged.Subscribe(this, [&] {
        // The condition ends the recursion: the nested save of 7 raises the event again. The outer
        // save must not put its 6 over that 7.
        if (wallet->Coins() == 6)
            wallet->SetCoins(7);
    });
    wallet->SetCoins(6);
    EXPECT_EQ(Wallet::LoadModel()->Coins(), 7);
}

TEST_F(SaveModelTest, TokensNeverReachTheLog)
{
    m_Log.ExpectError("Failed to deserialize");
    const auto wallet = LoadAndListen();
    // Two tokens, so that the second save has a difference with a token on both its old and new
    // side.
    for (const char* token : {"s3cret-1", "s3cret-2"}) {
        wallet->PushToken = token;
        wallet->Save();
    }
    EXPECT_EQ(Wallet::LoadModel()->PushToken, "s3cret-2");
    wallet->Reload();
    // The text breaks off inside the token, so the error for the failed read must not quote its
    // input.
    Store<Wallet>(R"({"Coins":5,"PushToken":"s3cret-3)");
    Wallet::LoadModel();
    wallet->Reload();

    EXPECT_FALSE(m_Log.Contains("s3cret"));
    EXPECT_TRUE(m_Log.Contains("Wallet saved.\nData: {\"Coins\":5,\"Gifts\":[],\"PushToken\":\"***\"}"));
}

} // namespace
} // namespace Testing
