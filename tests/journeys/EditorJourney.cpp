#include "engine/device/Http.h"
#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"
#include "game/editor/mapdifficultysettings/views/MapDifficultySettingsView.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/EmailAccounts.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using namespace Features::MapDifficultySettings;
using Hosted::DocumentDatabase::PeekEditor;
using Hosted::DocumentDatabase::PeekEditorCollection;

class EditorJourney : public Journey {
protected:
    EditorJourney() { Options.Device.IsDevelopment = true; }

    void OpenLobby()
    {
        for (const auto* control : {"consoleTrigger", "category:ServiceFeatures", "option:Map Editor Lobby"})
            Tap(control);
        Until("mapLobby");
        UntilGone("consolePanel");
    }

    /// Replaces the text of a field as a designer does: select all, then type over it.
    void Fill(std::string_view field, std::string_view text)
    {
        const std::string inner = std::string(field) + " > input";
        Tap(Sees(inner) ? inner : std::string(field));
        Key(Qt::Key_A, Qt::ControlModifier);
        if (text.empty())
            Key(Qt::Key_Delete);
        else
            Type(text);
    }

    MapDifficultySettingsView& Tables() { return *Until("difficultySettings").Require<MapDifficultySettingsView>(); }

    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (const auto& band : Tables().Bands())
            numbers.push_back(band.Number);
        return numbers;
    }

    void UntilTable(const std::string& name)
    {
        Until(
            [&] {
                return Sees("tables > unfold") && TextOf("tables > unfold") == name
                    && Tables().CurrentDifficulty() == name;
            },
            Patience, "the table " + name);
    }

    std::string StoredTable(const std::string& name)
    {
        const auto fields = PeekEditor("difficulties/" + name);
        return fields ? fields->at("difficulties") : "none";
    }
};

TEST_F(EditorJourney, TheConsoleOpensTheLobbySignedInAsTheEditorAndAPlayersCloudStaysTheirs)
{
    Start();
    Http::SetFault(std::string(Hosted::Backend::AccountsAddress), Http::Fault::Refuse);
    for (const auto* control : {"consoleTrigger", "category:ServiceFeatures", "option:Map Editor Lobby"})
        Tap(control);
    Wait(1);
    // Refused: the console stays, and the next try signs in.
    EXPECT_TRUE(Sees("consolePanel"));
    EXPECT_FALSE(Sees("mapLobby"));
    Http::SetFault(std::string(Hosted::Backend::AccountsAddress), Http::Fault::None);
    Tap("option:Map Editor Lobby");
    Until("mapLobby");
    EXPECT_TRUE(m_Log.Contains("User signed in successfully: editor@wayfarer.invalid"));
    EXPECT_FALSE(m_Log.Contains("wayfarer-editor"));
    // The player's own user saves on as before; the tools' user is another.
    const auto player = Hosted::Backend::BackendAuth::Current().CurrentUser();
    ASSERT_TRUE(player && Hosted::Backend::EditorAccounts().CurrentUser());
    EXPECT_NE(player->UserId, Hosted::Backend::EditorAccounts().CurrentUser()->UserId);
    Wait(1);
    Shot("/tmp/editor-lobby.png");

    Tap("back");
    Until("play");
}

TEST_F(EditorJourney, AFreelanceToggleWithoutAnAccountStaysOff)
{
    Start();
    OpenLobby();
    Tap("freelanceToggle");
    Frames(10);
    EXPECT_FALSE(Find("freelanceToggle").Item()->property("isOn").toBool());
    Fill("freelancerAccount", "designer@wayfarer.invalid");
    Tap("freelanceToggle");
    Until([&] { return Find("freelanceToggle").Item()->property("isOn").toBool(); });
    // The lobby shows the switch as it was when it opens again.
    Tap("openDifficultySettings");
    Until("difficultySettings");
    Tap("back");
    Until("mapLobby");
    EXPECT_TRUE(Find("freelanceToggle").Item()->property("isOn").toBool());
}

