#pragma once

#include "support/GameDriver.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

/// The base of tests that play the whole game from a fresh install. An error line or a QML warning fails the test
/// unless it was declared with `m_Log.ExpectError`. A failed test prints what was on screen.
///
///     TEST_F(SettingsJourney, MusicStaysOff)
///     {
///         Start();
///         Tap("settings");
///         Tap("music");
///         Restart();
///         …
class Journey : public ::testing::Test, public GameDriver, public Owner {
protected:
    /// A journey of a true new player switches tutorials, and the name entry, on again before it starts the game.
    Journey()
    {
        ShowsTutorials = false;
        AsksForName = false;
        AsksForNotifications = false;
        AsksForConsent = false;
    }

    void TearDown() override;

    LogCapture m_Log;
};

} // namespace Testing
