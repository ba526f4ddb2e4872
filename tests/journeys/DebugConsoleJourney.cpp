/*
 * Checks that F1 opens no debug console for a player, while a development device can copy the
 * install id from it.
 */
#include "engine/device/Clipboard.h"
#include "support/Journey.h"

namespace Testing {
namespace {

using DebugConsoleJourney = Journey;

TEST_F(DebugConsoleJourney, APlayerCannotOpenIt)
{
    Start();
    Key(Qt::Key_F1);
    Frames();
    EXPECT_FALSE(Sees("consoleTrigger"));
    EXPECT_FALSE(Sees("consolePanel"));
}

TEST_F(DebugConsoleJourney, ADeveloperCopiesTheInstallId)
{
    Options.Device.IsDevelopment = true;
    Start();
    // Tapped from the outside in: the trigger, the category, then its option.
    for (const auto* control : {"consoleTrigger", "category:ClientInstallId", "option:Copy Client Install Id"})
        Tap(control);
    EXPECT_FALSE(Clipboard::Current().Text().empty());
    Key(Qt::Key_F1);
    UntilGone("consolePanel");
}

} // namespace
} // namespace Testing
