/*
 * Tests the debug console from its options up to its view. The Cheats container offers an option
 * of each kind, and the fixture registers it with a real DebugService before installing the
 * console. The tests then work through the service, keys and taps, and check the container's
 * fields, the events or what the screen shows.
 */
#include "engine/console/views/DebugConsoleView.h"
#include "engine/device/AppInfo.h"
#include "support/SceneTest.h"

#include <QQuickWindow>

namespace Testing {
namespace {

using testing::ElementsAre;

struct Cheats : IOptionContainer {
    int Coins = 10;
    int Wins = 0;
    bool IsOnline = true;
    std::string League = "Bronze";
    std::string Name = "Ada";

    void Describe(DebugOptions& options) override
    {
        options.Category("Cheats");
        // Added first but sorted last, as the other options of the category keep order 0.
        options.Action("Win", [this] { ++Wins; }).Sort(1);
        options.Number(
                   "Coins", [this] { return Coins; }, [this](int coins) { Coins = coins; })
            .Range(0, 500)
            .Increment(5);
        options.Switch("Online", [this] { return IsOnline; }, [this](bool isOnline) { IsOnline = isOnline; });
        options.Text("Name", [this] { return Name; }, [this](const std::string& name) { Name = name; });
        options.Choice(
            "League", [] { return std::vector<std::string>{"Bronze", "Silver"}; }, [this] { return League; },
            [this](const std::string& league) { League = league; });
        options.Value("Wins", [this] { return Format("{0} so far", Wins); });
        // A second "Win" makes the bare name ambiguous, and its exception gives the panel a
        // failure to show.
        options.Category("Faults");
        options.Action("Win", [] { throw Exception("No level is running"); });
    }
};

class DebugConsoleTest : public SceneTest {
protected:
    DebugConsoleTest()
    {
        // Bound before the console is installed, because Install resolves the service from the
        // container.
        m_Container.Bind<DebugService>().FromInstance(m_Debug);
        m_Debug->AddOptionContainer(m_Cheats);
        DebugConsoleView::Install();
        Frames();
    }

    void Set(std::string_view name, const std::string& value) { m_Debug->Options().Find(name).Apply(value); }

    static bool IsMade()
    {
        return !Stage::Current().Canvas().window()->contentItem()->findChildren<DebugConsoleView*>().empty();
    }

    std::shared_ptr<DebugService> m_Debug = std::make_shared<DebugService>();
    std::shared_ptr<Cheats> m_Cheats = std::make_shared<Cheats>();
};

TEST_F(DebugConsoleTest, OptionsAreFoundByNameAndRefuseWhatTheyCannotTake)
{
    // Covers three rules at once: names match in any case, 1e30 is accepted as a finite number,
    // and the range then brings it down to 500.
    Set("coins", "1e30");
    Set("Online", "off");
    Set("Cheats/Win", "");
    EXPECT_EQ(m_Cheats->Coins, 500);
    EXPECT_FALSE(m_Cheats->IsOnline);
    EXPECT_EQ(m_Debug->Options().Find("Wins").Read(), "1 so far");
    EXPECT_EQ(m_Debug->Options().In("Cheats").back()->Name(), "Win");

    // One text fails for four reasons: it is no finite number, no switch state, not among the
    // leagues, and "Wins" is read-only.
    for (const auto* name : {"Coins", "Online", "League", "Wins"})
        EXPECT_THROW(Set(name, "nan"), ArgumentException) << name;
    EXPECT_THROW(Set("Win", ""), KeyNotFoundException);
    EXPECT_THROW(Set("Lose", ""), KeyNotFoundException);
}

TEST_F(DebugConsoleTest, OpensOnlyForDevelopers)
{
    std::vector<bool> reported;
    m_Debug->PanelVisibilityChanged.Subscribe(this, [&](bool isVisible) { reported.push_back(isVisible); });
    // Neither the trigger nor development mode is on yet, so the key must do nothing.
    Key(Qt::Key_F1);
    EXPECT_FALSE(Sees("consolePanel") || Sees("consoleTrigger"));
    EXPECT_FALSE(IsMade()) << "a player's start makes nothing of it";

    AppInfo::SetDevelopment(true);
    Key(Qt::Key_F1);
    Tap("consoleClose");
    EXPECT_TRUE(IsMade());
    // The trigger is made as it comes to show, and takes taps from the next frame on.
    m_Debug->SetTriggerEnabled(true);
    Frames();
    Tap("consoleTrigger");
    // F1 opened the panel, the close button shut it and the trigger opened it again.
    EXPECT_THAT(reported, ElementsAre(true, false, true));
}

TEST_F(DebugConsoleTest, ThePanelEditsEveryKindAndShowsWhatFails)
{
    m_Debug->SetPanelVisible(true);
    Frames();
    // Coins go from 10 to 15 by their increment of 5. The second step of the league finds "Silver"
    // already last and stays there.
    for (const auto* control :
        {"more:Coins", "option:Online", "more:League", "more:League", "option:Win", "value:Name"})
        Tap(control);
    Key(Qt::Key_End);
    Type("m");
    Key(Qt::Key_Return);
    EXPECT_EQ(m_Cheats->Coins, 15);
    EXPECT_FALSE(m_Cheats->IsOnline);
    EXPECT_EQ(m_Cheats->League, "Silver");
    EXPECT_EQ(m_Cheats->Name, "Adam");

    // Set behind the console's back, with no event, so only the panel's periodic refresh can bring
    // it to the screen.
    m_Cheats->Wins = 7;
    Until("7 so far", 1);
    Tap("category:Faults");
    Tap("option:Win");
    Until("No level is running", 1);
}

TEST_F(DebugConsoleTest, ThePinPadAnswersOnce)
{
    const auto answer = [this](std::initializer_list<const char*> keys) {
        const Task<bool> asked = m_Debug->ShowPinEntry("102", "Enter Password");
        Frames();
        EXPECT_TRUE(Sees("Enter Password"));
        for (const char* key : keys)
            Tap(key);
        // The service removes the pad and answers it in the same call, so the result is there once
        // the pad is gone.
        UntilGone("pinPad", 1);
        return asked.Result();
    };
    // The typed text runs 1, 15, 1, 10, 102. The pad answers at the third digit, with no key to
    // confirm.
    EXPECT_TRUE(answer({"pin1", "pin5", "pinErase", "pin0", "pin2"}));
    EXPECT_FALSE(answer({"pin1", "pin0", "pin3"}));
    EXPECT_FALSE(answer({"pin1", "pinCancel"}));
}

} // namespace
} // namespace Testing
