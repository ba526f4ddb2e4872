/*
 * Gives the driver its general text commands, from taps and keys to clocks and preferences. A
 * handler reads its words from DriveArguments, where reading a number moves on to the next word,
 * so the order of the reads is the order in which the command is typed. Handlers that check their
 * input throw DriveException before they call the game, so a rejected command leaves it as it was.
 * The entries at the end tie each name to a handler or a short lambda.
 */
#include "engine/device/Preferences.h"
#include "support/DriveCommands.h"

#include <QKeySequence>

namespace Testing {

namespace {

double Seconds(DriveArguments& arguments)
{
    // This comes to 3,153,600,000 seconds, more than a 32-bit int holds; the factor 86400.0 makes
    // the last multiplication one of doubles.
    constexpr double Century = 100 * 365 * 86400.0;
    const double seconds = arguments.Number();
    if (seconds < 0 || seconds > Century)
        throw DriveException("That is no span of time to let pass");
    return seconds;
}

QPointF Place(DriveArguments& arguments)
{
    // Read in a statement of its own, so that the first word is surely x: "10 20" gives (10, 20).
    const double x = arguments.Number();
    return {x, arguments.Number()};
}

void Tap(GameDriver& game, DriveArguments& arguments)
{
    // The same words are read in up to three ways, so the copies are made before the original is
    // read. "tap 120 45" has exactly two words, both numbers, and taps a place; "tap 7" and "tap
    // level 3" go by name.
    DriveArguments asPlace = arguments;
    const auto words = Strings::Split(DriveArguments(arguments).Rest(), " ");
    const auto isNumber = [](const std::string& word) { return Strings::TryParseDouble(word).has_value(); };
    const std::string name = arguments.Name();
    if (words.size() == 2 && std::ranges::all_of(words, isNumber))
        game.TapAt(Place(asPlace));
    else
        game.Tap(name);
}

void Drag(GameDriver& game, DriveArguments& arguments)
{
    // C++ leaves the order of evaluating a call's arguments open, so two Place calls inside Drag
    // could swap the ends. This way "drag 1 2 3 4" goes from (1, 2) to (3, 4).
    const QPointF from = Place(arguments);
    game.Drag(from, Place(arguments));
}

void PressKey(GameDriver& game, DriveArguments& arguments)
{
    const std::string name = arguments.Word();
    const QKeySequence keys(QString::fromStdString(name));
    // The count is tested first because keys[0] needs an entry: empty text gives 0, and a sequence
    // of several strokes gives more than 1. "Ctrl+Z" is one stroke, sent as the key Z with the
    // Ctrl modifier.
    if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        throw DriveException(Format("There is no key \"{0}\"", name));
    game.Key(keys[0].key(), keys[0].keyboardModifiers());
}

void Resize(GameDriver& game, DriveArguments& arguments)
{
    constexpr int Largest = 8192;
    const int width = arguments.Integer();
    const int height = arguments.Integer();
    // The smaller side is held to the lower limit and the larger to the upper, which covers both:
    // 0 x 600 and 9000 x 600 fail, 8192 x 1 passes.
    if (std::min(width, height) < 1 || std::max(width, height) > Largest)
        throw DriveException(Format("A side is from 1 to {0} pixels", Largest));
    game.Resize(width, height);
}

void SetOnline(GameDriver& game, DriveArguments& arguments)
{
    const std::string state = arguments.Word();
    // Without this check, any other word, "On" included, would switch the connection off, since
    // the call below only compares with "on".
    if (state != "on" && state != "off")
        throw DriveException("It is either on or off");
    game.SetOnline(state == "on");
}

void PrintPreference(GameDriver&, DriveArguments& arguments)
{
    if (arguments.IsEmpty())
        return arguments.Print(Strings::Join("\n", Preferences::Keys()));
    const std::string key = arguments.Name();
    if (!Preferences::HasKey(key))
        throw DriveException(Format("There is no preference \"{0}\"", key));
    arguments.Print(Preferences::ValueText(key));
}

void PrintEvents(GameDriver& game, DriveArguments& arguments)
{
    // Each event is printed by itself; when none has that name, nothing is printed and the command
    // still succeeds.
    for (const auto& parameters : game.Analytics(arguments.Name()))
        arguments.Print(Serialize(parameters));
}

void KillAndStart(GameDriver& game, DriveArguments&)
{
    game.Kill();
    game.Start();
}

} // namespace

// clang-format off
DRIVE_COMMAND("tap", "NAME | X Y", "taps it once it can be reached, or taps a place", Tap)
DRIVE_COMMAND("drag", "X Y X Y", "drags from one place to another", Drag)
DRIVE_COMMAND("key", "KEY", "presses a key, such as F1 or Ctrl+Z", PressKey)
DRIVE_COMMAND("resize", "WIDTH HEIGHT", "resizes the window, in pixels", Resize)
DRIVE_COMMAND("online", "on | off", "switches the connection", SetOnline)
DRIVE_COMMAND("pref", "[KEY]", "prints a preference, or lists the keys", PrintPreference)
DRIVE_COMMAND("events", "NAME", "prints the analytics events of that name", PrintEvents)
DRIVE_COMMAND("kill", "", "ends the game as a crash would, and starts it again", KillAndStart)
DRIVE_COMMAND("restart", "", "closes the game and starts it again",
    [](GameDriver& game, DriveArguments&) { game.Restart(); })
DRIVE_COMMAND("type", "TEXT", "types into the field that has the focus",
    [](GameDriver& game, DriveArguments& arguments) { game.Type(arguments.Name()); })
DRIVE_COMMAND("wait", "SECONDS", "lets the game run",
    [](GameDriver& game, DriveArguments& arguments) { game.Wait(Seconds(arguments)); })
DRIVE_COMMAND("skip", "SECONDS", "moves every clock at once",
    [](GameDriver& game, DriveArguments& arguments) { game.Skip(Seconds(arguments)); })
DRIVE_COMMAND("clock", "SECONDS", "sets the device's date and time forward, or back",
    [](GameDriver& game, DriveArguments& arguments) { game.Clock.Utc = game.Clock.Utc.AddSeconds(arguments.Number()); })
DRIVE_COMMAND("until", "NAME", "lets the game run until that is visible",
    [](GameDriver& game, DriveArguments& arguments) { game.Until(arguments.Name()); })
DRIVE_COMMAND("gone", "NAME", "lets the game run until that is no longer visible",
    [](GameDriver& game, DriveArguments& arguments) { game.UntilGone(arguments.Name()); })
DRIVE_COMMAND("background", "", "sends the game to the background",
    [](GameDriver& game, DriveArguments&) { game.Background(); })
DRIVE_COMMAND("foreground", "", "brings it back",
    [](GameDriver& game, DriveArguments&) { game.Foreground(); })
DRIVE_COMMAND("tree", "", "prints what is visible; * marks what a tap would reach",
    [](GameDriver& game, DriveArguments& arguments) { arguments.Print(game.Tree()); })
DRIVE_COMMAND("shot", "FILE", "saves a picture of the window",
    [](GameDriver& game, DriveArguments& arguments) { game.Shot(arguments.Name()); })
// clang-format on

} // namespace Testing
