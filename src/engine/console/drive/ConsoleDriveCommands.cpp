/*
 * Adds drive commands that run, set, print and list the options of the debug console, found
 * through the game's IDebugService.
 */
#include "engine/console/IDebugService.h"
#include "support/DriveCommands.h"

namespace Testing {

namespace {

/// Names have blanks in them, so the option is the longest run of words that names one.
const DebugOption& TakeOption(const DebugOptions& options, std::string& text)
{
    // Each failed lookup drops the last word. "Cheats/Coins 500" names nothing, so "Cheats/Coins"
    // is tried next and "500" stays in the text as the value.
    for (auto end = text.size();; end = text.rfind(' ', end - 1)) {
        try {
            const DebugOption& option = options.Find(Strings::Replace(text.substr(0, end), "\"", ""));
            text = Strings::Trim(text.substr(end));
            return option;
        } catch (const KeyNotFoundException&) {
            if (text.rfind(' ', end - 1) != std::string::npos)
                continue;
            // Looks up the whole text again so that the error names all that was typed, not just
            // its first word.
            options.Find(text);
            throw;
        }
    }
}

void UseOption(GameDriver& game, DriveArguments& arguments)
{
    std::string text = arguments.Rest();
    const DebugOption& option = TakeOption(game.Resolve<IDebugService>().Options(), text);
    // Without a value an option is printed, but an action has none to print and is run instead.
    if (text.empty() && option.Kind() != DebugOptionKind::Action)
        return arguments.Print(option.Read());
    option.Apply(text);
    game.Frames();
}

void ListOptions(GameDriver& game, DriveArguments& arguments)
{
    const DebugOptions& options = game.Resolve<IDebugService>().Options();
    for (const std::string& category : options.Categories()) {
        for (const DebugOption* option : options.In(category)) {
            const bool isAction = option->Kind() == DebugOptionKind::Action;
            arguments.Print(category + "/" + option->Name() + (isAction ? "" : " = " + option->Read()));
        }
    }
}

} // namespace

DRIVE_COMMAND("option", "NAME [VALUE]", "runs, sets or prints a console option", UseOption)
DRIVE_COMMAND("options", "", "lists the console's options", ListOptions)

} // namespace Testing
