#include "Common.h"
#include "Frames.h"
#include "Window.h"
#include "engine/device/Locale.h"
#include "engine/scene/Button.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/QtHost.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Stage.h"
#include "engine/scene/effects/ParticleEffect.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeConstants.h"
#include "game/features/player/profile/ProfileConstants.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/consent/LocalConsentSdk.h"
#include "hosted/documentdatabase/EditorDatabase.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/serializableusermodel/UserModelEvents.h"
#include "kestrel/platform/synchronization/ISynchronizationService.h"
#include "kestrel/template/preferenceswrapper/IPreferencesWrapper.h"
#include "support/BoardPlay.h"
#include "support/BoardSolver.h"
#include "support/LobbyPlay.h"
#include "support/LogCapture.h"
#include "support/TestBoards.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <array>
#include <chrono>
#include <functional>
#include <iostream>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// Draws every frame as a window does, and keeps the processor time of each. A tap is handled in the frame that follows
/// it, as in the game's own loop, so the time its events took counts to that frame.
class DrawingDriver : public GameDriver {
public:
    std::vector<double> FrameTimes;
    /// Of each frame's time, the part before its drawing: the taps, the step and what it runs.
    std::vector<double> StepTimes;

private:
    double m_InputSeconds = 0;

    void Deliver(QEvent& event) override
    {
        const double start = FrameProcessorSeconds();
        GameDriver::Deliver(event);
        m_InputSeconds += FrameProcessorSeconds() - start;
    }

    void RunFrame(double seconds) override
    {
        // As on the real clock, the game spreads what takes long over frames; on this one it would do it at once.
        // WAYFARER_BENCH_FRAMES_ALONE makes all in the frame, so that a count of instructions meets the same frames
        // in every run: under callgrind the rasters made beside the frames come late, and the frames vary.
        if (IsRunning() && !qEnvironmentVariableIsSet("WAYFARER_BENCH_FRAMES_ALONE"))
            Stage::Current().Incubator().SetSharesFrames(true);
        const auto started = std::chrono::steady_clock::now();
        const double start = FrameProcessorSeconds() - std::exchange(m_InputSeconds, 0);
        GameDriver::RunFrame(seconds);
        StepTimes.push_back(FrameProcessorSeconds() - start);
        // As a window on the screen draws: what changed, into the pixels it keeps.
        Stage::Current().DrawChanges();
        FrameTimes.push_back(FrameProcessorSeconds() - start);
        GiveRastersAFrame(started);
        // A window's loop rests between its frames, and a frame after a rest finds little of its memory in the
        // processor's caches: WAYFARER_BENCH_FRAME_GAP_US rests as long after each frame, so that the frames' time
        // shows what the window's frames pay for what they touch.
        if (static const int gap = qEnvironmentVariableIntValue("WAYFARER_BENCH_FRAME_GAP_US"); gap > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(gap));
    }
};

/// A player who has passed every tutorial, given a name and answered the notifications' question.
void KnowsTheGame(GameDriver& game)
{
    game.ShowsTutorials = false;
    game.AsksForName = false;
    game.AsksForNotifications = false;
    // Where the device's region asks for consent, as with WAYFARER_LOCALE=de_DE, the player has agreed to all before.
    // Elsewhere the game asks nothing, and nothing is stored.
    game.AsksForConsent = !Hosted::Consent::LocalConsentSdk::IsRegionThatNeedsConsent(Locale::Current().Region);
}

// The steps below each run in a process of their own, so that none finds anything warm. The timed ones end it at once.

void ShowEmptyWindow(const fs::path&)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QtHost host(Renderer::Software);
    QQuickWindow window;
    window.resize(540, 960);
    window.show();
    window.grabWindow();
    std::_Exit(EXIT_SUCCESS);
}

void ShowFirstBoard(const fs::path& folder)
{
    GameDriver game;
    game.Options.Device.DataDir = folder;
    game.Start();
    game.Until([&] { return !BoardTiles(game).empty(); });
    game.Frames(2);
    Stage::Current().Grab();
    std::_Exit(EXIT_SUCCESS);
}

