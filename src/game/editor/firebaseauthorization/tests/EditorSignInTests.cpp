/*
 * Checks the tools' sign-in, the accounts behind it, the access rules of the editor's database,
 * the freelance paths and the batch arguments. The fixture starts the sign-in feature, and each
 * test then drives the service, the account client or the database directly. Faults set on the
 * accounts' address stand for a failing server, and two separate clocks show which one a token's
 * age goes by.
 */
#include "engine/device/Http.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/firebaseauthorization/FirebaseAuthorizationInitCommand.h"
#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"
#include "game/editor/levelrunner/LevelRunnerService.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/EmailAccounts.h"
#include "hosted/documentdatabase/DocumentDatabase.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "support/FeatureTest.h"

namespace Testing {
namespace {

using namespace Hosted::DocumentDatabase;
using namespace Hosted::Backend;
using Features::FirebaseAuthorization::IFirebaseAuthorizationService;
using Features::LevelRunner::LevelRunnerService;
using Features::MahjongEditor::IsSafeDocumentName;
using Features::MahjongEditor::MapEditorConstants;

class EditorSignInTest : public FeatureTest {
protected:
    EditorSignInTest() { Start<Features::FirebaseAuthorization::FirebaseAuthorizationInitCommand>(); }

    IFirebaseAuthorizationService& Service() { return m_Container.Resolve<IFirebaseAuthorizationService>(); }

