/*
 * Plays the map designers' tools through their screens: each journey starts the game, taps, types
 * and presses keys by control name, then checks what the screen, the log and the stored documents
 * or published files hold. EditorJourney gives the shared helpers, and the classes derived from it
 * add ways into the map editor, the generator, the exporter and the freelance gate. The Peek
 * functions read the tools' database past the screen and PokeEditor writes to it, so a test can
 * compare both sides or prepare a document. Options and environment variables are set before
 * Start(), the lobby is opened after it, and an expected error is announced before the step that
 * causes it.
 */
#include "engine/core/Resources.h"
#include "engine/device/AppState.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Http.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"
#include "game/editor/mapdifficultysettings/views/MapDifficultySettingsView.h"
#include "game/editor/mapeditor/views/MapEditorViews.h"
#include "game/editor/mapexporter/views/MapExporterView.h"
#include "game/editor/mapgenerator/views/MapGeneratorViews.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/EmailAccounts.h"
#include "hosted/contentserver/ContentServer.h"
#include "hosted/contentserver/ContentStorageFtp.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/BoardPlay.h"
#include "support/EditorPlay.h"
#include "support/Journey.h"
#include "support/TestCurve.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using namespace Features::MapDifficultySettings;
using Hosted::DocumentDatabase::PeekEditor;
using Hosted::DocumentDatabase::PeekEditorCollection;

class EditorJourney : public Journey {
protected:
    // Set in the constructor so that it holds before any test body calls Start(). The last journey
    // turns it off again between two starts, to go from the designer's build to the player's.
    EditorJourney() { Options.Device.IsDevelopment = true; }

    void OpenLobby() { OpenEditorLobby(*this); }
    void Fill(std::string_view field, std::string_view text) { FillField(*this, field, text); }

    // Looks the view up again on each call and waits for it to show. A test can therefore leave
    // the screen, come back and call this again without holding a reference to the earlier view.
    MapDifficultySettingsView& Tables() { return *Until("difficultySettings").Require<MapDifficultySettingsView>(); }

    // The band numbers in row order, so one comparison checks both the count and the numbering:
    // {0, 1, 2} means three rows numbered from 0 without a gap.
    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (const auto& band : Tables().Bands())
            numbers.push_back(band.Number);
        return numbers;
    }

    // Waits until the drop-down's caption and the view's current table both carry the name, so
    // that the steps after it don't act on the table shown before. Sees() comes first because the
    // caption is read only once the control shows.
    void UntilTable(const std::string& name)
    {
        Until(
            [&] {
                return Sees("tables > unfold") && TextOf("tables > unfold") == name
                    && Tables().CurrentDifficulty() == name;
            },
            Patience, "the table " + name);
    }

    // Reads the table from the database and not from the screen, so unsaved edits don't appear in
    // it. A missing document gives "none", which lets a test compare deleted and existing tables
    // as plain text.
    std::string StoredTable(const std::string& name)
    {
        const auto fields = PeekEditor("difficulties/" + name);
        return fields ? fields->at("difficulties") : "none";
    }
};

// Signs in once against a refusing accounts server and once against a working one, then checks
// that the tools' user and the player's user are two accounts. After that it makes the database
// fail while a screen opens.
TEST_F(EditorJourney, TheConsoleOpensTheLobbySignedInAsTheEditorAndAPlayersCloudStaysTheirs)
{
    Start();
    Http::SetFault(std::string(Hosted::Backend::AccountsAddress), Http::Fault::Refuse);
    // The three taps walk from the console's trigger through a category to its option; the last
    // one starts the sign-in that the fault refuses.
    for (const auto* control : {"consoleTrigger", "category:ServiceFeatures", "option:Map Editor Lobby"})
        Tap(control);
    Wait(1);
    // Refused: the console stays, and the next try signs in.
    EXPECT_TRUE(Sees("consolePanel"));
    EXPECT_FALSE(Sees("mapLobby"));
    // The fault stays until it is lifted here, so without this line the second tap would be
    // refused like the first.
    Http::SetFault(std::string(Hosted::Backend::AccountsAddress), Http::Fault::None);
    Tap("option:Map Editor Lobby");
    Until("mapLobby");
    EXPECT_TRUE(m_Log.Contains("User signed in successfully: editor@wayfarer.invalid"));
    EXPECT_FALSE(m_Log.Contains("wayfarer-editor"));
    // The player's own user saves on as before; the tools' user is another.
    const auto player = Hosted::Backend::BackendAuth::Current().CurrentUser();
    // Both users must exist before the next line reads their ids; the assertion ends the test
    // instead of letting it follow a null user.
    ASSERT_TRUE(player && Hosted::Backend::EditorAccounts().CurrentUser());
    EXPECT_NE(player->UserId, Hosted::Backend::EditorAccounts().CurrentUser()->UserId);
    Wait(1);
    Snap("editor-lobby.png");

    // The console's rows break the tools' area and hand out a designer's token.
    Option("Level editor/Editor database fault", "Refuse");
    m_Log.ExpectError("Error while navigating: DatabaseException: list failed");
    Tap("openDifficultySettings");
    Wait(1);
    // Refused, the screen goes back to the lobby.
    Until("mapLobby");
    Option("Level editor/Editor database fault", "None");
    Option("Level editor/Copy a token of the sample designer");
    // The token differs from run to run as far as this test cares, so its length is what gets
    // checked.
    EXPECT_EQ(Clipboard::Current().Text().size(), 48U);
    Option("Level editor/Log the editor's area");
    // The same three tables are what the refused-name test counts later.
    EXPECT_TRUE(m_Log.Contains("difficulties: 3 documents"));
}

