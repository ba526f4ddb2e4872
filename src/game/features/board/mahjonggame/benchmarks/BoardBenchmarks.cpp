#include "engine/scene/Stage.h"
#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "support/BoardPlay.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>

namespace Features::MahjongGame {
namespace {

using namespace Testing;

constexpr int TileCount = 200;

/// The first click on a full board, which is the dearest. Budget: 10 microseconds.
void BoardClick(benchmark::State& state)
{
    MahjongService rules;
    rules.Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    const MahjongDominoMap map = HeapMap(TileCount, 12);

    for (auto _ : state) {
        rules.StartGame(map);
        const DominoPtr top = rules.Dominoes().back();
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(rules.Click(top));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BoardClick)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMicrosecond);

/// One frame of the whole game at 540 x 960, stepped and drawn in software, while every tile moves. Budget: 8 ms.
void BoardFrameWithEveryTileMoving(benchmark::State& state)
{
    GameDriver game;
    PlayMaps(game, {HeapMap(TileCount, 12)});
    game.Wait(1);
    for (const DominoButtonRef& button : BoardView()->DominoButtons())
        Tweens::Move(button, button->Object().Position() + QPointF(20, 120), 0.5f)
            .SetLoops(Tween::Forever, LoopType::Yoyo);
    const QImage still = Stage::Current().Grab().copy();
    game.Frames(5);
    if (Stage::Current().Grab() == still)
        state.SkipWithError("Nothing moved on the screen");

    for (auto _ : state) {
        game.Frames();
        benchmark::DoNotOptimize(Stage::Current().Grab());
    }
}
BENCHMARK(BoardFrameWithEveryTileMoving)->Iterations(300)->Unit(benchmark::kMillisecond);

/// The frame of a tap, in which every button of the board is refreshed, without drawing.
void BoardTap(benchmark::State& state)
{
    GameDriver game;
    PlayMaps(game, {HeapMap(TileCount, 1)});

    for (auto _ : state) {
        BoardView()->FindButton(BoardTiles(game).back())->Click();
        game.Frames();
        state.PauseTiming();
        UntilHandSettled(game);
        state.ResumeTiming();
    }
}
BENCHMARK(BoardTap)->Iterations(12)->Unit(benchmark::kMillisecond);

/// From a loaded map to its buttons.
void BoardBuild(benchmark::State& state)
{
    GameDriver game;
    const MahjongDominoMap map = HeapMap(TileCount, 12);
    PlayMaps(game, {map});

    for (auto _ : state) {
        game.Resolve<IMahjongService>().StartGame(map);
        game.Frames(2);
    }
}
BENCHMARK(BoardBuild)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Features::MahjongGame