/// A player at level 30 who has been in the lobby before, so that every event of that level runs. Its frames are drawn,
/// as a window draws them, so that what a returning player's last run kept of its pictures is there.
void MakeReturningPlayer(const fs::path& folder)
{
    DrawingDriver game;
    game.Options.Device.DataDir = folder;
    KnowsTheGame(game);
    StartInLobby(game, 30);
    CloseDuePopups(game);
    game.Wait(1);
    game.Quit();
    // And has started the game since, as the timed start does: what that start shows over the lobby, its tutorials
    // and what it rasterises ahead, is kept too.
    DrawingDriver again;
    again.Options.Device.DataDir = folder;
    again.Start();
    again.Until("play");
    again.Frames(2);
    again.Quit();
}

/// The rasters of a new player's first screens, the title and the first board, drawn as a window draws them, into
/// `output` beside the resources, which the build ships: a fresh install reads them in place of drawing them.
void MakeStartRasters(const fs::path& output)
{
    std::error_code error;
    fs::remove_all(output, error);
    const Files::TemporaryFolder folder;
    {
        DrawingDriver game;
        game.Options.Device.DataDir = folder.Path();
        game.Start();
        game.Until([&] { return !BoardTiles(game).empty(); });
        game.Frames(2);
        game.Quit();
    }
    const fs::path made = output.string() + ".new";
    fs::remove_all(made, error);
    fs::create_directories(made);
    for (const auto& entry : fs::directory_iterator(folder.Path() / "cache" / "pictures")) {
        if (entry.path().extension() == ".raster")
            fs::copy_file(entry.path(), made / entry.path().filename());
    }
    fs::rename(made, output);
}

/// Whether the item may be seen as the driver sees it: shown on the canvas, in its bounds (a new screen waits off
/// them), neither faded out nor shrunk to nothing.
bool MayBeSeen(QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    const QQuickItem& canvas = Stage::Current().Canvas();
    double opacity = 1;
    for (const QQuickItem* above = &item; above != &canvas; above = above->parentItem()) {
        if (!above)
            return false;
        opacity *= above->opacity();
        if (opacity < 0.05 || above->scale() == 0)
            return false;
    }
    return SceneObject(&item).WorldRect().adjusted(-1, -1, 1, 1).intersects(canvas.boundingRect());
}

/// Runs frames until the lobby's play button shows. The button is found once it is made, and then only it and its
/// ancestors are looked at until the driver may see it, which it then checks: a search of the whole scene at every
/// frame would be the bench's own work, counted in the game's time.
void UntilPlayShows(StageDriver& game)
{
    QPointer<QQuickItem> play;
    game.Until(
        [&] {
            if (!play)
                play = Stage::Current().Canvas().findChild<QQuickItem*>("play");
            return play && MayBeSeen(*play) && game.Sees("play");
        },
        StageDriver::Patience, "\"play\"");
}

/// That player's start, to the first drawn lobby with its controls in place, whatever it shows over them.
void ShowReturningLobby(const fs::path& folder)
{
    GameDriver game;
    game.Options.Device.DataDir = folder;
    game.Start();
    UntilPlayShows(game);
    game.Frames(2);
    Stage::Current().Grab();
    std::_Exit(EXIT_SUCCESS);
}

/// The peak resident memory of a session at level 30 with every feature: the lobby with its events, a level won, its
/// win popup and the way back to the lobby. The lobby opens the challenge's week on its own screen once a day, in the
/// first lobby where its days have been checked by then, on the way back otherwise; there its screen is made while the
/// lobby, the league's screen and the challenge's popup are still held, some 5 MB more at the peak. Which it was is
/// told beside the figure.
void PlayLevel30Session(const fs::path& folder)
{
    DrawingDriver game;
    game.Options.Device.DataDir = folder;
    KnowsTheGame(game);
    StartInLobby(game, 30);
    Owner listener;
    const char* where = "in the first lobby";
    std::optional<std::string> weekCame;
    game.Resolve<Kestrel::Platform::Navigator::INavigator>().OnNavigationProgressUpdated.Subscribe(
        &listener, [&](const auto& state, auto progress) {
            if (progress == Kestrel::Platform::Navigator::NavigateProgress::NavigationLoaderCompleted
                && state.Name()
                    == Features::DailyWeeklyChallenge::DailyWeeklyChallengeConstants::Resources::
                        GameDailyWeeklySceneName
                && !weekCame)
                weekCame = where;
        });
    CloseDuePopups(game);
    where = "on the way back to the lobby";
    game.Tap("play");
    UntilBoardReady(game);
    WinLevel(game);
    // The win popup with every event's part in it, each closed as it asks, as a player in a hurry does.
    game.Until(
        [&] {
            for (const char* close : {"winBlockClose", "close"}) {
                if (game.CanTap(close))
                    game.Tap(close);
            }
            return game.CanTap("nextLevel");
        },
        60, "the end of the win popup");
    game.Tap("nextLevel");
    game.UntilGone("winPopup");
    GoToLobby(game);
    CloseDuePopups(game);
    game.Wait(1);
    Print("session_peak_rss_mb", PeakResidentMegabytes());
    std::cout << "# the challenge's week came " << weekCame.value_or("nowhere") << "\n";
}