// Tries the switch with no account, with a name that climbs out of its folder, and with a proper
// address. Only the last one turns it on, and the state outlives a visit to another screen.
TEST_F(EditorJourney, AFreelanceToggleWithoutAnAccountStaysOff)
{
    Start();
    OpenLobby();
    Tap("freelanceToggle");
    // The switch is expected not to change, so there is nothing to wait for. Ten frames give a
    // wrong change the time to show before the check.
    Frames(10);
    EXPECT_FALSE(Find("freelanceToggle").Item()->property("isOn").toBool());
    // An account that would lead out of the designers' folders is refused too.
    Fill("freelancerAccount", "designer/../..");
    m_Log.ExpectError("Refused the name \"designer/../..\"");
    Tap("freelanceToggle");
    Frames(10);
    EXPECT_FALSE(Find("freelanceToggle").Item()->property("isOn").toBool());
    // The mode is a global setting beside the switch; a refusal has to leave both off, or the
    // tools would work in a folder that the lobby doesn't show.
    EXPECT_FALSE(Features::MahjongEditor::MapEditorConstants::IsFreelanceModeEnabled());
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

// Follows one table through its life: copied as "hard", edited on screen, saved, shown again after
// leaving, and deleted. The steps build on each other, since the row indexes and numbers checked
// late come from the edits made early.
TEST_F(EditorJourney, ADesignerMakesEditsSavesAndDeletesADifficultyTable)
{
    Start();
    OpenLobby();
    Tap("openDifficultySettings");
    // Without a remembered table the first one shows, its bands numbered from 0; the number field offers the next.
    UntilTable("Challenging");
    Until("bands > band2");
    EXPECT_EQ(Numbers(), (std::vector<int>{0, 1, 2}));
    Snap("editor-difficulties.png");

    // A copy under a new name holds what the screen shows.
    Fill("difficultyName", "hard");
    Tap("create");
    UntilTable("hard");
    // The stored texts are compared whole, so a copy that dropped or reordered a field would fail
    // here.
    EXPECT_EQ(StoredTable("hard"), StoredTable("Challenging"));

    // Typing the number of a row rewrites it in place; another number appends a row.
    Fill("number", "2");
    Fill("winRateFrom", "5");
    Fill("winRateTo", "9");
    Tap("add");
    EXPECT_EQ(Tables().Bands().size(), 3U);
    EXPECT_EQ(Tables().Bands()[2].WinRateFrom, 5);
    // Empty fields fall back to defaults when the row is added: both ranges become 1 to 100 and
    // the bot attempts become 100, as the tuple below shows.
    for (const auto* field : {"winRateFrom", "winRateTo", "completionFrom", "completionTo", "botAttempts"})
        Fill(field, "");
    // The indentation typed as "-3" ends up as 3. "x7" does not give row 7: the rows are 0, 1 and
    // 2, so the new one gets the next number, 3.
    Fill("idIndentation", "-3");
    Fill("number", "x7");
    Tap("add");
    // An assertion and not an expectation, because the next line reads the fourth row.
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
    // This number is larger than a 32-bit int can hold. The table's field turns it into -1, just
    // like the word "lots" above, instead of a cut-off value.
    Fill("mapSeedsPerUniqIds", "99999999999999");
    Tap("save");
    Until([&] { return Json::Parse(StoredTable("hard"))["ItemsData"].Size() == 3; }, Patience, "the save");
    const Json stored = Json::Parse(StoredTable("hard"));
    EXPECT_EQ(stored["MaxAttempts"].AsInt(), -1);
    EXPECT_EQ(stored["MapSeedsPerUniqIds"].AsInt(), -1);
    EXPECT_EQ(stored["ItemsData"].Elements()[0]["BotAttempts"].AsInt(), 77);
    Snap("editor-difficulties-edited.png");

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
    // The trash bin's id is the table's name with a suffix, and only its beginning is compared.
    // The suffix keeps the entry apart from the plain name.
    EXPECT_TRUE(trash[0].Id.starts_with("hard_20"));
    EXPECT_EQ(trash[0].Fields.at("difficulties"), copy);
}

// Documents are addressed by paths such as "difficulties/hard", so a slash in a name would point
// to another level of the database. The refusal shows in the log and in an unchanged count of
// tables.
TEST_F(EditorJourney, ATableNameThatWouldLeaveItsFolderIsRefused)
{
    Start();
    OpenLobby();
    Tap("openDifficultySettings");
    UntilTable("Challenging");
    m_Log.ExpectError("Refused the name \"a/b\"");
    Fill("difficultyName", "a/b");
    Tap("create");
    // Gives a wrongly accepted table half a second to reach the database, so the count below would
    // notice it.
    Wait(0.5);
    EXPECT_EQ(PeekEditorCollection("difficulties").size(), 3U);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using Features::MapEditor::MapEditorMainView;

class MapEditorJourney : public EditorJourney {
protected:
    // Finds the view anew each time, so it also works after a restart or after coming back from
    // the settings screen.
    MapEditorMainView& Editor() { return *Until("mapEditor").Require<MapEditorMainView>(); }

    // Waits for the list of maps, for a current map and for tiles on the board, because the editor
    // shows before its map is loaded. Callers rely on this: they dereference CurrentMapName() and
    // tap cells straight after. The two extra frames let the loaded board settle on the screen.
    void OpenEditor()
    {
        OpenLobby();
        Tap("openMapEditor");
        Until([&] { return Sees("maps > unfold") && Editor().CurrentMapName() && !Editor().Board().Tiles().empty(); },
            Patience, "a map on the board");
        Frames(2);
    }

    // Taps the middle of a cell, counted from 0 in the grid's own coordinates. Cells are square,
    // so the narrower fit of the two directions gives their side: a grid of 800 by 600 for 40 by
    // 20 cells has sides of min(20, 30) = 20, and cell (4, 4) is tapped at (90, 90). The board's
    // size is read on each call, so the taps still hit after the rows change.
    void TapCell(int x, int y)
    {
        const SceneObject grid = Until("grid");
        const auto& board = Editor().Board();
        const double cell =
            std::min(grid.Size().width() / board.BorderSize().x, grid.Size().height() / board.BorderSize().y);
        TapAt(grid.ToWorld({(x + 0.5) * cell, (y + 0.5) * cell}));
    }

    // Positions in the order of the board's list, which is the order that the tests compare; the
    // same tiles listed in another order would not be equal.
    std::vector<Vector2Int> Places()
    {
        std::vector<Vector2Int> places;
        for (const auto& tile : Editor().Board().Tiles())
            places.push_back(tile->Position);
        return places;
    }

    // Like Places(), but for the selected tiles, in the order the board lists them.
    std::vector<Vector2Int> SelectedPlaces()
    {
        std::vector<Vector2Int> places;
        for (const auto& tile : Editor().Board().Selected())
            places.push_back(tile->Position);
        return places;
    }
};

// One long session on one board, in which every part starts from what the part before left behind.
// The tile counts in the comments below follow it from an empty board to the seven tiles that are
// saved and found again after a restart.
TEST_F(MapEditorJourney, ADesignerLaysOutANewMapWithMouseAndKeysAndSavesIt)
{
    Start();
    OpenEditor();
    Wait(1);
    Snap("editor-map-opened.png");
    // The shipped map's tiles would get in the way of the exact positions and counts checked from
    // here on.
    Tap("clear");
    Until([&] { return Editor().Board().Tiles().empty(); });

    // Clicks place tiles of both sizes; a right click removes one.
    TapCell(4, 4);
    TapCell(8, 4);
    Tap("tileSize > unfold");
    Tap("tileSize > option2x1");
    TapCell(4, 8);
    EXPECT_EQ(Places(), (std::vector<Vector2Int>{{4, 4}, {8, 4}, {4, 8}}));
    // A tile's control is named after its place, so this is the wide tile just put at (4, 8). The
    // two small ones stay.
    RightClick("tile4x8L0");
    Until([&] { return Places().size() == 2; });
    Tap("tileSize > unfold");
    Tap("tileSize > option1x1");

    // Control-clicks select both; arrows move them; Caps Lock duplicates and Shift mirrors.
    Tap("tile4x4L0");
    // The key is held across the tap, which adds the second tile to the selection instead of
    // replacing the first. It has to be released, or the keys below would be read as Control
    // shortcuts.
    KeyDown(Qt::Key_Control);
    Tap("tile8x4L0");
    KeyUp(Qt::Key_Control);
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{4, 4}, {8, 4}}));
    // Down adds one to y, so rows are counted from the top: (4, 4) becomes (4, 5).
    Key(Qt::Key_Down);
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{4, 5}, {8, 5}}));
    // With Caps Lock on, the arrow leaves the tiles and puts copies two cells further: 4 becomes 6
    // and 8 becomes 10. The selection moves on to the copies, and the board holds four tiles. The
    // second press switches duplicating off for the arrows that follow.
    Key(Qt::Key_CapsLock);
    Key(Qt::Key_Right);
    Key(Qt::Key_CapsLock);
    EXPECT_EQ(SelectedPlaces(), (std::vector<Vector2Int>{{6, 5}, {10, 5}}));
    Key(Qt::Key_A, Qt::ControlModifier);
    // Mirroring the four selected tiles downwards doubles them to eight.
    Key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(Editor().Board().Tiles().size(), 8U);
    // Deleting takes the four selected tiles off. Undo brings them back, redo removes them again,
    // and the last undo leaves eight for the steps on layers.
    Key(Qt::Key_Delete);
    EXPECT_EQ(Editor().Board().Tiles().size(), 4U);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Editor().Board().Tiles().size(), 8U);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Editor().Board().Tiles().size(), 4U);
    Key(Qt::Key_Z, Qt::ControlModifier);

    // Layers: added, walked, the raised view, inserted and removed.
    Tap("addLayer");
    TapCell(6, 6);
    Tap("layerDown");
    EXPECT_EQ(Editor().Board().CurrentLayer(), 0);
    Tap("layerUp");
    Tap("raised");
    Frames(2);
    Snap("editor-map-layers.png");
    Tap("insertLayer");
    EXPECT_EQ(Editor().Board().LayerCount(), 3);
    Tap("removeLayer");
    Tap("removeLayer");
    EXPECT_EQ(Editor().Board().LayerCount(), 1);

    // Six tiles typed "Normal" are a whole number of sets; a seventh is not, and still saves.
    Key(Qt::Key_A, Qt::ControlModifier);
    Key(Qt::Key_Delete);
    // x runs over 3, 5, 7, 9, 11 and 13. The step of two sets the six tiles side by side without
    // overlap.
    for (int x = 3; x < 15; x += 2)
        TapCell(x, 10);
    Key(Qt::Key_A, Qt::ControlModifier);
    Tap("tileType > unfold");
    Tap("tileType > optionNormal");
    Fill("tileId", "-1");
    Tap("apply");
    Frames(2);
    EXPECT_TRUE(Editor().Board().InfoText().starts_with("Total: 6\n1x1: 6\n2x1 : 0\nNone: 0\nSimple: 0\nNormal: 6\n"));
    EXPECT_FALSE(Strings::Contains(TextOf("info"), "NOT VALID"));
    // A tile just placed is selected, so the type can be applied to it without another tap.
    TapCell(3, 13);
    Tap("tileType > unfold");
    Tap("tileType > optionNormal");
    Tap("apply");
    Frames(2);
    EXPECT_TRUE(Strings::Contains(TextOf("info"), "MAP IS NOT VALID!"));

    // Letters and huge numbers crash nothing; "my map" is stored as "mymap".
    Fill("tileId", "x");
    Tap("apply");
    // The rows field limits a number that is too large to 99 instead of refusing it. The height is
    // set back to 20 next because the undo below is expected to return to it.
    Fill("rows", "99999999999999");
    EXPECT_EQ(Editor().Board().BorderSize().y, 99);
    Fill("rows", "20");
    // An undo brings back the height of its board, and the rows field shows it.
    Fill("rows", "24");
    // Placing a tile gives the undo a step to take back. That one undo removes the eighth tile and
    // also returns the height from 24 to 20, which leaves seven tiles for the save.
    TapCell(4, 16);
    Key(Qt::Key_Z, Qt::ControlModifier);
    Until([&] { return Until("rows").GetInChildren<Engine::InputField>()->Text() == "20"; }, Patience, "the rows");
    EXPECT_EQ(Editor().Board().BorderSize().y, 20);
    Fill("newName", "my map");
    EXPECT_EQ(Until("newName").Get<Engine::InputField>()->Text(), "mymap");
    Tap("saveAs");
    // The current name can change before the document is written, so both are awaited.
    Until([&] { return Editor().CurrentMapName() == "mymap" && PeekEditor("maps/mymap"); }, Patience, "the save");
    // Opened again from the database, the map offers a name for its next copy.
    Until([&] { return Until("newName").Get<Engine::InputField>()->Text() == "mymap_copy"; }, Patience,
        "the map opened again");
    EXPECT_EQ(Editor().Board().Tiles().size(), 7U);
    Snap("editor-map-saved.png");

    // Restarted, the editor opens it.
    Restart();
    OpenEditor();
    EXPECT_EQ(Editor().CurrentMapName(), "mymap");
    EXPECT_EQ(Editor().Board().Tiles().size(), 7U);
}