TEST_F(EditorJourney, ADesignerMakesEditsSavesAndDeletesADifficultyTable)
{
    Start();
    OpenLobby();
    Tap("openDifficultySettings");
    // Without a remembered table the first one shows, its bands numbered from 0; the number field offers the next.
    UntilTable("Challenging");
    Until("bands > band2");
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 1, 2}));
    Shot("/tmp/editor-difficulties.png");

    // A copy under a new name holds what the screen shows.
    Fill("difficultyName", "hard");
    Tap("create");
    UntilTable("hard");
    EXPECT_EQ(StoredTable("hard"), StoredTable("Challenging"));

    // Typing the number of a row rewrites it in place; another number appends a row.
    Fill("number", "2");
    Fill("winRateFrom", "5");
    Fill("winRateTo", "9");
    Tap("add");
    EXPECT_EQ(Tables().Bands().size(), 3U);
    EXPECT_EQ(Tables().Bands()[2].WinRateFrom, 5);
    for (const auto* field : {"winRateFrom", "winRateTo", "completionFrom", "completionTo", "botAttempts"})
        Fill(field, "");
    Fill("idIndentation", "-3");
    Fill("number", "x7");
    Tap("add");
    ASSERT_EQ(Tables().Bands().size(), 4U);
    const auto added = Tables().Bands()[3];
    EXPECT_EQ(std::tuple(added.Number, added.WinRateFrom, added.WinRateTo, added.CompletionFrom, added.CompletionTo,
                  added.BotAttempts, added.IdIndentation),
        std::tuple(3, 1, 100, 1, 100, 100, 3));

    // A selected row takes the fields, keeping its number; tapping it again ends the selection.
    Tap("band1 > select");
    Until("band1 > selected");
    Fill("botAttempts", "77");
    Tap("add");
    EXPECT_EQ(Tables().Bands()[1].BotAttempts, 77);
    EXPECT_EQ(Tables().Bands()[1].Number, 1);
    Tap("band1 > select");
    UntilGone("band1 > selected");

    // Removing renumbers; letters and huge numbers in the table's fields store -1.
    Tap("band0 > remove");
    Until([&] { return Numbers() == std::vector<int>{0, 1, 2}; }, Patience, "the bands renumbered");
    Fill("maxAttempts", "lots");
    Fill("mapSeedsPerUniqIds", "99999999999999");
    Tap("save");
    Until([&] { return Json::Parse(StoredTable("hard"))["ItemsData"].Size() == 3; }, Patience, "the save");
    const Json stored = Json::Parse(StoredTable("hard"));
    EXPECT_EQ(stored["MaxAttempts"].AsInt(), -1);
    EXPECT_EQ(stored["MapSeedsPerUniqIds"].AsInt(), -1);
    EXPECT_EQ(stored["ItemsData"].Elements()[0]["BotAttempts"].AsInt(), 77);
    Shot("/tmp/editor-difficulties-edited.png");

    // Leaving and coming back shows the table last shown.
    Tap("back");
    Until("mapLobby");
    Tap("openDifficultySettings");
    UntilTable("hard");

    // A deleted table goes to the trash bin, and the first one shows.
    const std::string copy = StoredTable("hard");
    Tap("delete");
    UntilTable("Challenging");
    EXPECT_EQ(StoredTable("hard"), "none");
    const auto trash = PeekEditorCollection("difficulties_trash_bin");
    ASSERT_EQ(trash.size(), 1U);
    EXPECT_TRUE(trash[0].Id.starts_with("hard_20"));
    EXPECT_EQ(trash[0].Fields.at("difficulties"), copy);
}

TEST_F(EditorJourney, ATableNameThatWouldLeaveItsFolderIsRefused)
{
    Start();
    OpenLobby();
    Tap("openDifficultySettings");
    UntilTable("Challenging");
    m_Log.ExpectError("Refused the name \"a/b\"");
    Fill("difficultyName", "a/b");
    Tap("create");
    Wait(0.5);
    EXPECT_EQ(PeekEditorCollection("difficulties").size(), 3U);
}

} // namespace
} // namespace Testing
