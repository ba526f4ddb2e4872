/*
 * Walks the game through its language settings and checks what the player then reads: labels,
 * amounts, percentages and the reported events. The language comes either from a tap in the
 * settings list or from a ScopedLocale, which is built before the game starts so that the start
 * already runs under it. Expected texts are exact strings found by control name, so a reworded
 * translation fails here too.
 */
#include "engine/scene/pictures/Picture.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "support/BoardPlay.h"
#include "support/Journey.h"
#include "support/LobbyPlay.h"
#include "support/TestLocale.h"

namespace Testing {
namespace {

class LocalizationJourney : public Journey {
protected:
    // Returns only once the English entry is on screen, so that a caller can tap a language at
    // once. It works over the board as well.
    void OpenLanguageList()
    {
        Tap("settings");
        Tap("language");
        Until("languageEnglish");
    }
};

TEST_F(LocalizationJourney, GermanChangesOpenScreensAtOnceAndSurvivesARestart)
{
    Start();
    OpenLanguageList();
    Tap("English");
    EXPECT_TRUE(Sees("selectedEnglish")) << "the chosen language cannot be switched off";
    // The tap on the language already chosen reports nothing, so the single event counted at the
    // end belongs to the switch to German.
    EXPECT_TRUE(Analytics("language_changed").empty());

    Tap("Deutsch");
    EXPECT_TRUE(Sees("selectedGerman"));
    EXPECT_FALSE(Sees("selectedEnglish"));
    EXPECT_EQ(TextOf("language"), "Sprache");
    Tap("close");
    UntilGone("languageGerman");

    Restart();
    OpenLanguageList();
    EXPECT_EQ(TextOf("language"), "Sprache");
    EXPECT_TRUE(Sees("selectedGerman"));

    // Counted after the restart: loading the kept language is no change, so one event remains,
    // while each of the two starts reports its own language.
    const auto changes = Analytics("language_changed");
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0].at("language_old"), "English");
    EXPECT_EQ(changes[0].at("language_new"), "German");
    const auto starts = Analytics("language_started");
    ASSERT_EQ(starts.size(), 2);
    EXPECT_EQ(starts[1].at("language"), "German");
}

TEST_F(LocalizationJourney, AGermanDeviceStartsInGermanWithItsRemoteOverrides)
{
    // The locale names Switzerland, yet the override record for "German" applies and replaces the
    // usual "Sprache".
    const ScopedLocale german("de_CH.UTF-8");
    Config("LocalizationOverride",
        R"({"OverrideRecords": [{"Id": "languageListTitle", "SystemLanguage": "German", "Text": "Sprachwahl"}]})");
    Start();
    OpenLanguageList();
    EXPECT_EQ(TextOf("language"), "Sprachwahl");
}

TEST_F(LocalizationJourney, TheDebuggingScreenShowsEveryKindOfView)
{
    Options.Device.IsDevelopment = true;
    Start();
    const auto& navigator = Resolve<Kestrel::Platform::Navigator::INavigator>();
    const std::string firstScreen = navigator.CurrentState()->Name();
    for (const auto* control : {"consoleTrigger", "category:Utilities", "option:Test localization"})
        Tap(control);
    Until("Found 3 of 10");

    Tap("unfold");
    Tap("optionGerman");
    Frames(2);
    // The fraction keeps its point in the German sentence, unlike the amounts in the shop, where a
    // point groups thousands.
    EXPECT_EQ(TextOf("mixedArguments"), "Level 7: Robin brauchte 1.5 Minuten");
    EXPECT_EQ(Find("flag").Get<Picture>()->Source(), "Localization/Flags/German");

    Tap("back");
    UntilGone("mixedArguments");
    EXPECT_EQ(navigator.CurrentState()->Name(), firstScreen);
}

TEST_F(LocalizationJourney, AGermanPlayerReadsAmountsWithGermanGroupMarks)
{
    const ScopedLocale german("de_DE.UTF-8");
    StartInLobby(*this, 30);
    CloseDuePopups(*this);
    // Four digits, so that the balance needs a group mark: 4.900 here, where the English form
    // would be 4,900.
    Option("Coins", "4900");
    Tap("openShop");
    Until("14.000");
    // A pack's coins, the balance and a pack's former coins; the prices are the store's own texts.
    for (const char* amount : {"4.900", "2.500"})
        EXPECT_TRUE(Sees(amount)) << amount;
    EXPECT_FALSE(Sees("4,900"));
}

TEST_F(LocalizationJourney, AGermanPlayerReadsPercentagesWithASpaceBeforeTheSign)
{
    const ScopedLocale german("de_DE.UTF-8");
    StartInLobby(*this, 30);
    CloseDuePopups(*this);
    Tap("play");
    UntilBoardReady(*this);
    // The escape is a no-break space; an ordinary space in its place would not match.
    EXPECT_EQ(TextOf("levelProgress"), "0\u00a0%");
}

TEST_F(LocalizationJourney, TheBoardsPercentTakesTheNewLanguagesFormAsTheLanguageChanges)
{
    StartInLobby(*this, 30);
    CloseDuePopups(*this);
    Tap("play");
    UntilBoardReady(*this);
    // One tile may be too little to leave "0%", so up to six are taken, one short of the seven
    // that fill a hand.
    for (int taps = 0; taps < 6 && TextOf("levelProgress") == "0%"; ++taps) {
        TapTile(*this, FreeTiles(*this).front());
        UntilHandSettled(*this);
    }
    const std::string english = TextOf("levelProgress");
    ASSERT_NE(english, "0%");
    ASSERT_TRUE(english.ends_with('%'));

    OpenLanguageList();
    Tap("Deutsch");
    // The number must stay and only its form change: "4%" loses its last character and becomes
    // "4", a no-break space and the sign. The board is never left in between.
    EXPECT_EQ(TextOf("levelProgress"), english.substr(0, english.size() - 1) + "\u00a0%");
}

} // namespace
} // namespace Testing
