#include "support/BoardPlay.h"

#include "engine/device/Preferences.h"
#include "engine/scene/Pointer.h"
#include "engine/scene/Stage.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"
#include "game/features/events/leagues/ILeaguesService.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "support/BoardSolver.h"
#include "support/LobbyPlay.h"
#include "support/TutorialPlay.h"

#include <QQuickItem>

#include <cmath>

namespace Testing {
namespace {

using namespace Features::MahjongGame;

/// Remembers that an event was raised.
class Watch : public Owner {
public:
    explicit Watch(auto& event)
    {
        event.Subscribe(this, [this] { m_HasHappened = true; });
    }

    bool HasHappened() const { return m_HasHappened; }

private:
    bool m_HasHappened = false;
};

template <class View>
Ref<View> FindView()
{
    return SceneObject(&Stage::Current().Canvas()).GetInChildren<View>(Inactive::Skip);
}

template <class View>
Ref<View> RequireView()
{
    if (const auto view = FindView<View>())
        return view;
    throw DriveException("The board screen is not shown");
}

} // namespace

bool IsBoardReady(Container& services)
{
    return IsBoardReady(services, FindView<MahjongGameZone>());
}

bool IsBoardReady(Container& services, const Ref<MahjongGameZone>& zone)
{
    if (!zone)
        return false;
    const auto& rules = services.Resolve<IMahjongService>();
    const auto& system = services.Resolve<IMahjongGameSystem>();
    if (rules.Dominoes().empty() || rules.IsBusy() || system.PreventClicks() || system.IsGameHandPaused())
        return false;

    const auto isShown = [&](const DominoPtr& tile) {
        const DominoButtonRef button = zone->FindButton(tile);
        return button && button->IsClickable() && button->Object().IsActive();
    };
    const bool isSlidingIn = zone->Object().Get<Animator>() && zone->Object().Get<Animator>()->IsPlaying("next");
    return !isSlidingIn && std::ranges::all_of(rules.Dominoes(), isShown);
}

namespace {

std::optional<QPointF> VisibleSpotOf(const SceneObject& object)
{
    QQuickItem& canvas = Stage::Current().Canvas();
    const QRectF area = object.WorldRect();
    for (const qreal down : {0.25, 0.75, 0.98}) {
        for (const qreal across : {0.25, 0.75}) {
            const QPointF spot = area.topLeft() + QPointF(area.width() * across, area.height() * down);
            if (HitTest(canvas, canvas.mapToScene(spot)) == object.Item())
                return spot;
        }
    }
    return std::nullopt;
}

/// Follows a tutorial, or claims a gift. False when there was neither.
bool ClearTheWay(GameDriver& game)
{
    if (!game.Sees("boosterGift"))
        return FollowTutorial(game);
    game.Tap("claimGift");
    game.UntilGone("boosterGift");
    return true;
}

/// Picks a tile no sooner than a player could: while the hand on the screen has room for it.
/// False when something else came first, which may have changed the board.
bool Pick(GameDriver& game, const DominoPtr& tile)
{
    const auto hand = HandView();
    const MahjongHand& held = game.Resolve<IMahjongService>().MahjongHand();
    game.Until(
        [&] { return std::ssize(hand->DominoesInHand()) < held.Size; }, StageDriver::Patience, "room in the hand");

    if (ClearTheWay(game))
        return false;
    TapTile(game, tile);
    if (tile->Collected)
        return true;
    game.Wait(0.5);
    if (ClearTheWay(game))
        return false;
    throw DriveException(Format("The tile at {0} on layer {1} was not taken", tile->Position, tile->LayerId));
}

std::string Describe(const MahjongDomino& tile)
{
    return Format("{0}:{1}", tile.Type, tile.Id);
}

std::string Describe(const DominoList& tiles)
{
    std::string text;
    for (const DominoPtr& tile : tiles)
        text += " " + Describe(*tile);
    return text;
}

} // namespace

void StartAtLevel(GameDriver& game, int level)
{
    using Features::MahjongGameView::MahjongGameViewConstants::NavigationName;

    // The store is open only while the game runs, and the level is read during start-up.
    game.Launch();
    Preferences::SetString("UserModel-UserProgressUserModel", Json::Object({{"Level", level}}).Dump());
    Preferences::Save();
    game.Restart();

    // Once leagues are open, the game starts in the lobby. A start that waits for the player's consent has bound no
    // league yet, and is left at the question.
    auto& navigator = game.Resolve<Kestrel::Platform::Navigator::INavigator>();
    const auto isOnBoard = [&] { return navigator.CurrentState()->Name() == NavigationName; };
    const auto* leagues = game.Services().TryResolve<Features::Leagues::ILeaguesService>();
    if (!isOnBoard() && leagues && leagues->Available()) {
        UntilLobbyReady(game);
        CloseDuePopups(game);
        game.Until([&] {
            navigator.Navigate(NavigationName);
            return isOnBoard();
        });
    }
}

void PlayMaps(GameDriver& game, const std::vector<MahjongDominoMap>& maps)
{
    using namespace Features::MahjongGameView;

    if (!game.IsRunning())
        game.Start();

    Features::Levels::LevelServiceLoadMapsResult level;
    for (const MahjongDominoMap& map : maps)
        level.Levels.push_back({.Map = map});

    const Watch started(game.Resolve<Features::Levels::ILevelsService>().OnLevelStarted);
    game.Resolve<Kestrel::Platform::Navigator::INavigator>().Navigate(MahjongGameViewConstants::NavigationName,
        {{MahjongGameViewConstants::EnterToGameCustomLoadMapsResultParam, level}});
    game.Until([&] { return started.HasHappened(); }, StageDriver::Patience, "the level's start");
    UntilBoardReady(game);
}

void UntilBoardReady(GameDriver& game)
{
    game.Until([&] { return IsBoardReady(game.Services()); }, StageDriver::Patience, "a board that takes taps");
}

void UntilHandSettled(GameDriver& game)
{
    const auto& system = game.Resolve<IMahjongGameSystem>();
    game.Until([&] { return !system.HandAnimationsInProgress(); }, StageDriver::Patience, "the hand to settle");
}

Ref<MahjongGameZone> BoardView()
{
    return RequireView<MahjongGameZone>();
}

Ref<MahjongGameHand> HandView()
{
    return RequireView<MahjongGameHand>();
}

DominoList BoardTiles(GameDriver& game)
{
    return game.Resolve<IMahjongService>().Dominoes();
}

DominoList HandTiles(GameDriver& game)
{
    return game.Resolve<IMahjongService>().MahjongHand().DominoesHand();
}

DominoList FreeTiles(GameDriver& game)
{
    DominoList tiles = BoardTiles(game);
    std::erase_if(tiles, [](const DominoPtr& tile) { return !tile->Unlocked || tile->BoxTileExtension; });
    return tiles;
}

DominoPtr TileAt(GameDriver& game, int x, int y, int layer)
{
    for (const DominoPtr& tile : BoardTiles(game)) {
        if (tile->Position == Vector2Int{x, y} && tile->LayerId == layer)
            return tile;
    }
    throw DriveException(Format("No tile lies at ({0}, {1}) on layer {2}", x, y, layer));
}

void TapTile(GameDriver& game, DominoPtr tile)
{
    UntilBoardReady(game);
    const DominoButtonRef button = BoardView()->FindButton(tile);
    if (!button)
        throw DriveException("That tile is not on the board");

    if (tile->Unlocked)
        game.Tap(button->Object());
    else if (const auto spot = VisibleSpotOf(button->Object()))
        game.TapAt(*spot);
    else
        throw DriveException("Nothing of that tile shows");
}

namespace {

/// The view that clips a board taller than itself, as the challenge's does; none for the main boards.
QQuickItem* ClippingView()
{
    QQuickItem* parent = BoardView()->Object().Parent().Item();
    return parent && parent->clip() ? parent : nullptr;
}

/// Such a board shows only some of its free tiles: those whose middle lies in its view.
bool IsInView(const DominoPtr& tile)
{
    const DominoButtonRef button = BoardView()->FindButton(tile);
    QQuickItem* view = ClippingView();
    return button && (!view || SceneObject(view).WorldRect().contains(button->Object().WorldRect().center()));
}

/// The free tile in view that best joins the hand, as a player picks when the plan's tile can't be reached: one that
/// completes a set, else one of the kind in view that most tiles share.
DominoPtr NearestTileInView(GameDriver& game)
{
    auto& rules = game.Resolve<IMahjongService>();
    const auto groups = rules.MahjongHand().DominoesByTypeId();
    DominoList choices = FreeTiles(game);
    std::erase_if(choices, [&](const DominoPtr& tile) { return !IsInView(tile); });
    if (choices.empty())
        throw DriveException("No free tile is in view:\n" + DescribeBoard(game));
    const auto score = [&](const DominoPtr& tile) {
        const auto inView =
            std::ranges::count_if(choices, [&](const DominoPtr& other) { return other->Key() == tile->Key(); });
        return std::ssize(groups.GetOr(tile->Key())) * 100 + inView;
    };
    return *std::ranges::max_element(choices, {}, score);
}

} // namespace

void WinBoard(GameDriver& game)
{
    auto& rules = game.Resolve<IMahjongService>();
    const Watch completed(rules.OnMapCompleted);
    while (!completed.HasHappened()) {
        UntilBoardReady(game);
        // What is out of view can't be tapped: the plan keeps to what shows, and is made again once the board has
        // moved.
        if (ClippingView()) {
            // A slide waits a frame or two before it starts, so the board must have stood still for a while.
            QPointF last(-1e9, -1e9);
            int still = 0;
            game.Until(
                [&] {
                    const QPointF now = BoardView()->Object().Position();
                    still = std::exchange(last, now) == now ? still + 1 : 0;
                    return still >= 12;
                },
                StageDriver::Patience, "the board at rest");
        }
        const BoardPlan plan = ClippingView() ? SolveBoard(rules, 4096, IsInView) : SolveBoard(rules);
        if (plan.Picks.empty()) {
            // Without a plan that keeps to the view, the best guess goes on, as a player's would.
            if (ClippingView()) {
                Pick(game, NearestTileInView(game));
                continue;
            }
            throw DriveException("Found no way to win:\n" + DescribeBoard(game));
        }

        DominoList expected = rules.Dominoes();
        for (const DominoPtr& tile : plan.Picks) {
            std::erase(expected, tile);
            if (!Pick(game, tile) || rules.Dominoes() != expected)
                break;
        }
    }
}

void WinLevel(GameDriver& game)
{
    const Watch won(game.Resolve<Features::Levels::ILevelsService>().OnWinLevel);
    while (!won.HasHappened())
        WinBoard(game);
}

void FillHand(GameDriver& game)
{
    auto& rules = game.Resolve<IMahjongService>();
    const Watch overflow(rules.OnHandOverflow);
    while (!overflow.HasHappened()) {
        UntilBoardReady(game);
        const auto groups = rules.MahjongHand().DominoesByTypeId();
        const auto held = [&](const DominoPtr& tile) { return std::ssize(groups.GetOr(tile->Key())); };

        DominoList choices = FreeTiles(game);
        // On a board taller than its view, only what shows can be tapped.
        std::erase_if(
            choices, [&](const DominoPtr& tile) { return !rules.MahjongHand().CanCollect(*tile) || !IsInView(tile); });
        if (choices.empty())
            throw DriveException("No tile fits into the hand");
        // A match can't always be avoided; the hand then fills later, or on the next board.
        Pick(game, *std::ranges::min_element(choices, {}, held));
    }
}

void CheckViewsEqualRules(GameDriver& game)
{
    const auto zone = BoardView();
    for (const DominoPtr& tile : BoardTiles(game)) {
        const auto require = [&](bool holds, std::string_view fault) {
            if (!holds)
                throw DriveException(Format("The tile at {0} on layer {1} {2}", tile->Position, tile->LayerId, fault));
        };
        const DominoButtonRef button = zone->FindButton(tile);
        require(button && button->IsClickable(), "has no button that takes taps");

        const SceneObject object = button->Object();
        const QPointF place = zone->TryGetDominoParent(*tile).ToWorld({}) + zone->OffsetSize() * tile->LayerId;
        const QPointF shown = object.WorldRect().topLeft();
        require((shown - place).manhattanLength() < 1,
            Format("is shown at ({0}, {1}) instead of ({2}, {3})", shown.x(), shown.y(), place.x(), place.y()));
        require(object.Parent().Name() == Format("layer {0}", tile->LayerId), "is shown in another layer");
        const bool looksFree = object.Require<MahjongGameDominoImagesView>()->Color() == Qt::white;
        require(looksFree == tile->Unlocked, looksFree ? "looks free" : "looks covered");
    }

    DominoList shownInHand;
    for (const DominoButtonRef& button : HandView()->DominoesInHand()) {
        shownInHand.push_back(button->Model());
        const SceneObject object = button->Object();
        const QSizeF size = object.Size();
        const QSizeF slot = HandView()->SizeInHand(*button->Model());
        if (object->scale() != 1 || std::abs(size.width() - slot.width()) > 0.01
            || std::abs(size.height() - slot.height()) > 0.01)
            throw DriveException(Format("The hand shows {0} at {1} x {2}, scaled by {3}, in a slot of {4} x {5}",
                Describe(*button->Model()), size.width(), size.height(), object->scale(), slot.width(), slot.height()));
    }
    if (shownInHand != HandTiles(game))
        throw DriveException("The hand shows" + Describe(shownInHand) + " for" + Describe(HandTiles(game)));

    const std::size_t expected = BoardTiles(game).size() + shownInHand.size();
    if (const std::size_t shown = game.FindAll("gameView > tile").size(); shown != expected)
        throw DriveException(Format("The screen has {0} buttons for {1} tiles", shown, expected));
}

std::string DescribeBoard(GameDriver& game)
{
    std::string text;
    for (const DominoPtr& tile : BoardTiles(game)) {
        text += Format("{0} {1} {2} {3} {4}\n", tile->Position.x, tile->Position.y, tile->LayerId, Describe(*tile),
            tile->Unlocked ? "free" : "covered");
    }
    return text + "hand:" + Describe(HandTiles(game));
}

} // namespace Testing
