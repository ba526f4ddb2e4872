#pragma once

#include "engine/core/Core.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tweens/Ease.h"

namespace Features::ShopPopup {

/// An entry whose content can leave its slot in the list and fly. The content must not be anchored.
class IShopPopupItemMovableView {
public:
    virtual ~IShopPopupItemMovableView() = default;

    /// A new entry flies in from the top of the list.
    virtual bool StartMovementFromTop() const = 0;
    virtual SceneObject ContentHolder() const = 0;
    /// The slot.
    virtual SceneObject GetSceneObject() const = 0;
    /// The content has come home.
    virtual void FinishMovement() {}
    virtual void Destroy();

    bool IsDestroyed() const { return GetSceneObject().IsDestroyed(); }
};

using MovableRef = Ref<IShopPopupItemMovableView>;

struct ShopPopupExpandingAnimationData {
    /// The parent of flying contents, at the top of the list.
    SceneObject MovableItemsHolder;
    /// Its value less 1 scales the offset.
    AnimationCurve BounceAnimationCurve;
    float BounceDuration = 0;
    float ExpandAnimationBounceOffset = 0;
    /// How much of the remaining way each frame covers.
    AnimationCurve ExpandAnimationCurve;
    float ExpandAnimationSpeed = 1;
    float ExpandAnimationItemsDelay = 0;
    float ExpandMovementThreshold = 0;

    RECORD(BounceAnimationCurve, BounceDuration, ExpandAnimationBounceOffset, ExpandAnimationCurve,
        ExpandAnimationSpeed, ExpandAnimationItemsDelay, ExpandMovementThreshold)
};

/// Entries differ in height, so flights go by their top edges. A flight ends early when its entry has gone.
namespace ShopPopupMovement {

/// Flies the content straight up or down to the target's height.
Task<> MoveItem(ShopPopupExpandingAnimationData data, MovableRef item, SceneObject target, bool withBounce);
/// The same, after which the content returns to its slot.
Task<> MoveItemAndFinish(ShopPopupExpandingAnimationData data, MovableRef item, SceneObject target, bool withBounce);

/// Puts the content back into its slot and tells the entry.
void Finish(IShopPopupItemMovableView& item);
/// Puts the content above or below its slot, level with `level`.
void PlaceContent(const IShopPopupItemMovableView& item, const SceneObject& level);
/// Makes the content the holder's first child, where it is.
void Detach(const IShopPopupItemMovableView& item, const SceneObject& holder);

} // namespace ShopPopupMovement

} // namespace Features::ShopPopup
