/*
 * Tests the journey harness itself on a tiny scene instead of the real game. It covers what
 * survives a restart or a kill, how the clocks behave, and the line-based script language with its
 * output and error messages. The scene's switch toggles a lamp two seconds after a tap, which
 * gives the scripts something visible to wait for. Options are filled in by the constructor
 * because they must be set before Start.
 */
#include "engine/console/DebugService.h"
#include "engine/core/Resources.h"
#include "engine/device/AppState.h"
#include "engine/device/Preferences.h"
#include "support/DriveCommands.h"
#include "support/Journey.h"

#include <sstream>

namespace Testing {
namespace {

using testing::HasSubstr;

/// A game of one small scene, so that only the application and the harness are under test.
class HarnessJourney : public Journey {
protected:
    HarnessJourney()
    {
        Options.FirstScene = "Tiny";
        Options.Prepare = [](Container&) {
            // The switch spans x 100 to 400 and y 100 to 200, so its centre is 250,150. The timer
            // fires once per click and flips the lamp, so a second click turns it off again.
            Resources::Override("Scenes/Tiny.qml", R"(import QtQuick; import Wayfarer
                Item {
                    Item {
                        objectName: "switch"; x: 100; y: 100; width: 300; height: 100
                        ButtonBehaviour { onClicked: delay.start() }
                        Text { text: "Turn on"; anchors.fill: parent }
                    }
                    Item { id: lamp; objectName: "lamp"; visible: false; width: 10; height: 10 }
                    Timer { id: delay; interval: 2000; onTriggered: lamp.visible = !lamp.visible }
                })");
        };
    }

    // Runs the lines in order against this journey and returns all that they print as one text. An
    // exception from a line ends the script and reaches the caller.
    std::string Script(std::string_view lines)
    {
        std::ostringstream output;
        for (const std::string& line : Strings::Split(lines, "\n"))
            RunDriveLine(*this, line, output);
        return output.str();
    }
};

TEST_F(HarnessJourney, ARestartKeepsWhatIsSavedOnLeavingAndAKillDoesNot)
{
    // Sets the value without saving it; saving happens only when the application reports a pause.
    // That is what separates a restart from a kill here.
    const auto saveOnLeaving = [this](int value) {
        Preferences::SetInt("score", value);
        AppState::Current().PauseChanged.Subscribe(this, [] { Preferences::Save(); });
    };
    Start();
    saveOnLeaving(1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("score"), 1);

    // Saved before the score becomes 2, because Save at a later point would write that score as
    // well and hide the loss that the kill should cause.
    Preferences::SetInt("flushed", 5);
    Preferences::Save();
    saveOnLeaving(2);
    const DateTime killedAt = Time::UtcNow();
    Kill();
    Skip(3600);
    Start();
    EXPECT_EQ(Preferences::GetInt("score"), 1);
    EXPECT_EQ(Preferences::GetInt("flushed"), 5);
    // The skipped hour shows in the calendar clock, while the real-time clock has begun again near
    // zero with the new run.
    EXPECT_NEAR((Time::UtcNow() - killedAt).TotalSeconds(), 3600, 1);
    EXPECT_LT(Time::Real(), 1);
}

TEST_F(HarnessJourney, AScriptPlaysTheGameAcrossRestarts)
{
    Start();
    Preferences::SetString("name", "Ann");
    // Comments and blank lines print nothing, and a tap can name its target by visible text,
    // blanks included.
    EXPECT_EQ(Script("# comment\n\ntap Turn on\nuntil lamp\npref name"), "Ann\n");
    // The point 200,150 lies inside the switch, so the lamp goes off again. After the restart only
    // 1.5 of the timer's 2 seconds are waited, and the skipped minute must not count towards them.
    Script("tap 200 150\ngone lamp\nrestart\ntap switch\nwait 1.5\nskip 60");
    // The lamp is missing from the tree because it is still off. Positions are centres: 100 + 300
    // / 2 = 250 and 100 + 100 / 2 = 150.
    EXPECT_EQ(Script("tree"), "switch at 250,150 size 300x100 *\n  \"Turn on\" at 250,150 size 300x100\n");
    // Brings the waited time to 2.5 seconds, past the timer's 2.
    Script("wait 1\nbackground");
    EXPECT_TRUE(Sees("lamp"));
    EXPECT_TRUE(AppState::Current().IsPaused());
}

TEST_F(HarnessJourney, ConsoleOptionsAreNamedWithTheirBlanks)
{
    struct Cheats : IOptionContainer {
        void Describe(DebugOptions& options) override
        {
            options.Category("Cheats");
            options.Action("Add", [this] { Name += "!"; });
            options.Text("Add name", [this] { return Name; }, [this](const std::string& name) { Name = name; });
        }
        std::string Name;
    };
    Start();
    Services().Bind<IDebugService>().To<DebugService>();
    Resolve<IDebugService>().AddOptionContainer(std::make_shared<Cheats>());

    // "Add" is also an option, so the longer name "Add name" has to win, leaving "Ann Lee" as the
    // value. The action then appends "!", and the quoted name without a value prints the result.
    EXPECT_EQ(Script("option Add name Ann Lee\noption Cheats/Add\noption \"Add name\""), "Ann Lee!\n");
    EXPECT_THROW(Script("option Remove name Ann"), KeyNotFoundException);
}

TEST_F(HarnessJourney, ACommandThatFailsSaysWhy)
{
    Start();
    // Pairs a faulty line with a part of the message it must give. The lamp exists in the scene
    // but starts hidden, so tapping it fails for its visibility.
    const std::pair<const char*, const char*> cases[] = {
        {"dance", "no command"},
        {"tap", "missing"},
        {"tap lamp", "not visible"},
        {"until nothing", "in vain"},
        {"wait soon", "not a number"},
        {"wait -1", "no span of time"},
        {"tree please", "Too many"},
        {"online maybe", "on or off"},
        {"pref absent", "no preference"},
        {"shot /proc/nowhere.png", "Can't write"},
    };
    for (const auto& [line, reason] : cases)
        EXPECT_THAT([&] { Script(line); }, testing::ThrowsMessage<DriveException>(HasSubstr(reason))) << line;
}

} // namespace
} // namespace Testing