/// Level 1's tiles tapped four times a second, from its first tap to its win, in stepped frames drawn as a window draws
/// them: what `play_cpu_percent` measures on the real clock, as a count of instructions that the machine's load does
/// not move (`valgrind --tool=callgrind --toggle-collect='*TapThroughLevelOne*' wayfarer-bench level-one FOLDER`).
[[gnu::noinline]] void TapThroughLevelOne(DrawingDriver& game)
{
    Owner listener;
    bool isWon = false;
    game.Resolve<Features::Levels::ILevelsService>().OnWinLevel.Subscribe(
        &listener, [&](const auto&) { isWon = true; });
    auto& rules = game.Resolve<Features::MahjongGame::IMahjongService>();
    const auto hand = HandView();
    while (!isWon) {
        UntilBoardReady(game);
        // Found once, and tapped as the window's player taps: the driver's search for what covers a tile would count.
        const auto zone = BoardView();
        for (const DominoPtr& tile : SolveBoard(rules).Picks) {
            game.Until([&] { return std::ssize(hand->DominoesInHand()) < rules.MahjongHand().Size; });
            const QPointF place = zone->FindButton(tile)->Object().WorldPosition();
            game.Press(place);
            game.Frames(1);
            game.Release(place);
            game.Wait(0.25);
            if (isWon || !tile->Collected)
                break;
        }
    }
}

/// The win popup's first two seconds after level 1, in stepped frames: what `win_popup_cpu_percent` measures on the
/// real clock (`--toggle-collect='*WatchTheWinPopup*'` over `wayfarer-bench level-one FOLDER`).
[[gnu::noinline]] void WatchTheWinPopup(DrawingDriver& game)
{
    game.Wait(2);
}

void PlayLevelOne(const fs::path& folder)
{
    DrawingDriver game;
    game.Options.Device.DataDir = folder;
    KnowsTheGame(game);
    game.Start();
    UntilBoardReady(game);
    const std::size_t before = game.FrameTimes.size();
    TapThroughLevelOne(game);
    Print("level_one_frames", static_cast<double>(game.FrameTimes.size() - before));
    Print("level_one_frames_ms", std::accumulate(game.FrameTimes.begin() + before, game.FrameTimes.end(), 0.0) * 1000);
    Print("level_one_steps_ms", std::accumulate(game.StepTimes.begin() + before, game.StepTimes.end(), 0.0) * 1000);
    std::cout << "# the sparks' poses hold " << Engine::ParticleEffect::PoseBytes() / 1024 << " KB\n";
    game.Until("winPopup");
    WatchTheWinPopup(game);
}

