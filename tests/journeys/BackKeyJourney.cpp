/*
 * Presses Escape on the board and over popups, both as a line of a drive script and as a key
 * event. A press closes the topmost popup if it can be closed, and on an open board brings up the
 * one that asks to leave.
 */
#include "support/BoardPlay.h"
#include "support/DriveCommands.h"
#include "support/Journey.h"
#include "support/WinPlay.h"

#include <sstream>

namespace Testing {
namespace {

using BackKeyJourney = Journey;

TEST_F(BackKeyJourney, EscapeClosesThePopupOnTopAndOnTheBoardAsksToLeave)
{
    StartAtLevel(*this, 12);
    UntilBoardReady(*this);

    // As a script for the drive presses it.
    std::ostringstream printed;
    RunDriveLine(*this, "key Escape", printed);
    Until("ExitPopup");
    RunDriveLine(*this, "key Escape", printed);
    UntilGone("ExitPopup");
    EXPECT_EQ(HandTiles(*this).size(), 0U) << "Closing the leave dialog plays on";

    Tap("settings");
    Until("settingsPopup");
    Tap("howToPlay");
    Until("HowToPlayPopup");
    Key(Qt::Key_Escape);
    UntilGone("HowToPlayPopup");
    EXPECT_TRUE(Sees("settingsPopup")) << "Only the popup on top closes";
    Key(Qt::Key_Escape);
    UntilGone("settingsPopup");

    // Escape with Control held counts as another key. The wait gives a wrongly opened popup time
    // to show before its absence is checked.
    Key(Qt::Key_Escape, Qt::ControlModifier);
    Key(Qt::Key_A);
    Wait(0.5);
    EXPECT_FALSE(Sees("ExitPopup")) << "Other keys do nothing";
}

TEST_F(BackKeyJourney, APopupWithoutACloseButtonAndACoveredBoardStayAsTheyAre)
{
    StartAtLevel(*this, 12);
    WinLevel(*this);
    Until("winPopup");
    Key(Qt::Key_Escape);
    Wait(1);
    EXPECT_TRUE(Sees("winPopup"));
    EXPECT_FALSE(Sees("ExitPopup"));
}

} // namespace
} // namespace Testing
