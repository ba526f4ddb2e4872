#pragma once

#include "engine/device/Files.h"
#include "hosted/ci/CiServer.h"
#include "support/GameDriver.h"
#include "support/LoopbackServer.h"

#include <thread>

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

/// From the editors' lobby, the map exporter, aimed at the production storage.
inline void OpenMapExporter(GameDriver& game)
{
    game.Tap("openMapExporter");
    game.Until("exportMaps");
    game.Tap("environment > unfold");
    game.Tap("environment > optionProduction");
}

/// Starts the runner screen's queue on the CI server's stand-in and waits, in real time, for its pipeline to end.
inline Hosted::Ci::Pipeline RunOnCi(GameDriver& game)
{
    game.Tap("startOnCi");
    game.Until([&] { return game.TextOf("ciStatus") == "Pipeline triggered successfully!"; });
    std::optional<Hosted::Ci::Pipeline> pipeline;
    // The pipeline's jobs are processes of their own, which take as long as the machine lets them however fast the
    // frames step; the frames leave them most of the processor.
    PumpUntil(
        [&] {
            const auto pipelines = Hosted::Ci::Pipelines();
            pipeline = pipelines.empty() ? std::nullopt : std::optional(pipelines.back());
            return pipeline && (pipeline->Status == "success" || pipeline->Status == "failed");
        },
        [&] {
            game.Frames();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        },
        std::chrono::minutes(10));
    return *pipeline;
}

} // namespace Testing
