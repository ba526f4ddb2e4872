/*
 * Flies the content of an entry up or down while its slot stays in the list. Detach hangs the
 * content under another holder without a visible jump, MoveItem brings it level with a target over
 * several frames, and Finish returns it to its slot. Heights are compared in world coordinates,
 * because content and target may have different parents. A flight checks after each wait that
 * entry, content and target still exist.
 */
#include "game/features/economy/shoppopup/views/ShopPopupMovement.h"

#include "engine/scene/Component.h"

namespace Features::ShopPopup {

namespace {

double TopOf(const SceneObject& object)
{
    return object.ToWorld({}).y();
}

void SetTop(const IShopPopupItemMovableView& item, double top)
{
    const SceneObject content = item.ContentHolder();
    content.SetPosition(content.Parent().FromWorld({item.GetSceneObject().ToWorld({}).x(), top}));
}

} // namespace

void IShopPopupItemMovableView::Destroy()
{
    // Together, or the content's bindings would run while it is taken apart.
    if (const SceneObject content = ContentHolder())
        content.SetParent(GetSceneObject());
    GetSceneObject().Destroy();
}

Task<> ShopPopupMovement::MoveItem(
    ShopPopupExpandingAnimationData data, MovableRef item, SceneObject target, bool withBounce)
{
    const auto isAlive = [&] { return item && item->ContentHolder() && target; };
    // Measured anew at each call, so the flight follows a target that moves on the way.
    const auto gap = [&] { return TopOf(target) - TopOf(item->ContentHolder()); };
    if (!isAlive() || std::abs(gap()) < data.ExpandMovementThreshold)
        co_return;

    // Fixed from the first gap: 600 units at a speed of 1200 allow half a second. The speed must
    // not be 0.
    const double duration = std::abs(gap()) / data.ExpandAnimationSpeed;
    for (double timer = 0; timer < duration && isAlive();) {
        timer += Time::Delta();
        const float share =
            std::clamp(data.ExpandAnimationCurve.Evaluate(static_cast<float>(timer / duration)), 0.f, 1.f);
        // The share applies to the way still left, not to the whole. From a gap of 100, two frames
        // with a share of 0.5 leave 50 and then 25.
        SetTop(*item, TopOf(item->ContentHolder()) + gap() * share);
        if (std::abs(gap()) <= data.ExpandMovementThreshold)
            break;
        co_await Wait::NextFrame();
    }

    for (float timer = 0; withBounce && timer < data.BounceDuration && isAlive();) {
        timer += Time::Delta();
        // A curve value of 1 means no offset, and 1.5 means half the bounce offset.
        const float bounce = data.BounceAnimationCurve.Evaluate(timer / data.BounceDuration) - 1;
        SetTop(*item, TopOf(target) + data.ExpandAnimationBounceOffset * bounce);
        co_await Wait::NextFrame();
    }
    // Closes the remainder that the threshold, the time limit or the bounce may have left.
    if (isAlive())
        PlaceContent(*item, target);
}

Task<> ShopPopupMovement::MoveItemAndFinish(
    ShopPopupExpandingAnimationData data, MovableRef item, SceneObject target, bool withBounce)
{
    co_await MoveItem(std::move(data), item, target, withBounce);
    // The target is not checked here, so content whose target has gone still returns to its slot.
    if (item && item->ContentHolder())
        Finish(*item);
}

void ShopPopupMovement::Finish(IShopPopupItemMovableView& item)
{
    item.ContentHolder().SetParent(item.GetSceneObject(), Keep::LocalPosition);
    item.ContentHolder().SetPosition({});
    item.FinishMovement();
}

void ShopPopupMovement::PlaceContent(const IShopPopupItemMovableView& item, const SceneObject& level)
{
    SetTop(item, TopOf(level));
}

void ShopPopupMovement::Detach(const IShopPopupItemMovableView& item, const SceneObject& holder)
{
    const SceneObject content = item.ContentHolder();
    // Taken before the parent changes, since the position is relative to the old parent.
    const QPointF corner = content.Parent().ToWorld(content.Position());
    content.SetParent(holder, Keep::LocalPosition);
    content.SetPosition(holder.FromWorld(corner));
    content.SetAsFirstSibling();
}

} // namespace Features::ShopPopup
