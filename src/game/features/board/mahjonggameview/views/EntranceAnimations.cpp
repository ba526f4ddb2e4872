#include "game/features/board/mahjonggameview/views/EntranceAnimations.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/mahjonggameview/MahjongGameViewConstants.h"

#include <QQuickItem>

namespace Features::MahjongGameView {
namespace {

using namespace MahjongGameViewConstants;
using MahjongGame::DominoButtonRef;
using Streams = AnimationFieldViewTwo::Streams;

/// An order within one layer, as a tile's sort key.
using Order = std::pair<int, int> (*)(Vector2Int position);

constexpr Order Downwards = [](Vector2Int at) { return std::pair(at.y, at.x); };
constexpr Order Upwards = [](Vector2Int at) { return std::pair(-at.y, -at.x); };
constexpr Order Rightwards = [](Vector2Int at) { return std::pair(at.x, -at.y); };
constexpr Order Leftwards = [](Vector2Int at) { return std::pair(-at.x, -at.y); };

int LayerOf(const DominoButtonRef& button)
{
    return button->Model()->LayerId;
}

DominoButtonList Sorted(DominoButtonList buttons, Order order)
{
    // Each button's key once, not at each comparison: a key reads the button's tile through its reference.
    using Key = std::pair<int, std::pair<int, int>>;
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(buttons.size());
    for (std::size_t index = 0; index < buttons.size(); ++index)
        keys.emplace_back(Key(LayerOf(buttons[index]), order(buttons[index]->Model()->Position)), index);
    std::ranges::stable_sort(keys, {}, &std::pair<Key, std::size_t>::first);
    DominoButtonList sorted;
    sorted.reserve(buttons.size());
    for (const auto& [key, index] : keys)
        sorted.push_back(std::move(buttons[index]));
    return sorted;
}

/// The first half of every layer in that order, rounded down, and the rest.
Streams Halves(DominoButtonList buttons, Order order)
{
    buttons = Sorted(std::move(buttons), order);
    Streams halves;
    for (auto layer = buttons.begin(); layer != buttons.end();) {
        const auto end = std::ranges::upper_bound(layer, buttons.end(), LayerOf(*layer), {}, LayerOf);
        const auto middle = layer + (end - layer) / 2;
        halves.first.insert(halves.first.end(), layer, middle);
        halves.second.insert(halves.second.end(), middle, end);
        layer = end;
    }
    return halves;
}

float DelayPerTile(const DominoButtonList& buttons)
{
    return ShowingDelayTime / static_cast<float>(std::max<std::size_t>(buttons.size(), 1));
}

void StartFall(const DominoButtonRef& button, MahjongGame::MahjongGameZone* zone)
{
    const SceneObject tile = button->Object();
    // A booster may be moving the hidden tile as its turn comes, as a shuffle used from its tutorial over the falling
    // board does: the tile falls to where the booster takes it, not to where the move had got to.
    Tweens::Complete(tile);
    const qreal restingY = tile->y();
    button->ChangeClickableState(false);
    // It falls in uncovered, and takes its covered colour once it lands.
    button->SetIconEnableColor();
    if (zone)
        zone->PutOut(button);
    tile.SetActive(true);
    tile->setY(tile.Parent()->height() / 2 - StartAnimationPosition);
    Tweens::MoveY(tile, restingY, AnimationTime).OnComplete(button, [button] {
        button->SetIconDisableColorWithAnimation();
    });
}

void MakeClickable(const DominoButtonList& buttons)
{
    for (const DominoButtonRef& button : buttons) {
        if (button)
            button->ChangeClickableState(true);
    }
}

} // namespace

Task<> IAnimationMahjongView::FallIn(DominoButtonList buttons, float delay)
{
    // By the clock, not by a wait for each tile: on a large board several are due in one frame.
    double due = Time::Now();
    for (const DominoButtonRef& button : buttons) {
        // A booster may have taken the tile before its turn came, as the magnet used from its tutorial over the
        // falling board does: what the board no longer holds does not fall in.
        if (button && !button->Model()->Collected)
            StartFall(button, m_Zone);
        due += delay;
        co_await Wait::Until([due] { return Time::Now() >= due; });
    }
}

Task<> AnimationFieldViewOne::ShowAnimation(DominoButtonList buttons)
{
    co_await FallIn(Sort(buttons), DelayPerTile(buttons));
    co_await Wait::Seconds(AfterShowingDelayTimeLong);
    MakeClickable(buttons);
}

DominoButtonList AnimationFieldViewOne::Sort(DominoButtonList buttons) const
{
    return Sorted(std::move(buttons), Upwards);
}

DominoButtonList AnimationFieldViewThree::Sort(DominoButtonList buttons) const
{
    return Sorted(std::move(buttons), Leftwards);
}

Task<> AnimationFieldViewTwo::ShowAnimation(DominoButtonList buttons)
{
    const auto [first, second] = Sort(buttons);
    ShowStream(first, DelayPerTile(buttons));
    ShowStream(second, DelayPerTile(buttons));
    co_await Wait::Seconds(ShowingDelayTime + AfterShowingDelayTimeShort);
}

Task<> AnimationFieldViewTwo::ShowStream(DominoButtonList buttons, float delay)
{
    co_await FallIn(buttons, delay);
    MakeClickable(buttons);
}

Streams AnimationFieldViewTwo::Sort(DominoButtonList buttons) const
{
    auto [top, bottom] = Halves(std::move(buttons), Downwards);
    return {std::move(top), Sorted(std::move(bottom), Upwards)};
}

Streams AnimationFieldViewFour::Sort(DominoButtonList buttons) const
{
    auto [left, right] = Halves(std::move(buttons), Rightwards);
    return {std::move(right), Sorted(std::move(left), Leftwards)};
}

Streams AnimationFieldViewFive::Sort(DominoButtonList buttons) const
{
    auto [right, left] = Halves(std::move(buttons), Leftwards);
    return {std::move(right), Sorted(std::move(left), Rightwards)};
}

} // namespace Features::MahjongGameView