/// The frames of a 200-tile level with its entrance and its win popup, until the popup has closed on the way to the
/// next level; then, for a player at level 15, of the lobby's league screen, the challenge's popup and the shop, each
/// opened and closed. Only frames in which something moves count.
void PlayLargeLevel(const fs::path&)
{
    FrameRecorder game;
    KnowsTheGame(game);
    game.Start();
    game.Record("level");
    PlayMaps(game, {HeapMap(201, 10)});
    WinLevel(game);
    // The popup is over when the player has gone on and it has closed.
    game.Tap("nextLevel");
    game.UntilGone("winPopup");
    game.Record("");
    Print("peak_rss_mb", PeakResidentMegabytes());

    game.Quit();
    StartAtLevel(game, 15);
    GoToLobby(game);
    CloseDuePopups(game);
    game.Until("leaguesButton");
    // What the lobby shows by itself in between is not measured.
    const auto openAndClose = [&](const char* part, const char* open, const char* close, const char* popup) {
        CloseDuePopups(game);
        game.Wait(0.5);
        game.Record(part);
        game.Tap(open);
        // A greyed close takes no tap: the challenge's waits for the screen under its popup.
        game.Until([&] {
            const auto button = game.CanTap(close) ? game.Find(close).Get<Engine::Button>() : nullptr;
            return game.CanTap(close) && (!button || button->IsInteractable());
        });
        game.Wait(0.5);
        game.Tap(close);
        game.UntilGone(popup);
        // The challenge goes back to the lobby, whose coming counts too.
        UntilLobbyReady(game);
        game.Wait(0.5);
        game.Record("");
    };
    openAndClose("league", "leaguesButton", "leaguesClose", "leaguesScreen");
    openAndClose("challenge", "dwcOpen", "dwcClose", "DwcPopup");
    openAndClose("shop", "openShop", "shop > close", "shop");

    Print("frame_max_ms", game.Longest() * 1000);
    Print("frame_p99_ms", game.Percentile(99) * 1000);
    game.PrintSlowest(12);
}

/// A player at level 11 plays the 200-tile level, whose win popup plays the daily tasks' block, a bar growing, until
/// the popup has come to its end by itself and closed on the way to the next level.
void PlayDailyTasksLevel(FrameRecorder& game)
{
    KnowsTheGame(game);
    StartAtLevel(game, 11);
    UntilBoardReady(game);
    game.Record("daily tasks");
    PlayMaps(game, {HeapMap(201, 10)});
    WinLevel(game);
    game.Until("dailyTasksWinBlock");
    game.Until([&] { return game.CanTap("nextLevel"); }, 60, "the end of the win popup");
    game.Tap("nextLevel");
    game.UntilGone("winPopup");
    game.Record("");
}

/// The frames of that level, with the slowest broken down.
void PlayLargeLevelWithDailyTasks(const fs::path&)
{
    FrameRecorder game;
    PlayDailyTasksLevel(game);
    Print("daily_tasks_frame_p99_ms", game.Percentile(99) * 1000);
    game.PrintSlowest(12);
}

/// That level with each frame drawn in full as well, after what a window draws of it: the frames in which the two
/// differ, which should be none.
void CheckDrawingOfALevel(const fs::path&)
{
    FrameRecorder game;
    game.ChecksDrawing = true;
    PlayDailyTasksLevel(game);
    const auto& checked = game.Checked();
    Print("drawing_differing_frames", checked.DifferingFrames);
    std::cout << Format("# of {0} frames; at most {1} pixels, in frame {2}\n", checked.Frames,
        checked.MostDifferingPixels, checked.WorstFrame);
}

