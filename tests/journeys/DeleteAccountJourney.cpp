/*
 * Walks through deleting the account from the settings and from the development lobby's button,
 * answering no and then yes. A no must leave the user id and the analytics as they were. A yes
 * must set the quitting state, record the event and empty the persistent folder, and the next
 * start must make a new player. The attribution SDK's records survive the deletion, which lets the
 * runs before and after it be compared.
 */
#include "engine/device/AppState.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "engine/scene/pictures/TextLabel.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "hosted/attribution/LocalAttributionSdk.h"
#include "kestrel/platform/adjust/AdjustTracker.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TestLocale.h"

#include <filesystem>

namespace Testing {
namespace {

class DeleteAccountJourney : public Journey {
protected:
    std::string UserId() const { return Resolve<Kestrel::Template::UserData::UserModel>().UserId(); }
    int Level() const { return Resolve<Features::UserProgress::IUserProgressService>().GetLevel(); }

    // Leaves the question open for the caller to answer: dialogButton0 is yes and dialogButton1 is
    // no.
    void AskToDelete()
    {
        Tap("settings");
        Tap("deleteAccount");
        Until("dialogButton1");
    }

    /// The attribution SDK's device id at each start.
    static std::vector<std::string> DeviceIds()
    {
        std::vector<std::string> ids;
        for (const Json& entry : Hosted::Attribution::LocalAttributionSdk::Recorded()) {
            if (entry.Contains("start"))
                ids.push_back(entry["adid"].AsString());
        }
        return ids;
    }

    // Finds the event's token in the Adjust table by tracker name, then looks for a recorded entry
    // with that token. Entries without an event, such as starts, are passed over.
    static bool DeletionWasTracked()
    {
        const auto table = Kestrel::Platform::Adjust::AdjustTrackerEntitiesProvider().GetAvailable().value();
        const auto row =
            std::ranges::find(table, "delete_account", &Kestrel::Platform::Adjust::AdjustTrackerEntity::TrackerName);
        const auto records = Hosted::Attribution::LocalAttributionSdk::Recorded();
        return std::ranges::any_of(records, [&](const Json& entry) {
            const Json* token = entry.Find("event");
            return token && token->AsString() == row->AndroidId;
        });
    }

    // Folders are listed too, so an empty result means that not even an empty subfolder is left.
    static std::vector<std::string> PersistentFiles()
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder::Persistent()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(DeleteAccountJourney, ANoKeepsThePlayerAndAYesStartsTheGameAfreshWithNothingOfTheOldPlayer)
{
    StartInLobby(*this, 12);
    const std::string oldUser = UserId();
    AskToDelete();
    Tap("dialogButton1");
    // Gives a deletion that was started by mistake time to show before the player is compared.
    Wait(1);
    EXPECT_EQ(UserId(), oldUser);
    EXPECT_TRUE(Analytics("delete_account").empty());
    EXPECT_FALSE(AppState::Current().IsQuitting());

    Tap("close");
    UntilGone("settingsPopup");
    AskToDelete();
    Tap("dialogButton0");
    Until([] { return AppState::Current().IsQuitting(); });
    ASSERT_EQ(Analytics("delete_account").size(), 1u);
    EXPECT_EQ(Analytics("delete_account")[0].at("path"), "delete_account_yes");
    // The folder is read a while after quitting was asked for and before Quit, so a file written
    // late would be found.
    Wait(2);
    EXPECT_THAT(PersistentFiles(), testing::IsEmpty());
    EXPECT_TRUE(DeletionWasTracked());
    Quit();

    AsksForConsent = true;
    {
        // The locale holds only inside this block, so the checks after it run under the previous
        // one.
        const ScopedLocale german("de_DE");
        Start();
        Until("consentForm");
        Tap("consentAccept");
        UntilGone("consentForm");
        Wait(1);
    }
    const auto ids = DeviceIds();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(UserId(), oldUser);
    EXPECT_EQ(Level(), 1);
    // The old id could be embedded in a longer text, so each value is searched rather than
    // compared.
    for (const std::string& key : Preferences::Keys())
        EXPECT_EQ(Preferences::ValueText(key).find(oldUser), std::string::npos) << key;
}

TEST_F(DeleteAccountJourney, TheDevelopmentLobbysTestButtonAsksAsTheSettingsDoAndOnlyThere)
{
    StartInLobby(*this, 5);
    EXPECT_FALSE(Sees("deleteUserTest"));
    Quit();

    Options.Device.IsDevelopment = true;
    StartInLobby(*this, 5);
    const Ref<TextLabel> caption = Find("deleteUserTest > Delete user").Get<TextLabel>();
    // "Delete user" has 11 characters, so index 10 is its last letter, which has no box if the
    // caption is cut.
    EXPECT_TRUE(caption->CharacterBox(10)) << "the caption is whole, not cut short";
    const std::string user = UserId();
    Tap("deleteUserTest");
    Until("dialogButton1");
    Tap("dialogButton1");
    UntilGone("dialogButton1");
    EXPECT_TRUE(Analytics("delete_account").empty());
    EXPECT_EQ(UserId(), user);

    Tap("deleteUserTest");
    Tap("dialogButton0");
    Until([] { return AppState::Current().IsQuitting(); });
    ASSERT_EQ(Analytics("delete_account").size(), 1u);
    EXPECT_EQ(Analytics("delete_account")[0].at("path"), "delete_account_yes");
}

} // namespace
} // namespace Testing