// Saves a copy, gives it settings, and tries to save over another map, answering no. Then it
// deletes the copy and checks that the map and its settings moved together.
TEST_F(MapEditorJourney, ADeletedCopyGoesToTheTrashBinWithItsSettingsAndSaveAsAsksAboutEveryStoredName)
{
    Start();
    OpenEditor();
    // Kept as a string of its own, because the current map changes with the save below and this
    // name is needed until the end.
    const std::string first = *Editor().CurrentMapName();
    Fill("newName", "copy");
    Tap("saveAs");
    Until([&] { return Editor().CurrentMapName() == "copy" && TextOf("maps > unfold") == "copy"; });
    // Written straight to the database so that the map has a document beneath it. Without it, the
    // check that settings move along with a deleted map would have nothing to find.
    Hosted::DocumentDatabase::PokeEditor("maps/copy/settings/default", {{"map_generator_rules", "{}"}});

    // A name that the filter hides is asked about too.
    Fill("mapsFilter", "copy");
    Fill("newName", first);
    Tap("saveAs");
    Until("askRewrite");
    Tap("rewriteNo");
    UntilGone("askRewrite");
    Fill("mapsFilter", "");

    Tap("deleteMap");
    Tap("deleteYes");
    Until([&] { return !PeekEditor("maps/copy") && Editor().CurrentMapName() == first; }, Patience, "the delete");
    const auto trash = PeekEditorCollection("maps_trash_bin");
    ASSERT_EQ(trash.size(), 1U);
    EXPECT_TRUE(trash[0].Id.starts_with("copy_20"));
    // The settings are a collection under the map's path, so they have to be moved on their own;
    // the next line checks that none stay behind under the old path.
    EXPECT_EQ(PeekEditorCollection("maps_trash_bin/" + trash[0].Id + "/settings").size(), 1U);
    EXPECT_TRUE(PeekEditorCollection("maps/copy/settings").empty());
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Fills in the rules of a map, saves them as "mine" and compares the stored text in full. Then it
// checks that one bad field stops the whole save.
TEST_F(MapEditorJourney, TheRulesOfAMapAreSavedByPriorityWithTheirSecretAndGoldTiles)
{
    Start();
    OpenEditor();
    const std::string map = *Editor().CurrentMapName();
    Tap("toSettings");
    Until("mapSettings");
    Until([&] { return Sees("settings > unfold") && TextOf("settings > unfold") == "default"; }, Patience,
        "the settings");
    EXPECT_EQ(TextOf("mapName"), map);
    // The shipped settings place every free place of the map: none is left.
    EXPECT_TRUE(Strings::Contains(TextOf("typeNormal > available"), ", 0 dominoes left"));
    Wait(1);
    Snap("editor-map-settings.png");

    // A count of 0 leaves the type out of the stored rules: the expected text has no "Normal".
    Fill("typeNormal > count", "0");
    Fill("typeSimple > count", "5");
    Fill("typeSimple > priority", "1");
    Fill("typeHard > count", "2");
    Fill("typeHard > priority", "3");
    Fill("secretCount", "-2");
    // Counts for the same layer add up: layer 2 gets 3 and then 4, stored as 7, while layer 5
    // keeps its 1.
    for (const auto& [layer, count] : {std::pair("2", "3"), std::pair("5", "1"), std::pair("2", "4")}) {
        Fill("goldLayer", layer);
        Fill("goldCount", count);
        Tap("addGold");
    }
    Fill("newName", "mine");
    Tap("create");
    Until([&] { return PeekEditor("maps/" + map + "/settings/mine").has_value(); }, Patience, "the save");
    const auto stored = *PeekEditor("maps/" + map + "/settings/mine");
    // Parsing and writing the text again evens out its spacing, so the comparison is about the
    // fields and their order. Hard with priority 3 stands before Simple with 1.
    EXPECT_EQ(Json::Parse(stored.at("map_generator_rules")).Dump(),
        R"({"Rules":{"Hard":{"CombinationCount":2,"Priority":3,"IsCanBeInBox":true,"LayersRule":{"FromLayer":-1,"ToLayer":-1}},)"
        R"("Simple":{"CombinationCount":5,"Priority":1,"IsCanBeInBox":true,"LayersRule":{"FromLayer":-1,"ToLayer":-1}}},)"
        R"("SecretTilesRule":{"Count":-2,"FromLayer":-1,"ToLayer":-1,"IsCanBeInBox":false}})");
    EXPECT_EQ(stored.at("map_generator_gold_plates"), R"({"2":7,"5":1})");

    // A letter in a field saves nothing.
    m_Log.ExpectError("is not a whole number");
    Fill("typeHard > priority", "high");
    Tap("save");
    Wait(0.5);
    // The whole document is compared, because a save that stopped halfway could have changed other
    // fields before it met the letter.
    EXPECT_EQ(*PeekEditor("maps/" + map + "/settings/mine"), stored);

    Tap("back");
    Until([&] { return Sees("mapEditor") && Editor().CurrentMapName() == map; }, Patience, "the editor");
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Looks at the stored "Standard" set, saves a cleared copy as "Idle" and reads that copy's JSON.
// At the end it adds weights of its own, a bad one first.
TEST_F(EditorJourney, BotSettingsAreShownOverTheDefaultsClearedAndCopied)
{
    Start();
    OpenLobby();
    Tap("openMapBotSettings");
    Until([&] { return Sees("settings > unfold") && TextOf("settings > unfold") == "Standard"; }, Patience,
        "the settings");
    // Reads a row's weight as the text in its field, so the values are compared as a designer sees
    // them, such as "0.45".
    const auto weight = [&](const std::string& row) {
        return Until(row + " > weight").Get<Engine::InputField>()->Text();
    };
    Until([&] { return weight("ruleMaxAvLayerSimple") == "0.45"; }, Patience, "the weights");
    // A rule that the stored set lacks shows its default weight.
    EXPECT_EQ(weight("ruleMinPathHard"), "0.5");
    EXPECT_EQ(weight("destinationHand"), "0.7");
    EXPECT_EQ(Until("newName").Get<Engine::InputField>()->Text(), "Empty_copy");
    Until("weight3");
    Wait(1);
    Snap("editor-bot-settings.png");

    // Cleared and copied: the rules and destinations weigh nothing, the boosters keep theirs.
    Tap("clear");
    Fill("newName", "Idle");
    Tap("create");
    Until([&] { return PeekEditor("bot_settings/Idle").has_value(); }, Patience, "the copy");
    const Json stored = Json::Parse(PeekEditor("bot_settings/Idle")->at("map_bot_settings"));
    EXPECT_EQ(stored["MapBotCombinationSelectWeights"]["MaxAvLayerSimple"].AsDouble(), 0);
    EXPECT_EQ(stored["MapBotPartCombinationSelectWeights"]["MinPathHard"].AsDouble(), 0);
    EXPECT_EQ(stored["MapBotCombinationDestinationWeights"]["Hand"].AsDouble(), 0);
    EXPECT_EQ(stored["MapBotBoosterTypeWeights"]["Magnet"].AsDouble(), 0.5);
    EXPECT_EQ(stored["CombinationSelectWeights"].Size(), 0U);
    // The standard set never stored switches of its own that a save would keep: they are the defaults.
    EXPECT_FALSE(stored["DisableBoosterUsage"].AsBool());
    // The screen shows the set it showed before.
    Until([&] { return weight("ruleMaxAvLayerSimple") == "0.45"; }, Patience, "the set shown again");

    m_Log.ExpectError("is not a weight");
    // The word is refused with an error in the log, and the field can be corrected at once. The
    // screen showed weight3 earlier, so the 0.25 appears as the next row, weight4.
    Fill("combinationWeight", "heavy");
    Tap("addCombination");
    Fill("combinationWeight", "0.25");
    Tap("addCombination");
    Until("weight4");
    Tap("back");
    Until("mapLobby");
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Goes through a designer's work in order: sign up, save a map in their own area, then sync it
// into the shared one. The same map is looked up under "freelancer_maps/" and under "maps/" to
// tell the two areas apart.
TEST_F(MapEditorJourney, AFreelanceDesignerSignsUpWorksInTheirFolderAndIsSynced)
{
    Start();
    OpenLobby();
    Tap("openFreelanceUserCreation");
    Fill("email", "new@wayfarer.invalid");
    Fill("password", "a long one");
    Tap("createUser");
    Until("userCreated");
    // Signing up also writes a document for the designer's folder, named after their address; the
    // maps they save lie under that path.
    EXPECT_EQ(
        PeekEditor("freelancer_maps/new@wayfarer.invalid"), (Hosted::DocumentDatabase::TextFields{{"key", "value"}}));
    Wait(0.5);
    Snap("editor-freelance-signup.png");
    // The same address again is refused, and says so.
    Tap("createUser");
    Until("userNotCreated");
    EXPECT_FALSE(Sees("userCreated"));
    Tap("back");

    // In a designer's area, a map saved under a new name lies in their folder alone.
    const std::string designer(Hosted::Backend::SampleDesignerEmail);
    Until("mapLobby");
    Fill("freelancerAccount", designer);
    Tap("freelanceToggle");
    Tap("openMapEditor");
    Until([&] { return Sees("maps > unfold") && !Editor().Board().Tiles().empty(); }, Patience, "their map");
    Fill("newName", "theirs");
    Tap("saveAs");
    Until([&] { return PeekEditor("freelancer_maps/" + designer + "/maps/theirs").has_value(); }, Patience, "the save");
    // Checked before the sync, so that the later find under "maps/" can be put down to the sync
    // alone.
    EXPECT_FALSE(PeekEditor("maps/theirs"));
    Hosted::DocumentDatabase::PokeEditor(
        "freelancer_maps/" + designer + "/maps/theirs/settings/default", {{"map_generator_rules", "{}"}});
    Tap("back");
    Until("mapLobby");
    // Switches the mode off, so the syncing below starts from the shared area again.
    Tap("freelanceToggle");

    // Synced, the map and its settings are the designers' too.
    Tap("openFreelanceSync");
    Until(
        [&] { return Sees("accounts > unfold") && TextOf("accounts > unfold") == designer; }, Patience, "the accounts");
    Until("map theirs");
    EXPECT_EQ(TextOf("map theirs > sync"), "Sync");
    // The filter ignores case: "THE" finds "theirs" and leaves one row with a sync button.
    Fill("filter", "THE");
    Frames(2);
    EXPECT_EQ(FindAll("sync").size(), 1U);
    Tap("map theirs > sync");
    Until([&] { return TextOf("map theirs > sync") == "Synced"; }, Patience, "the sync");
    EXPECT_EQ(PeekEditor("maps/theirs"), PeekEditor("freelancer_maps/" + designer + "/maps/theirs"));
    EXPECT_EQ(PeekEditorCollection("maps/theirs/settings").size(), 1U);
    Snap("editor-freelance-sync.png");
}

// Adds an unsynced map, makes the server fail during its sync, and repeats the sync once the fault
// is lifted.
TEST_F(MapEditorJourney, AFailedSyncSaysSoAndCanBeTriedAgain)
{
    Start();
    OpenLobby();
    Tap("openFreelanceSync");
    const std::string designer(Hosted::Backend::SampleDesignerEmail);
    Until(
        [&] { return Sees("accounts > unfold") && TextOf("accounts > unfold") == designer; }, Patience, "the accounts");
    // The sample designer's map is a copy of a shipped one: it counts as synced already.
    Until([&] { return FindAll("sync").size() == 1; }, Patience, "the rows");
    EXPECT_EQ(TextOf("sync"), "Synced");

    // The map is written to the database while the screen already shows its rows, so the screen is
    // left and opened again to list it.
    Hosted::DocumentDatabase::PokeEditor("freelancer_maps/" + designer + "/maps/fresh", {{"map", "{}"}});
    Tap("back");
    Tap("openFreelanceSync");
    Until("map fresh");
    m_Log.ExpectError("was not synced");
    // Set only after the new row shows, because the list is read from the same database and would
    // fail too.
    Http::SetFault(std::string(Hosted::DocumentDatabase::EditorAddress), Http::Fault::ServerError);
    Tap("map fresh > sync");
    Until([&] { return m_Log.Contains("was not synced"); }, Patience, "the failure");
    Frames(2);
    // The button has to go back to "Sync" after the failure; that is what allows the second tap.
    EXPECT_EQ(TextOf("map fresh > sync"), "Sync");
    Http::SetFault(std::string(Hosted::DocumentDatabase::EditorAddress), Http::Fault::None);
    Tap("map fresh > sync");
    Until([&] { return TextOf("map fresh > sync") == "Synced"; }, Patience, "the sync");
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

/// A development build handed to a freelance designer: it starts behind the gate.
class FreelanceGateJourney : public EditorJourney {
protected:
    // The variable belongs to the whole process. It is set before the test starts the game and
    // removed in the destructor, so that later tests don't start behind the gate.
    FreelanceGateJourney() { qputenv("WAYFARER_FREELANCE_GATE", "on"); }
    ~FreelanceGateJourney() override { qunsetenv("WAYFARER_FREELANCE_GATE"); }
};

// A wrong token is refused and leaves the gate up. A token issued for the sample designer opens it
// and signs the tools in as that designer.
TEST_F(FreelanceGateJourney, OnlyADesignersTokenLetsTheGameStart)
{
    Start();
    Until("freelanceAuthorizationPopup");
    Tap("token");
    Type("not a token");
    Tap("check");
    Until("tokenRefused");
    Snap("editor-freelance-gate.png");

    const auto designer = Hosted::Backend::AccountOfEmail(std::string(Hosted::Backend::SampleDesignerEmail));
    ASSERT_TRUE(designer);
    Tap("token");
    // Selects the refused text so that typing replaces it; otherwise the token would be added to
    // "not a token".
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(Hosted::Backend::IssueCustomToken(designer->UserId));
    Tap("check");
    UntilGone("freelanceAuthorizationPopup");
    // Leaves the game three seconds to go on, so a quit that follows the closing of the gate a
    // little later is noticed as well.
    Wait(3);
    EXPECT_FALSE(Engine::AppState::Current().IsQuitting());
    EXPECT_EQ(Hosted::Backend::EditorAccounts().CurrentUser()->Email, designer->Email);
    EXPECT_TRUE(Resolve<Features::FirebaseAuthorization::IFirebaseAuthorizationService>().IsAuthorized());
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Checks the limits of the input fields first, then generates twice from the same inputs and
// compares the boards as text. The slider and the way to the rules editor and back come last.
TEST_F(EditorJourney, TheGeneratorFillsALayoutTheSameWayTwiceAndShowsItALayerAtATime)
{
    Start();
    OpenLobby();
    Tap("openMapGenerator");
    // The map's settings, the bot's settings and the rows built from them all have to be there,
    // since the steps below type into one of those rows.
    Until(
        [&] {
            return Sees("mapSettings > unfold") && TextOf("mapSettings > unfold") == "default"
                && TextOf("botSettings > unfold") == "Standard" && Sees("uniqNormal");
        },
        Patience, "the generator's inputs");
    EXPECT_TRUE(TextOf("uniqNormal").starts_with("Uniq ids for Normal (1..11)"));
    EXPECT_EQ(Until("uniqNormal > uniqIds").Get<Engine::InputField>()->Text(), "1");
    EXPECT_FALSE(Sees("uniqHard"));
    // The label gives the range 1 to 11, and the field pulls a value into it: 99 becomes 11. After
    // "0" and "x" it shows 1, the lower end.
    Fill("uniqNormal > uniqIds", "99");
    EXPECT_EQ(Until("uniqNormal > uniqIds").Get<Engine::InputField>()->Text(), "11");
    Fill("uniqNormal > uniqIds", "0");
    Fill("uniqNormal > uniqIds", "x");
    EXPECT_EQ(Until("uniqNormal > uniqIds").Get<Engine::InputField>()->Text(), "1");
    // Four different ids are asked for here, and four different faces are counted on the generated
    // board below.
    Fill("uniqNormal > uniqIds", "4");
    Fill("seed", "seven");
    Fill("seed", "7");

    auto& generator = *Until("mapGenerator").Require<Features::MapGenerator::MapGeneratorView>();
    EXPECT_EQ(generator.CurrentSeed(), 7);
    Tap("generate");
    const auto& preview = *Until("mapGenerator").GetInChildren<Features::MapGenerator::MapGeneratorPreviewZone>();
    // A map can be there before its tiles have faces. An id of 0 or more on the first tile shows
    // that it has been filled.
    Until([&] { return preview.Map() && preview.Map()->Dominoes[0]->Id >= 0; }, Patience, "a generated board");
    const std::string first = Engine::Serialize(*preview.Map());
    // A set keeps each id once, so its size is the number of different faces, however many tiles
    // share them.
    std::set<int> faces;
    for (const auto& tile : preview.Map()->Dominoes)
        faces.insert(tile->Id);
    EXPECT_EQ(faces.size(), 4U);
    EXPECT_TRUE(Strings::Contains(preview.InfoText(), "Normal: 33"));
    Tap("generate");
    EXPECT_EQ(Engine::Serialize(*preview.Map()), first);
    Wait(0.5);
    Snap("editor-generator.png");

    // The slider shows a layer and those below it.
    const SceneObject slider = Until("previewLayerSlider");
    const int top = slider.Get<Engine::Slider>()->Maximum();
    // With a single layer the slider could not hide anything, and the check for layer 1 would say
    // nothing.
    ASSERT_GT(top, 0);
    // A tap two units from the left edge sets the slider to its lowest value, 0, which leaves the
    // bottom layer alone.
    TapAt(slider.ToWorld({2, slider.Size().height() / 2}));
    EXPECT_EQ(slider.Get<Engine::Slider>()->Value(), 0);
    EXPECT_FALSE(Sees("layer 1"));

    // The rules editor returns here with the map and its settings.
    Tap("editSettings");
    Until("mapSettings");
    Tap("back");
    Until(
        [&] {
            return Sees("mapGenerator") && Sees("mapSettings > unfold") && TextOf("mapSettings > unfold") == "default";
        },
        Patience, "the generator again");
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// While a box is open, Tiles() gives the tiles inside it and HiddenTiles() those of the board
// around it. Applying the box stores its tiles in the box tile and returns to the board.
TEST_F(MapEditorJourney, ABoxIsFilledOverTheBoardWhichStaysOutOfReach)
{
    Start();
    OpenEditor();
    Tap("clear");
    TapCell(4, 4);
    Tap("tileType > unfold");
    Tap("tileType > optionBoxTile");
    Tap("apply");
    Tap("openBox");
    Until("boxRow");
    EXPECT_FALSE(Sees("saveAs"));
    // The board's tile is drawn but out of reach: a click there reaches the free cell beneath it.
    EXPECT_FALSE(CanTap("tile4x4L0"));
    TapCell(4, 4);
    EXPECT_EQ(Places(), (std::vector<Vector2Int>{{4, 4}}));
    // Both tiles are at (4, 4), so their place can't tell them apart. Comparing the tiles
    // themselves shows that the click made a new one inside the box.
    EXPECT_NE(Editor().Board().Selected().at(0), Editor().Board().HiddenTiles().at(0));
    TapCell(8, 8);
    TapCell(10, 8);
    // The count matches the three places tapped, at (4, 4), (8, 8) and (10, 8), and both lists of
    // the finished box are checked against it.
    Fill("boxCount", "3");
    Snap("editor-box.png");
    Tap("applyBox");
    UntilGone("boxRow");
    const auto box = Editor().Board().Tiles().at(0);
    ASSERT_TRUE(box->BoxTileExtension);
    EXPECT_EQ(box->BoxTileExtension->Positions().size(), 3U);
    EXPECT_EQ(box->BoxTileExtension->Dominoes().size(), 3U);
    // The opposite of the check made while the box was open: the board's tile can be tapped again.
    Tap("tile4x4L0");
    EXPECT_EQ(Editor().Board().Selected().size(), 1U);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

class GeneratorBenchJourney : public EditorJourney {
protected:
    Features::MapGenerator::MapGeneratorView& Generator()
    {
        return *Until("mapGenerator").Require<Features::MapGenerator::MapGeneratorView>();
    }

    // Waits until the generator has its map settings, bot settings and rows, then asks for five
    // different ids. The tests that follow rely on those inputs being complete when they tap
    // "test" or "generate".
    void OpenGenerator()
    {
        OpenLobby();
        Tap("openMapGenerator");
        Until(
            [&] {
                return Sees("mapSettings > unfold") && TextOf("mapSettings > unfold") == "default"
                    && TextOf("botSettings > unfold") == "Standard" && Sees("uniqNormal");
            },
            Patience, "the generator's inputs");
        Fill("uniqNormal > uniqIds", "5");
    }

    // Pairs each tile's face with its place and sorts the pairs, so two boards count as equal even
    // when they list their tiles in another order. It returns copies, which can still be compared
    // after the screen that held the tiles is gone.
    std::vector<std::pair<int, Vector2Int>> Faces(const Features::MahjongGame::DominoList& tiles)
    {
        std::vector<std::pair<int, Vector2Int>> faces;
        for (const auto& tile : tiles)
            faces.emplace_back(tile->Id, tile->Position);
        std::ranges::sort(faces);
        return faces;
    }
};

// Steps through the bot's test play with the slider, then starts the real game and checks that it
// shows the previewed tiles.
TEST_F(GeneratorBenchJourney, TheBotsPlayIsShownPickByPickAndTheGamePlaysThePreviewedBoard)
{
    Start();
    OpenGenerator();
    Tap("test");
    const auto& passMap = *Until("mapGenerator").GetInChildren<Features::MapGenerator::MapGeneratorDebugPassMap>();
    Until([&] { return passMap.StepCount() > 0; }, Patience, "the bot's play");
    const int steps = passMap.StepCount();
    // The slider counts from 0: a play of 30 steps has the positions 0 to 29 and opens at the
    // first.
    EXPECT_EQ(Until("passStep").Get<Engine::Slider>()->Maximum(), steps - 1);
    EXPECT_EQ(Until("passStep").Get<Engine::Slider>()->Value(), 0);
    // After the first pick the hand holds one tile.
    EXPECT_FALSE(FindAll("passHand > info").empty());
    const SceneObject step = Until("passStep");
    // Two units before the right edge is enough to reach the last step.
    TapAt(step.ToWorld({step.Size().width() - 2, step.Size().height() / 2}));
    EXPECT_EQ(step.Get<Engine::Slider>()->Value(), steps - 1);
    Wait(0.5);
    Snap("editor-test-bench.png");

    // A letter in the bot's seed stops the test.
    m_Log.ExpectError("is no whole number");
    Fill("botSeed", "b");
    EXPECT_FALSE(Generator().TestMap());
    // A valid seed replaces the letter before the journey goes on to generate and play.
    Fill("botSeed", "2");

    Tap("generate");
    const auto& preview = *Until("mapGenerator").GetInChildren<Features::MapGenerator::MapGeneratorPreviewZone>();
    // Copied before "play", because the preview belongs to the screen that is left then.
    const auto previewed = Faces(preview.Map()->Dominoes);
    Tap("play");
    UntilBoardReady(*this);
    EXPECT_EQ(Faces(BoardTiles(*this)), previewed);
}

TEST_F(GeneratorBenchJourney, TheChallengesBoardPlaysItTooHoweverSlowlyItLoads)
{
    Start();
    OpenGenerator();
    Tap("generate");
    const auto& preview = *Until("mapGenerator").GetInChildren<Features::MapGenerator::MapGeneratorPreviewZone>();
    Until([&] { return preview.Map() && preview.Map()->Dominoes[0]->Id >= 0; }, Patience, "a generated board");
    const auto previewed = Faces(preview.Map()->Dominoes);
    Tap("playDwc");
    // The signal waits for the screen, not for a second.
    Skip(5);
    UntilBoardReady(*this);
    EXPECT_EQ(Faces(BoardTiles(*this)), previewed);
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

using Features::MapExporter::ExportAllMaps;

class MapExporterJourney : public EditorJourney {
protected:
    ExportAllMaps& Exporter() { return *Until("mapExporter").Require<ExportAllMaps>(); }

    // The freelance switch decides which maps are exported, so it is set in the lobby before the
    // exporter opens.
    void OpenExporter(bool inTheDesignersFolder)
    {
        OpenLobby();
        if (inTheDesignersFolder) {
            Fill("freelancerAccount", std::string(Hosted::Backend::SampleDesignerEmail));
            Tap("freelanceToggle");
        }
        OpenMapExporter(*this);
    }

    // An export sends its maps one file after another, well over a hundred of them for the shared
    // maps, so it gets a limit of 120 seconds in place of the usual patience. It returns when the
    // exporter has stopped, whether the files arrived or not; callers check that themselves.
    void Export(const std::string& version)
    {
        Fill("mapsVersion", version);
        Tap("exportMaps");
        Until([&] { return !Exporter().IsExporting(); }, 120, "the export");
    }

    // Reads the file from the content server's folder on disk, without a request. A file that was
    // not published gives an empty optional, which the tests use to check for absence.
    static std::optional<std::string> Published(const std::string& path)
    {
        return Files::Read(Hosted::ContentServer::Folder() / "Production" / path);
    }
};

// Exports the maps and compares the published files with the stored documents, then repeats the
// export with "only new" on. The level folder is a temporary one with one level and one file that
// is not a level.
TEST_F(MapExporterJourney, MapsAndLevelsArePublishedAsStoredAndOnlyNewSkipsThem)
{
    const Files::TemporaryFolder levels;
    std::filesystem::create_directories(levels.Path() / "mylevels");
    Files::Write(levels.Path() / "mylevels" / "2.json", R"({"Level":2})");
    Files::Write(levels.Path() / "mylevels" / "notes.txt", "not a level");
    qputenv("WAYFARER_LEVELS_ROOT", levels.Path().string().c_str());
    // Runs on every way out of the test, including a failed assertion. Being declared after the
    // folder, it is destroyed first, so the variable is gone before the folder it names.
    const ScopeGuard unset([] { qunsetenv("WAYFARER_LEVELS_ROOT"); });

    Start();
    OpenExporter(false);
    Export("v9");
    const auto stored = PeekEditor("maps/002-blossom");
    ASSERT_TRUE(stored);
    EXPECT_EQ(Published("Maps/v9/002-blossom/map.json"), stored->at("map"));
    EXPECT_EQ(Published("Maps/v9/002-blossom/Configs/default.json"),
        PeekEditor("maps/002-blossom/settings/default")->at("map_generator_rules"));
    EXPECT_TRUE(Published("Maps/v9/002-blossom/GoldConfigs/default.json"));
    EXPECT_FLOAT_EQ(Exporter().ProgressTarget(), 1);
    Wait(1);
    Snap("editor-exporter.png");

    // Only new files: everything is there already.
    Tap("onlyNew");
    // The count is taken before the second export, since the log already holds the uploads of the
    // first. The same number afterwards means that nothing was sent again.
    const auto uploadedBefore = m_Log.Count("Uploading to FTP...");
    Export("v9");
    EXPECT_EQ(m_Log.Count("Uploading to FTP..."), uploadedBefore);
    EXPECT_GT(m_Log.Count("File exist skipping to FTP... 'Production/Maps/v9/"), 100);
    Tap("onlyNew");

    Tap("refreshLevels");
    Until([&] { return TextOf("levels > unfold") == "mylevels"; }, Patience, "the level folders");
    Tap("uploadLevels");
    Until([&] { return Published("Levels/mylevels/2.json").has_value(); }, Patience, "the levels");
    EXPECT_EQ(Published("Levels/mylevels/2.json"), R"({"Level":2})");
    EXPECT_FALSE(Published("Levels/mylevels/notes.txt"));
}

// Makes the server fail first and the login second, and reads what the exporter tells the designer
// in each case. It works in the sample designer's folder, not on the many shared maps.
TEST_F(MapExporterJourney, AFailingEndpointIsTriedFourTimesAndSaysSo)
{
    Start();
    OpenExporter(true);
    Http::SetFault(std::string(Hosted::ContentServer::FtpAddress) + "/", Http::Fault::ServerError);
    Export("v10");
    // The first try is followed by retries counted down from 3 to 1, which makes four tries in
    // all.
    for (const char* retry : {"Retrying to upload file to FTP... 3", "Retrying to upload file to FTP... 2",
             "Retrying to upload file to FTP... 1"})
        EXPECT_GT(m_Log.Count(retry), 0) << retry;
    // The retry notes go to the log, while the screen ends with the path of the file that failed.
    EXPECT_FALSE(Strings::Contains(TextOf("exportInfo"), "Retrying"));
    EXPECT_TRUE(Strings::Contains(TextOf("exportInfo"), "Production/Maps/v10/"));
    Http::SetFault(std::string(Hosted::ContentServer::FtpAddress) + "/", Http::Fault::None);

    // A wrong login is refused as well.
    qputenv("WAYFARER_FTP_PASSWORD", "guess");
    const ScopeGuard unset([] { qunsetenv("WAYFARER_FTP_PASSWORD"); });
    Export("v11");
    EXPECT_TRUE(Strings::Contains(TextOf("exportInfo"), "Login incorrect"));
    EXPECT_FALSE(Published("Maps/v11/"
        + Hosted::DocumentDatabase::PeekEditorCollection(
            "freelancer_maps/" + std::string(Hosted::Backend::SampleDesignerEmail) + "/maps")[0]
            .Id
        + "/map.json"));
}

// Talks to the storage directly, without the exporter, to pin down its replies: what it accepts,
// what it doesn't offer, and which paths and logins it turns down.
TEST_F(MapExporterJourney, TheStorageAnswersOnlyItsAccountAndOnlyStoreAndSizeWithinItsFolder)
{
    Start();
    const std::string account =
        std::string(Hosted::ContentServer::FtpUsername) + ":" + std::string(Hosted::ContentServer::FtpPassword);
    const std::string root = std::string(Hosted::ContentServer::FtpAddress) + "/";
    struct Case {
        HttpMethod Method;
        std::string Path;
        std::string Credentials;
        int Status;
    };
    // The order counts: the first case stores the file whose size the second one asks for. The
    // numbers are FTP reply codes: 226 for a finished transfer, 213 for a file's status, 550 for a
    // missing file, 502 for a command that is not offered, 553 for a name that is not allowed and
    // 530 for a failed login.
    for (const auto& [method, path, credentials, status] : std::vector<Case>{
             {HttpMethod::Put, "Production/probe.txt", account, 226},
             {HttpMethod::Head, "Production/probe.txt", account, 213},
             {HttpMethod::Head, "Production/missing.txt", account, 550},
             {HttpMethod::Get, "Production/probe.txt", account, 502},
             {HttpMethod::Put, "Production/../escape.txt", account, 553},
             {HttpMethod::Put, "Production/probe.txt", "wayfarer:guess", 530},
         }) {
        const HttpResponse answer =
            Http::SendAndWait({.Method = method, .Url = root + path, .Body = "probe", .Credentials = credentials});
        EXPECT_EQ(answer.Status, status) << path << " " << answer.Body;
        // Replies below 400 count as success, so 226 and 213 pass and the four others are
        // failures.
        EXPECT_EQ(answer.Succeeded(), status < 400) << path;
    }
    EXPECT_EQ(Published("probe.txt"), "probe");
    // "Production/../escape.txt" would come to lie beside "Production", so that is where the test
    // looks for it.
    EXPECT_FALSE(Files::Read(Hosted::ContentServer::Folder() / "escape.txt"));
}

} // namespace
} // namespace Testing

namespace Testing {
namespace {

// Joins both sides: a designer copies a map, exports it and uploads levels that use it; then the
// game is started as a player's build and has to reach that map by playing.
TEST_F(MapExporterJourney, APlayersGameDownloadsAnExportedLevelAndPlaysItOnTheExportedMap)
{
    // A designer's folder of levels: the shipped first three, the second on a map of their own.
    const Files::TemporaryFolder levels;
    for (int level = 1; level <= 3; ++level) {
        std::string text = *Resources::ReadText(Format("Levels/v1/{0}.json", level));
        // Only level 2 is changed, so level 1 plays on its shipped map and the new map shows up
        // once level 1 is won.
        if (level == 2)
            text = Strings::Replace(text, "002-blossom", "mymap");
        Files::Write(levels.Path() / "v9" / Format("{0}.json", level), text);
    }
    qputenv("WAYFARER_LEVELS_ROOT", levels.Path().string().c_str());
    const ScopeGuard unset([] { qunsetenv("WAYFARER_LEVELS_ROOT"); });
    ShowsTutorials = false;
    AsksForNotifications = false;
    const Files::TemporaryFolder hosted;
    // Both starts use this one hosted folder. What the designer publishes in the first run is what
    // the player's game finds in the second.
    Options.Device.HostedDir = hosted.Path();

    Start();
    OpenLobby();
    Tap("openMapEditor");
    // The copy must be made from the map that level 2 names in its shipped form, so the journey
    // waits for exactly that one.
    Until([&] { return Sees("maps > unfold") && TextOf("maps > unfold") == "002-blossom"; }, Patience, "the map");
    Fill("newName", "mymap");
    Tap("saveAs");
    Until([&] { return PeekEditor("maps/mymap").has_value(); }, Patience, "the copy");
    // Gives the copy the settings of the map it was made from, so they are exported along with it.
    Hosted::DocumentDatabase::PokeEditor(
        "maps/mymap/settings/default", *PeekEditor("maps/002-blossom/settings/default"));
    Tap("back");
    Until("mapLobby");
    OpenMapExporter(*this);
    Export("v9");
    Until([&] { return TextOf("levels > unfold") == "v9"; }, Patience, "the level folders");
    Tap("uploadLevels");
    // All three files are awaited, and the end of the export too, because the next step kills the
    // game and would cut off an upload still running.
    Until(
        [&] {
            return !Exporter().IsExporting() && Published("Levels/v9/1.json") && Published("Levels/v9/2.json")
                && Published("Levels/v9/3.json");
        },
        Patience, "the levels");

    // The player's game, on the same hosted folder, takes its levels from v9.
    Kill();
    Options.Device.IsDevelopment = false;
    Config("LevelsVersion", TestCurveConfig("v9", 3));
    // Past the minute in which a start takes the configuration it fetched last.
    Skip(120);
    Start();
    std::vector<std::string> maps;
    // Subscribed before any level is played, so that the start of level 2 is recorded. The map's
    // name is taken from the first entry of the loaded levels.
    Resolve<Features::Levels::ILevelsService>().OnLevelStarted.Subscribe(
        this, [&maps](const Features::Levels::LevelServiceLoadMapsResult& level) {
            maps.push_back(level.Levels.at(0).MapConfig.MapName);
        });
    // Wins level 1, so the board that gets ready next is level 2, and the last recorded name has
    // to be "mymap".
    PlayThroughLevels(*this, 1);
    UntilBoardReady(*this);
    ASSERT_FALSE(maps.empty());
    EXPECT_EQ(maps.back(), "mymap");
}

} // namespace
} // namespace Testing