/// The slowest frame from the name entry's Continue until the edit panel, with its sixteen faces, is up; then from the
/// card's Edit, in a popup opened anew, and of the ways back to the card, by Save and by Cancel.
void OpenProfileEditor(const fs::path&)
{
    DrawingDriver game;
    game.ShowsTutorials = false;
    game.AsksForNotifications = false;
    // A popup's template is compiled on Qt's loading thread while the frames go on, and the game waits for it by
    // frames: a window's frames give that thread a frame's real time each, where these follow each other as fast as
    // they are made, so that on a busy machine the twenty seconds of frames that a wait allows ran out before it was.
    const auto untilShown = [&](const char* shown) {
        game.Until([&] {
            using namespace Features::Profile::ProfileConstants;
            if (std::ranges::any_of(std::array{EnterNamePopup, ProfilePopup},
                    [](const char* key) { return Stage::Current().IsPreparingTemplate(key); }))
                std::this_thread::sleep_for(std::chrono::microseconds(16'667));
            return game.Sees(shown);
        });
    };
    const auto slowestUntil = [&](const char* tap, const char* shown) {
        game.FrameTimes.clear();
        game.Tap(tap);
        untilShown(shown);
        game.Wait(0.5);
        return std::ranges::max(game.FrameTimes) * 1000;
    };
    StartInLobby(game, 11);
    untilShown("EnterNamePopup");
    game.Tap("nameField");
    game.Type("Anna");
    game.Frames(5);
    Print("profile_edit_frame_max_ms", slowestUntil("continue", "avatar16"));

    // The first edit's Save brings the card, which that popup has not shown yet.
    game.Tap("avatar5");
    double slowest = slowestUntil("saveProfile", "profileCard");
    // And from the card's Edit, in the popup that the lobby's button opens anew, and back by Save and by Cancel.
    game.Tap("ProfilePopup > close");
    game.UntilGone("ProfilePopup");
    game.Tap("profileButton");
    game.Until([&] { return game.CanTap("editProfile"); });
    game.Wait(1);
    slowest = std::max(slowest, slowestUntil("editProfile", "avatar16"));
    game.Tap("avatar7");
    slowest = std::max(slowest, slowestUntil("saveProfile", "profileCard"));
    slowest = std::max(slowest, slowestUntil("editProfile", "avatar16"));
    slowest = std::max(slowest, slowestUntil("ProfilePopup > close", "profileCard"));
    Print("profile_card_edit_frame_max_ms", slowest);
}

/// An undo in the map editor that brings back a map of 200 tiles, from the key to the drawn board.
void UndoInTheEditor(const fs::path&)
{
    DrawingDriver game;
    game.Options.Device.IsDevelopment = true;
    KnowsTheGame(game);
    game.Start();
    Hosted::DocumentDatabase::PokeEditor("maps/000-bench", {{"map", Engine::Serialize(HeapMap(200, 20))}});
    game.Option("Map Editor Lobby");
    game.Tap("openMapEditor");
    game.Until("tile3x3L0");
    game.Wait(1);
    game.Key(Qt::Key_A, Qt::ControlModifier);
    game.Key(Qt::Key_Delete);
    QElapsedTimer timer;
    timer.start();
    game.Key(Qt::Key_Z, Qt::ControlModifier);
    Print("editor_undo_ms", static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

/// Opens the settings and taps their connect. What the lobby shows by itself, such as the time task's popup, may come
/// after CloseDuePopups has returned, before the settings or over them: that is closed, and the settings opened again.
void ConnectFacebook(DrawingDriver& game)
{
    game.Until(
        [&] {
            if (game.CanTap("connect"))
                return true;
            if (game.CanTap("phoneDeny")) {
                game.Tap("phoneDeny");
            } else if (game.CanTap("dwcClose")) {
                game.Tap("dwcClose");
            } else if (game.CanTap("close") && !game.CanTap("settingsPopup > close")) {
                game.Tap("close");
            } else if (game.CanTap("settings") && !game.Sees("settingsPopup")) {
                game.Tap("settings");
                // The settings take a moment to come; a second tap meanwhile would only ask for them again.
                game.Wait(0.5);
            }
            return false;
        },
        60, "the settings' connect");
    game.Tap("connect");
    game.Until("connectPopup");
    game.Tap("FacebookSignIn");
    game.Until("signInSheet");
    game.FrameTimes.clear();
    game.Tap("signInAccount1");
}

/// Two profiles at level 30 beside one cloud: the first connects an account, which saves its whole progress under
/// it; the second connects the same account, which loads that progress, reinitialises the game and returns to the
/// lobby.
void SaveAndLoadInTheCloud(const fs::path& folder)
{
    double save = 0;
    {
        DrawingDriver game;
        game.ShowsTutorials = false;
        game.AsksForName = false;
        game.AsksForNotifications = false;
        game.Options.Device.DataDir = folder / "a";
        game.Options.Device.HostedDir = folder / "hosted";
        StartInLobby(game, 30);
        CloseDuePopups(game);
        ConnectFacebook(game);
        game.Until("FacebookSignOut");
        save = std::ranges::max(game.FrameTimes) * 1000;
    }
    DrawingDriver game;
    KnowsTheGame(game);
    game.Options.Device.DataDir = folder / "b";
    game.Options.Device.HostedDir = folder / "hosted";
    StartInLobby(game, 2);
    CloseDuePopups(game);
    ConnectFacebook(game);
    game.Until("reinitializationProgress");
    UntilLobbyReady(game);
    Print("cloud_save_frame_max_ms", save);
    Print("cloud_load_frame_max_ms", std::ranges::max(game.FrameTimes) * 1000);
}

/// A cloud save of 200 changed models of about a kilobyte each against the local document database, and a load that
/// replaces them, each from its call to its result through the game's frames, for a player at level 30 whose progress
/// the cloud already holds.
void SynchronizeChangedModels(const fs::path& folder)
{
    constexpr int Models = 200;
    GameDriver game;
    KnowsTheGame(game);
    game.Options.Device.DataDir = folder / "data";
    game.Options.Device.HostedDir = folder / "hosted";
    StartInLobby(game, 30);
    CloseDuePopups(game);
    const std::string state = "bench-player";
    game.Await(Hosted::Backend::BackendAuth::Current().SignInWithCustomToken(Hosted::Backend::IssueCustomToken(state)));
    auto& preferences = game.Resolve<Kestrel::Template::PreferencesWrapper::IPreferencesWrapper>();
    auto& synchronization = game.Resolve<Kestrel::Platform::Synchronization::ISynchronizationServiceExtended>();
    const auto key = [](int model) { return Format("UserModel-BenchModel{0}", model); };
    const auto text = [](int model, int round) {
        std::string items;
        for (int item = 0; item < 60; ++item)
            items += (item ? ", " : "") + std::string(R"({"Id": )") + std::to_string(model) + "}";
        return R"({"Round": )" + std::to_string(round) + R"(, "Items": [)" + items + "]}";
    };
    const auto change = [&](int round) {
        for (int model = 0; model < Models; ++model) {
            preferences.SetString(key(model), text(model, round));
            Kestrel::Platform::SerializableUserModel::UserModelEvents::Current().StorageKeyModified.Invoke(
                {true, key(model)});
        }
    };
    const auto timed = [&](const Task<Kestrel::Platform::Synchronization::SynchronizationResult>& task) {
        QElapsedTimer timer;
        timer.start();
        const auto result = game.Await(task);
        const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        if (!result.IsSuccess())
            throw Exception("The cloud refused: " + result.Error);
        return milliseconds;
    };

    // The first save sends the whole progress; the timed one only what changed since.
    change(0);
    timed(synchronization.SaveState(state));
    change(1);
    const double save = timed(synchronization.SaveState(state));
    change(2);
    const double load = timed(synchronization.LoadState(state));
    if (preferences.GetString(key(Models - 1)) != text(Models - 1, 1))
        throw Exception("The load left the local models as they were");
    Print("sync_save_ms", save);
    Print("sync_load_ms", load);
}

/// The challenge's last day, whose first board is its tallest, with every slide of the board as its rows clear.
void PlayChallengeBoard(const fs::path&)
{
    FrameRecorder game;
    game.RecordsStillFrames = true;
    KnowsTheGame(game);
    StartInLobby(game, 30);
    CloseDuePopups(game);
    game.Option("All days available", "true");
    game.Option("Ability to Play without AD", "true");
    game.Resolve<Features::CurrencyCoins::ICurrencyCoinsService>().AddCoins("Test_reward", 5000);
    game.Tap("dwcOpen");
    game.Tap("dwcPlay6");
    game.Tap("dwcGo");
    UntilBoardReady(game);
    game.Record("challenge board");
    // Only part of the board is in view, so a full hand can come: the magnet's revive clears it, as a player would.
    for (int revives = 0;; ++revives) {
        try {
            WinBoard(game);
            break;
        } catch (const std::exception&) {
            if (revives == 5 || !game.Sees("dwcRevive"))
                throw;
            game.Tap("dwcRevive");
            game.UntilGone("DwcInterruptionPopup");
        }
    }

    Print("challenge_frame_p99_ms", game.Percentile(99) * 1000);
    game.PrintSlowest(6);
}

/// The 99th percentile of the frames of opening the league's screen, expanding and collapsing its table and closing it.
void UseLeagueScreen(const fs::path&)
{
    FrameRecorder game;
    game.RecordsStillFrames = true;
    KnowsTheGame(game);
    StartAtLevel(game, 12);
    GoToLobby(game);
    CloseDuePopups(game);
    game.Wait(1);
    game.Record("league screen");
    game.Tap("leaguesButton");
    game.Until([&] { return game.CanTap("leaguesClose"); });
    game.Drag({540, 1500}, {540, 1100});
    game.Wait(1);
    game.Tap("leaguesCollapse");
    game.Wait(1);
    game.Tap("leaguesClose");
    game.UntilGone("leaguesScreen");
    game.Wait(0.5);

    Print("league_screen_frame_p99_ms", game.Percentile(99) * 1000);
    game.PrintSlowest(6);
}

/// The slowest frames of the picture collection: its screen coming in, a bought step, and a finished picture.
void PlayPictureCollection(const fs::path&)
{
    FrameRecorder game;
    game.RecordsStillFrames = true;
    game.ShowsTutorials = false;
    game.AsksForNotifications = false;
    StartInLobby(game, 13);
    CloseDuePopups(game);
    game.Option("ApplicationPointsAmount", "40");
    const auto slowest = [&](const std::string& part) {
        double longest = 0;
        for (const auto& frame : game.Recorded())
            longest = frame.Part == part ? std::max(longest, frame.Seconds) : longest;
        return longest * 1000;
    };
    const auto buy = [&](const char* zone) {
        game.Until([&] {
            const auto button = game.Find(zone);
            return button && button->opacity() == 1 && button->scale() == 1;
        });
        game.Tap(zone);
        game.Wait(2.5);
    };

    game.Frames(5);
    game.Record("collection open");
    game.Tap("pictureCollectionButton");
    game.Until("paperCutPicture");
    game.Wait(1);
    Print("collection_open_frame_max_ms", slowest("collection open"));

    game.Record("collection step");
    buy("buyMeadow");
    Print("collection_step_frame_max_ms", slowest("collection step"));

    game.Record("");
    buy("buyMeadow");
    game.Tap("colour0");
    game.Tap("applyColour");
    game.Wait(1.5);
    for (const char* zone : {"buyHouse", "buyHouse", "buyRoof"})
        buy(zone);
    game.Record("collection complete");
    buy("buySun");
    game.Until("PaperCutRewardPopup", 20);
    game.Tap("paperCutRewardCollect");
    game.UntilGone("PaperCutRewardPopup");
    game.Wait(3);
    Print("collection_complete_frame_max_ms", slowest("collection complete"));
    game.PrintSlowest(6);
}

std::string RunStep(const char* step, const fs::path& folder)
{
    return Run(ThisProgram(), {step, folder.c_str()});
}

/// A start timed by the best of its runs: each run is a process on a new folder, or on a copy of the player that the
/// maker made.
struct TimedStart {
    const char* Figure;
    const char* Step;
    const char* Maker = nullptr;
    double Best = std::numeric_limits<double>::max();
};

/// The floor and the starts, five runs each, taken in turns: the starts' budgets are times of the floor, and the
/// machine's speed moves from second to second, so each round times all of them under the same moments.
void PrintStarts(const std::function<bool(const std::string&)>& wants)
{
    std::vector<TimedStart> starts;
    for (TimedStart start :
        {TimedStart{"empty_window_ms", "empty-window"}, TimedStart{"start_to_board_ms", "first-board"},
            TimedStart{"returning_start_ms", "returning-lobby", "make-returning-player"}})
        if (wants(start.Figure))
            starts.push_back(start);
    const Files::TemporaryFolder players;
    for (const auto& start : starts)
        if (start.Maker)
            RunStep(start.Maker, players.Path() / start.Figure);
    for (int run = 0; run < 5; ++run)
        for (auto& start : starts) {
            const Files::TemporaryFolder folder;
            const fs::path data = folder.Path() / "data";
            if (start.Maker)
                fs::copy(players.Path() / start.Figure, data, fs::copy_options::recursive);
            QElapsedTimer timer;
            timer.start();
            RunStep(start.Step, data);
            start.Best = std::min(start.Best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
    for (const auto& start : starts)
        Print(start.Figure, start.Best);
}

/// The result of one of the modules' benchmarks.
Json Benchmark(const char* name)
{
    const auto report = Run(ThisProgram().replace_filename("wayfarer-benchmarks"),
        {QString("--benchmark_filter=^") + name, "--benchmark_format=json"});
    return Json::Parse(report)["benchmarks"].Elements().at(0);
}

void PrintAll(const std::set<std::string>& only)
{
    const auto wants = [&](const std::string& figure) { return only.empty() || only.contains(figure); };
    PrintStarts(wants);
    if (wants("frame_max_ms") || wants("frame_p99_ms") || wants("peak_rss_mb")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("large-level", folder.Path()) << std::flush;
    }
    if (wants("session_peak_rss_mb")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("level-30-session", folder.Path()) << std::flush;
    }
    if (wants("daily_tasks_frame_p99_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("daily-tasks-level", folder.Path()) << std::flush;
    }
    // Not among all the figures: it only proves the others' drawing.
    if (only.contains("drawing_differing_frames")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("drawing-check", folder.Path()) << std::flush;
    }
    if (wants("challenge_frame_p99_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("challenge-board", folder.Path()) << std::flush;
    }

    if (wants("league_screen_frame_p99_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("league-screen", folder.Path()) << std::flush;
    }

    if (wants("profile_edit_frame_max_ms") || wants("profile_card_edit_frame_max_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("profile-editor", folder.Path()) << std::flush;
    }
    if (wants("editor_undo_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("editor-undo", folder.Path()) << std::flush;
    }
    if (wants("cloud_save_frame_max_ms") || wants("cloud_load_frame_max_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("cloud", folder.Path()) << std::flush;
    }

    if (wants("sync_save_ms") || wants("sync_load_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("sync", folder.Path()) << std::flush;
    }

    if (wants("collection_open_frame_max_ms") || wants("collection_step_frame_max_ms")
        || wants("collection_complete_frame_max_ms")) {
        const Files::TemporaryFolder folder;
        std::cout << RunStep("picture-collection", folder.Path()) << std::flush;
    }

    WindowBench::PrintAll(only);
    if (!only.empty())
        return;

    Print("click_us", Benchmark("BoardClick")["real_time"].AsDouble());
    Print("clearing_click_us", Benchmark("BoardClearingClick")["real_time"].AsDouble());
    Print("game_clearing_click_us", Benchmark("GameBoardClearingClick/0")["real_time"].AsDouble());
    Print("daily_tasks_clearing_click_us", Benchmark("GameBoardClearingClick/1")["real_time"].AsDouble());
    Print("generate_us", Benchmark("GenerateBoardOf200Tiles")["real_time"].AsDouble());
    Print("save_us", Benchmark("SaveAModelOfOneKilobyte")["real_time"].AsDouble());
    Print("bot_plays_per_s", Benchmark("BotPlaysOf150Tiles")["items_per_second"].AsDouble());
    Print("runner_plays_per_s", Benchmark("RunnerPlaysOf150Tiles")["items_per_second"].AsDouble());
    Print("runner_rss_growth_mb", Benchmark("RunnerSearchOf10000Maps")["rss_growth_mb"].AsDouble());
    Print("analytics_event_us", Benchmark("AnalyticsEventThroughBothListeners")["real_time"].AsDouble());
    const Json restoration = Benchmark("RestorationStepOver50000Lines");
    Print("restore_frame_ms", restoration["longest_frame_ms"].AsDouble());
    Print("restore_step_ms", restoration["step_ms"].AsDouble());
}

} // namespace
} // namespace Testing

int main(int argc, char** argv)
{
    using namespace Testing;
    auto steps = WindowBench::Steps();
    steps.insert({{"empty-window", ShowEmptyWindow}, {"first-board", ShowFirstBoard}, {"large-level", PlayLargeLevel},
        {"profile-editor", OpenProfileEditor}, {"challenge-board", PlayChallengeBoard},
        {"cloud", SaveAndLoadInTheCloud}, {"league-screen", UseLeagueScreen},
        {"picture-collection", PlayPictureCollection}, {"editor-undo", UndoInTheEditor},
        {"daily-tasks-level", PlayLargeLevelWithDailyTasks}, {"sync", SynchronizeChangedModels},
        {"make-returning-player", MakeReturningPlayer}, {"returning-lobby", ShowReturningLobby},
        {"level-30-session", PlayLevel30Session}, {"make-start-rasters", MakeStartRasters},
        {"drawing-check", CheckDrawingOfALevel}, {"level-one", PlayLevelOne}});
    const LogCapture quiet;
    try {
        if (argc == 3 && steps.contains(argv[1])) {
            steps.at(argv[1])(argv[2]);
        } else if (argc > 1 && std::string_view(argv[1]).starts_with('-')) {
            std::cerr << "Usage: wayfarer-bench [FIGURE...]\nPrints the figures of docs/PERFORMANCE.md, or those named"
                         " (a group such as board_idle or play by its name).\n";
            return 2;
        } else {
            PrintAll({argv + 1, argv + argc});
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        for (const LogEvent& event : quiet.Events())
            std::cerr << event.ToString() << '\n';
        return EXIT_FAILURE;
    }
}
