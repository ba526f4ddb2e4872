#pragma once

#include "support/GameDriver.h"

namespace Testing {

/// Opens the level designers' lobby from the console, as a designer does.
inline void OpenEditorLobby(GameDriver& game)
{
    for (const auto* control : {"consoleTrigger", "category:ServiceFeatures", "option:Map Editor Lobby"})
        game.Tap(control);
    game.Until("mapLobby");
    game.UntilGone("consolePanel");
}

/// Replaces the text of a field as a designer does: select all, then type over it.
inline void FillField(GameDriver& game, std::string_view field, std::string_view text)
{
    const std::string inner = std::string(field) + " > input";
    game.Tap(game.Sees(inner) ? inner : std::string(field));
    game.Key(Qt::Key_A, Qt::ControlModifier);
    if (text.empty())
        game.Key(Qt::Key_Delete);
    else
        game.Type(text);
}

} // namespace Testing
