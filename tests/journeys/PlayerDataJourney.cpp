/*
 * Runs the game on saved data that is sound, damaged or impossible to write, and checks what the
 * player still has afterwards. A test puts its options and files in place before Start, then acts
 * through taps on named scene objects or through resolved services. Kill, Quit and Restart end a
 * run; values to compare are carried across in locals, while services are resolved again from the
 * new run. The last two tests leave saving aside for the tester's debug options with their crash
 * reports, and for the text of a progress bar.
 */
#include "engine/console/IDebugService.h"
#include "engine/device/Clipboard.h"
#include "engine/device/JsonLinesRecorder.h"
#include "engine/device/Preferences.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/player/reinitialization/views/ReinitializationViewProgressProxy.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "hosted/crashreporter/LocalCrashReporter.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/devicefeedback/UserDeviceFeedbackModel.h"
#include "kestrel/template/installidentification/IInstallIdentificationService.h"
#include "kestrel/template/userdata/UserModel.h"
#include "support/BoardPlay.h"
#include "support/FullDisk.h"
#include "support/Journey.h"
#include "support/SourceFolder.h"
#include "support/WinPlay.h"

namespace Testing {
namespace {

using Kestrel::Template::DeviceFeedback::UserDeviceFeedbackModel;
using Kestrel::Template::InstallIdentification::IInstallIdentificationService;
using Kestrel::Template::UserData::UserModel;

class PlayerDataJourney : public Journey {
protected:
    void UseOption(std::string_view name) { Resolve<IDebugService>().Options().Find(name).Apply(); }
};

TEST_F(PlayerDataJourney, TheIdsAndTheSoundSwitchesSurviveACrash)
{
    Start();
    const std::string installId = Resolve<IInstallIdentificationService>().GetInstallId();
    const std::string userId = Resolve<UserModel>().UserId();
    Resolve<UserDeviceFeedbackModel>().SetMusicEnabled(false);
    EXPECT_FALSE(Resolve<IDebugService>().IsTriggerEnabled());

    Kill();
    Start();
    EXPECT_EQ(Resolve<IInstallIdentificationService>().GetInstallId(), installId);
    EXPECT_EQ(Resolve<UserModel>().UserId(), userId);
    EXPECT_FALSE(Resolve<UserDeviceFeedbackModel>().MusicEnabled());
    EXPECT_TRUE(Resolve<UserDeviceFeedbackModel>().SfxEnabled());
    // One event comes from the run before the kill and one from the run after it, so the recorded
    // events span both.
    EXPECT_EQ(Analytics("features_init_completed").size(), 2u);
}

TEST_F(PlayerDataJourney, WithEverySavedModelDamagedTheGameStartsAfresh)
{
    m_Log.ExpectError("Failed to deserialize a ");
    const auto names =
        Strings::Split(Files::Read(SourceFolder() / "game/startup/tests/saved-models.txt").value(), "\n");
    for (const std::string text : {R"({"Cut":)", "[1]", "null", "{}"}) {
        SCOPED_TRACE(text);
        // The hook does its work during Start, so the damage is there when the game loads its
        // models. It captures the names and the text by reference and is meant for this pass of
        // the loop alone.
        Options.Prepare = [&](Container&) {
            for (const auto& name : names)
                Preferences::SetString("UserModel-" + name, text);
        };
        Start();
        // Not every text has to count as damage: "{}" is well-formed JSON, for one. The popup is
        // awaited only if keys were set aside, or Until would wait for something that need not
        // come.
        if (!Preferences::SetAsideKeys().empty()) {
            Until("Progress not loaded");
            Tap("OK");
            UntilGone("Progress not loaded");
        }
        UntilBoardReady(*this);
        EXPECT_FALSE(Sees("Progress not loaded")) << "Told once of all the damage";
        Quit();
    }
}

TEST_F(PlayerDataJourney, ThePlayerIsToldOfADamagedStoreAndOfAFullDisk)
{
    Files::Write(Options.Device.DataDir / "player/preferences.db", std::string(5000, 'x'));
    Start();
    Until("Progress not loaded");
    Tap("OK");
    UntilGone("Progress not loaded");

    {
        const FullDisk fullDisk;
        // The setter throws, yet its change is not rolled back: once the disk has room again, the
        // restarted game finds the music off.
        EXPECT_THROW(Resolve<UserDeviceFeedbackModel>().SetMusicEnabled(false), IOException);
    }
    Until("Progress not saved");
    Tap("OK");

    Restart();
    Wait(1);
    EXPECT_FALSE(Sees("Progress not loaded"));
    EXPECT_FALSE(Resolve<UserDeviceFeedbackModel>().MusicEnabled());
}

TEST_F(PlayerDataJourney, AWinOnAFullDiskKeepsItsCoinsAndTheGameGoesOn)
{
    m_Log.AllowError("Can't save the preferences");
    Start();
    UntilBoardReady(*this);
    const auto& coins = Resolve<Features::CurrencyCoins::ICurrencyCoinsService>();
    const std::int64_t before = coins.CoinsAmount();
    // The first tap is a milestone of the attribution service, which saves it.
    TapTile(*this, FreeTiles(*this).at(0));
    UntilHandSettled(*this);
    {
        // The disk stays full to the end of this block, so the popup, the win sequence and the
        // move to the next level must all work without a save.
        const FullDisk fullDisk;
        WinLevel(*this);
        Until("Progress not saved");
        Tap("OK");
        SkipWinSequence(*this);
        GoToNextLevel(*this);
    }
    const std::int64_t won = coins.CoinsAmount();
    EXPECT_GT(won, before);
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 2);

