/*
 * Plays the growth of the shop's list in two phases: contents first go to the top, then come down
 * into their slots. ExpandList runs both and calls MoveToTop for the first, which also reorders
 * the slots and shortens the map of entries. Between the phases the shop drops entries it no
 * longer needs, so the second phase has to check what is left.
 */
#include "game/features/economy/shoppopup/views/ShopPopupViewExpandingAnimation.h"

#include "game/features/economy/shoppopup/views/ShopPopupView.h"

namespace Features::ShopPopup {

using namespace ShopPopupMovement;

REGISTER_QML_TYPE(ShopPopupViewExpandElement)
REGISTER_QML_TYPE(ShopPopupViewExpandingAnimation)

void ShopPopupViewExpandingAnimation::PrepareContainers(const std::vector<ContainerRef>& containers) const
{
    for (const auto& container : containers)
        container->SetParentOfItems(m_MovableItemsHolder);
}

// The lists come by value because the coroutine still uses them after it has been suspended.
Task<> ShopPopupViewExpandingAnimation::ExpandList(Movables itemsToMove, std::vector<MovableRef> alreadyExists,
    SceneObject defaultParentObj, std::vector<ContainerRef> containersToExpand)
{
    const auto shop = Object().Require<ShopPopupView>();
    const auto& data = m_ShopPopupExpandingAnimationData;

    auto flights = MoveToTop(itemsToMove, alreadyExists, defaultParentObj);
    for (const auto& container : containersToExpand)
        std::ranges::copy(container->MoveItemsToTop(data), std::back_inserter(flights));
    // Leaves flights empty, so the second phase can collect its own tasks in it.
    co_await WhenAll(std::exchange(flights, {}));
    // The shop may have closed during the wait, and its entries must not be touched then.
    if (shop->IsAlreadyClosed())
        co_return;

    const auto removed = shop->ClearNoActual();
    for (const auto& container : containersToExpand)
        container->RemoveItems(removed);
    for (const auto& container : containersToExpand)
        std::ranges::copy(co_await container->MoveItemsToPositions(data), std::back_inserter(flights));

    // The last entry starts first: with places 1 and 2 left, 2 sets off and 1 follows after the
    // delay.
    for (auto entry = itemsToMove.rbegin(); entry != itemsToMove.rend(); ++entry) {
        if (shop->IsAlreadyClosed())
            co_return;
        // ClearNoActual may have destroyed entries that the map still holds.
        if (const MovableRef item = entry->second; item && !item->IsDestroyed()) {
            flights.push_back(MoveItemAndFinish(data, item, item->GetSceneObject(), true));
            co_await Wait::Seconds(data.ExpandAnimationItemsDelay);
        }
    }
    co_await WhenAll(flights);
}

std::vector<Task<>> ShopPopupViewExpandingAnimation::MoveToTop(
    Movables& items, const std::vector<MovableRef>& alreadyExists, const SceneObject& list) const
{
    // The contents stay where they are while their slots take their new places, which only works in rising order.
    for (const auto& [index, item] : items) {
        Detach(*item, m_MovableItemsHolder);
        item->GetSceneObject().SetParent(list, Keep::LocalPosition);
    }
    for (const auto& [index, item] : items)
        item->GetSceneObject().SetSiblingIndex(index);
    list.RebuildLayout();

    std::vector<Task<>> flights;
    // Needs at least one entry. Of places 0 to 3, 0 is finished without a flight, 3 flies up and
    // is finished there, and 1 and 2 stay in the map for the way down. A single entry leaves the
    // map empty.
    Finish(*items.extract(items.begin()).mapped());
    if (!items.empty())
        flights.push_back(MoveItemAndFinish(m_ShopPopupExpandingAnimationData,
            items.extract(std::prev(items.end())).mapped(), m_MovableItemsHolder, false));

    for (const auto& [index, item] : items) {
        if (!item->StartMovementFromTop())
            continue;
        // Entries that were already in the list fly up from where they stand; new ones are put at
        // the top directly.
        if (std::ranges::count(alreadyExists, item.Get(), &MovableRef::Get))
            flights.push_back(MoveItem(m_ShopPopupExpandingAnimationData, item, m_MovableItemsHolder, false));
        else
            PlaceContent(*item, m_MovableItemsHolder);
    }
    return flights;
}

} // namespace Features::ShopPopup
