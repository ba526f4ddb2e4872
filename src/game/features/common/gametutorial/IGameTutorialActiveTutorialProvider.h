#pragma once

#include "kestrel/template/tutorial/ITutorialService.h"

namespace Features::GameTutorial {

namespace Tutorial = Kestrel::Template::Features::Tutorial;

/// Holds in the lobby while nothing covers it.
constexpr auto InLobbyKeyword = "[lobby]";

/// A feature whose tutorials start on keywords of its own, such as "[BoosterUndo]".
class IGameTutorialActiveTutorialKeysProvider {
public:
    virtual ~IGameTutorialActiveTutorialKeysProvider() = default;

    /// Appends the keywords that hold now, or takes out the screen's keyword while a screen of its own covers that
    /// screen. `currentLevel` is the displayed level.
    virtual void AddKeys(int currentLevel, std::vector<std::string>& keywords) = 0;
};

/// Describes where the player is as keywords joined with "|": "12|[field]|[CoinsRush]".
class IGameTutorialActiveTutorialProvider : public Tutorial::ITutorialActiveLevelProvider {
public:
    /// Providers are never removed: add objects that the container keeps.
    virtual void AddKeysProvider(IGameTutorialActiveTutorialKeysProvider& keysProvider) = 0;
};

} // namespace Features::GameTutorial
