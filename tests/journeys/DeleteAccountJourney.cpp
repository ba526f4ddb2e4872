#include "engine/device/AppState.h"
#include "engine/device/DataFolder.h"
#include "engine/device/Preferences.h"
#include "game/features/userprogress/IUserProgressService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"

#include <filesystem>

namespace Testing {
namespace {

class DeleteAccountJourney : public Journey {
protected:
    std::string UserId() const { return Resolve<Kestrel::Template::UserData::UserModel>().UserId(); }
    int Level() const { return Resolve<Features::UserProgress::IUserProgressService>().GetLevel(); }

    void AskToDelete()
    {
        Tap("settings");
        Tap("deleteAccount");
        Until("dialogButton1");
    }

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
    Wait(2);
    EXPECT_THAT(PersistentFiles(), testing::IsEmpty());
    Quit();

    Start();
    EXPECT_NE(UserId(), oldUser);
    EXPECT_EQ(Level(), 1);
    for (const std::string& key : Preferences::Keys())
        EXPECT_EQ(Preferences::ValueText(key).find(oldUser), std::string::npos) << key;
}

} // namespace
} // namespace Testing