    // Steps the test until the task is done, then lets Result rethrow its failure. Success gives
    // the text "no error", so a test for a refusal expects anything but that.
    std::string ErrorOf(const Task<>& task)
    {
        StepUntil([&] { return task.IsCompleted(); });
        try {
            task.Result();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(EditorSignInTest, TheEditorAccountSignsInOnceAndStaysSignedIn)
{
    EXPECT_FALSE(Service().IsAuthorized());
    EXPECT_TRUE(Await(Service().AuthorizeByEmail()));
    EXPECT_TRUE(m_Log.Contains("User signed in successfully: editor@wayfarer.invalid"));
    EXPECT_TRUE(Service().IsAuthorized());

    // Signed in already: no request, and nothing changes.
    Http::SetFault(std::string(AccountsAddress), Http::Fault::Refuse);
    EXPECT_FALSE(Await(Service().AuthorizeByEmail()));
    EXPECT_TRUE(Service().IsAuthorized());
    Http::SetFault(std::string(AccountsAddress), Http::Fault::None);

    // The player's backend user is none of the tools' business.
    EXPECT_FALSE(BackendAuth::Current().CurrentUser());
}

TEST_F(EditorSignInTest, AFailedSignInIsTriedAgainNextTime)
{
    Http::SetFault(std::string(AccountsAddress), Http::Fault::ServerError);
    EXPECT_FALSE(Await(Service().AuthorizeByEmail()));
    EXPECT_FALSE(Service().IsAuthorized());
    // Only the fault is lifted; the second attempt gets through because the failed one left the
    // service's flag unset.
    Http::SetFault(std::string(AccountsAddress), Http::Fault::None);
    EXPECT_TRUE(Await(Service().AuthorizeByEmail()));
}

TEST_F(EditorSignInTest, AccountsHoldSaltedDigestsAndRefuseWrongPasswords)
{
    auto& client = EditorAccounts();
    // Each of the four calls has one cause to fail: a wrong password, an address already taken, a
    // text that is no address, and a password of five characters.
    EXPECT_THROW(Await(client.SignInWithEmailAndPassword("editor@wayfarer.invalid", "guess")), AccountException);
    EXPECT_THROW(Await(client.CreateUser("editor@wayfarer.invalid", "another-one")), AccountException);
    EXPECT_THROW(Await(client.CreateUser("no address", "long enough")), AccountException);
    EXPECT_THROW(Await(client.CreateUser("a@b.invalid", "short")), AccountException);

    const auto created = Await(client.CreateUser("new@wayfarer.invalid", "a long one"));
    EXPECT_EQ(created.Email, "new@wayfarer.invalid");
    EXPECT_TRUE(AccountOfEmail("new@wayfarer.invalid")->IsFreelance);

    // A custom token signs in once, and by the servers' clock: setting the device's forward doesn't expire it.
    const std::string token = IssueCustomToken(created.UserId);
    client.SignOut();
    // Only the device's UTC moves here, by an hour; BootSeconds stands still and the token is
    // still accepted.
    m_Clock.Utc = m_Clock.Utc.AddSeconds(3600);
    EXPECT_EQ(Await(client.SignInWithCustomToken(token)).Email, "new@wayfarer.invalid");
    // The token was used up by the line above, so its second use is refused.
    EXPECT_THROW(Await(client.SignInWithCustomToken(token)), AccountException);
    // A fresh token is needed, as the first would be refused for its earlier use whatever its age.
    // Here BootSeconds moves by 61, and that alone makes it too old.
    const std::string late = IssueCustomToken(created.UserId);
    m_Clock.BootSeconds += 61;
    EXPECT_THROW(Await(client.SignInWithCustomToken(late)), AccountException);
}

TEST_F(EditorSignInTest, TheEditorsAreaAnswersOnlyItsAccountsInOrderOfId)
{
    auto& database = EditorInstance();
    // The database is already being served at this point; what the query lacks is a signed-in
    // account.
    EXPECT_NE(ErrorOf(database.GetCollection("difficulties")), "no error");
    ASSERT_TRUE(Await(Service().AuthorizeByEmail()));

    // A fresh area holds the shipped maps with their settings, the tables and the bot's settings.
    const auto maps = Await(database.GetCollection("maps"));
    // An assertion that ends the test, because the lines below read maps[0].
    ASSERT_GT(maps.size(), 100U);
    EXPECT_TRUE(std::ranges::is_sorted(maps, {}, &TextDocument::Id));
    EXPECT_TRUE(maps[0].Fields.contains("map"));
    EXPECT_EQ(Await(database.GetCollection("maps/" + maps[0].Id + "/settings"))[0].Id, "default");
    std::vector<std::string> tables;
    for (const auto& table : Await(database.GetCollection("difficulties")))
        tables.push_back(table.Id);
    // Comparing whole lists checks the order as well as the content: the ids must arrive sorted,
    // without sorting here.
    EXPECT_EQ(tables, (std::vector<std::string>{"Challenging", "Fair", "Gentle"}));
    EXPECT_TRUE(Await(database.GetDocument("bot_settings/Standard")));

    // Writes replace the whole document; deleting a document leaves its sub-collections.
    Await(database.SetDocument("maps/b", {{"map", "1"}, {"extra", "2"}}));
    // Leaves out "extra" on purpose. A merging write would keep it and give two fields, and the
    // comparison below would fail.
    Await(database.SetDocument("maps/b", {{"map", "3"}}));
    EXPECT_EQ(*Await(database.GetDocument("maps/b")), (TextFields{{"map", "3"}}));
    Await(database.SetDocument("maps/b/settings/x", {{"map_generator_rules", "{}"}}));
    Await(database.DeleteDocument("maps/b"));
    EXPECT_FALSE(Await(database.GetDocument("maps/b")));
    // The one document left is "x", written before its parent "maps/b" was deleted.
    EXPECT_EQ(Await(database.GetCollection("maps/b/settings")).size(), 1U);

    // A ".." segment, a tab, a collection without a document id, and a backslash. Document paths
    // have an even number of segments, as "maps/b" with two or "maps/b/settings/x" with four;
    // "maps" has one.
    for (const char* path : {"maps/..", "maps/a\tb", "maps", "maps/a\\b"})
        EXPECT_NE(ErrorOf(database.SetDocument(path, {{"map", "1"}})), "no error") << path;

    // The player's cloud area does not hold it.
    EXPECT_TRUE(PeekCollection("maps").empty());
}

TEST_F(EditorSignInTest, AFreelanceDesignerReachesOnlyTheirFolderAndTheSharedResults)
{
    auto& database = EditorInstance();
    // Signs in through the client and not through the service, whose flag stays false: the
    // database goes by the client's user.
    const auto designer = Await(EditorAccounts().SignInWithEmailAndPassword(
        std::string(Hosted::Backend::SampleDesignerEmail), std::string(Hosted::Backend::SampleDesignerPassword)));
    // The folder bears the designer's email, the same form that MapsCollection builds from the
    // account.
    const std::string folder = "freelancer_maps/" + designer.Email;
    EXPECT_EQ(Await(database.GetCollection(folder + "/maps")).size(), 1U);
    Await(database.SetDocument(folder + "/maps/mine", {{"map", "{}"}}));
    Await(database.SetDocument("freelance_bot_results/run", {{"Temp", "{}"}, {"Final", "{}"}}));
    // The shared maps, another designer's folder and the default results: the signed-in designer
    // may write to none of them.
    for (const std::string path : {"maps/mine", "freelancer_maps/other@wayfarer.invalid/maps/mine", "bot_results/run"})
        EXPECT_NE(ErrorOf(database.SetDocument(path, {{"map", "{}"}})), "no error") << path;

    // A player's backend user is no account of the tools.
    Hosted::DocumentDatabase::Serve();
    Await(BackendAuth::Current().SignInWithCustomToken(IssueCustomToken("state-a")));
    // Leaves the player's backend user as the only one signed in, so the refusal below shows that
    // this user doesn't count for the editor's area.
    EditorAccounts().SignOut();
    EXPECT_NE(ErrorOf(database.GetCollection("maps")), "no error");
}

TEST(EditorNamesTest, TypedNamesThatWouldLeaveTheirFolderAreRefused)
{
    // The newline is 10, below the space at 32, and "\x7f" is 127, the one control character above
    // the printable ASCII range.
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb", "\x7f"})
        EXPECT_FALSE(IsSafeDocumentName(name)) << name;
    // Only the exact names "." and ".." are refused, so dots within a name and even "..." pass.
    // The last name holds bytes above 127.
    for (const char* name : {"mymap", "my map", "a.b", "...", "Größe"})
        EXPECT_TRUE(IsSafeDocumentName(name)) << name;
}

TEST_F(EditorSignInTest, TheFreelanceSwitchMovesMapsAndResultsAndKeepsTheAccount)
{
    EXPECT_EQ(MapEditorConstants::MapsCollection(), "maps");
    MapEditorConstants::EnableFreelanceMode(true, "a@b.invalid");
    EXPECT_EQ(MapEditorConstants::MapsCollection(), "freelancer_maps/a@b.invalid/maps");
    EXPECT_EQ(MapEditorConstants::BotResultsKey(), "freelance_bot_results");
    MapEditorConstants::EnableFreelanceMode(false, "a@b.invalid");
    // The account is still stored here, but with the flag off the path ignores it.
    EXPECT_EQ(MapEditorConstants::MapSettingsCollection("m"), "maps/m/settings");
    EXPECT_EQ(MapEditorConstants::BotResultsKey(), "bot_results");
    // Holds because the call that switches the mode off stores the account it is given too.
    EXPECT_EQ(MapEditorConstants::FreelanceModeAccount(), "a@b.invalid");
}

TEST_F(EditorSignInTest, BatchArgumentsAreFoundByTheirEnds)
{
    // The key is followed by "-v", so it is present but has no value, although "run.json" comes
    // later.
    LevelRunnerService::SetCommandLineArguments({"--hosted-dir", "x", "--MapBotLevelRunConfig", "-v", "run.json"});
    EXPECT_TRUE(LevelRunnerService::IsAnyLevelRunnerArguments());
    EXPECT_TRUE(LevelRunnerService::HaveCommandLineArgKey("MapBotLevelRunConfig"));
    EXPECT_FALSE(LevelRunnerService::HaveCommandLineArgKey("UploadLevelRunResults"));
    // A value that starts with "-" is none; the scan goes on.
    EXPECT_EQ(LevelRunnerService::GetCommandLineArg("MapBotLevelRunConfig"), std::nullopt);
    // Keys are found with one dash, two or none. The last argument has nothing after it, and
    // asking for its value throws, unlike a key followed by another option, which gives none.
    LevelRunnerService::SetCommandLineArguments({"-MapBotPreloadData", "queue", "UploadLevelRunResults"});
    EXPECT_EQ(LevelRunnerService::GetCommandLineArg("MapBotPreloadData"), "queue");
    EXPECT_THROW(LevelRunnerService::GetCommandLineArg("UploadLevelRunResults"), ArgumentException);
    LevelRunnerService::SetCommandLineArguments({});
    EXPECT_FALSE(LevelRunnerService::IsAnyLevelRunnerArguments());
}

} // namespace
} // namespace Testing