    // The next save that the disk takes writes all of the win.
    Resolve<UserDeviceFeedbackModel>().SetMusicEnabled(false);
    Kill();
    Start();
    EXPECT_EQ(Resolve<Features::UserProgress::IUserProgressService>().GetLevel(), 2);
    EXPECT_EQ(Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().CoinsAmount(), won);
}

TEST_F(PlayerDataJourney, ATesterCopiesTheIdsAndProvokesCrashReports)
{
    Options.Device.IsDevelopment = true;
    Start();
    EXPECT_TRUE(Resolve<IDebugService>().IsTriggerEnabled());
    UseOption("Copy Client Install Id");
    EXPECT_EQ(Clipboard::Current().Text(), Resolve<IInstallIdentificationService>().GetInstallId());
    UseOption("CopyUserId");
    EXPECT_EQ(Clipboard::Current().Text(), Resolve<UserModel>().UserId());

    // The texts follow the order of the buttons tapped below, one error for each. The report at
    // index 2 therefore belongs to the third button, "throw".
    for (const char* text :
        {"Log error for test - ", "Channel log error - Test 2", "Test exception - ThrowAnException", "Component"})
        m_Log.ExpectError(text);
    UseOption("Open diagnostics");
    for (const char* button : {"logError", "logError2", "throw", "throwEngine"})
        Tap(button);
    Frames(2);
    EXPECT_THAT(TextOf("appTime"), ::testing::StartsWith("10:00:"));

    const auto reports = JsonLinesRecorder(Hosted::CrashReporter::LocalCrashReporter::RecordName).ReadAll();
    // An assertion that stops the test, since the indexing below needs at least three reports.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[2]["message"].AsString(), "Test exception - ThrowAnException");
    EXPECT_EQ(reports[2]["userId"].AsString(), Resolve<UserModel>().UserId());
}

TEST_F(PlayerDataJourney, TheReinitializationScreenShowsWholePercents)
{
    Start();
    Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate("Reinitialization");
    const auto bar = Until("reinitializationProgress");
    // The fraction 0.426 is 42.6 percent, which is cut to 42; rounding to the nearest would give
    // 43.
    bar.GetInParents<Features::Reinitialization::ReinitializationViewProgressProxy>()->SetProgress(0.426f);
    EXPECT_EQ(TextOf("reinitializationProgress"), "42%");
}

} // namespace
} // namespace Testing
