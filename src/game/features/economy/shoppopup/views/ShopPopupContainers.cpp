/*
 * Runs the rows of the shop list: a grid whose entries take part in the fly-in, and a slider that
 * shows one entry at a time. Both find their entries among the children of their container in
 * MadeFilled, so the entries must be created before that call. The grid keeps its views from one
 * set-up to the next and tells new from old, while the slider rebuilds its pages after handing
 * recorded entries over to the list. Swipes, arrows and the slider's timer all end in Scroll.
 */
#include "game/features/economy/shoppopup/views/ShopPopupContainers.h"

#include "engine/scene/Button.h"
#include "game/features/economy/shoppurchasepopup/ShopPurchasePopupSignals.h"

namespace Features::ShopPopup {

namespace {

using namespace ShopPurchasePopup::ShopPurchasePopupSignals;

bool IsAlive(const ItemViewRef& view)
{
    return view && !view->IsDestroyed();
}

bool Contains(const std::vector<ItemViewRef>& views, const ItemViewRef& view)
{
    return std::ranges::find(views, view.Get(), &ItemViewRef::Get) != views.end();
}

void PutInto(const SceneObject& holder, const SceneObject& page)
{
    page.SetParent(holder, Keep::LocalPosition);
    page.SetPosition({});
}

} // namespace

REGISTER_QML_TYPE(ShopPopupSmallPositionsContainer)
REGISTER_QML_TYPE(ShopPopupGraphicSwipeTracker)
REGISTER_QML_TYPE(ShopPopupSliderDotView)
REGISTER_QML_TYPE(ShopPopupSliderContainer)

void ShopPopupItemsContainer::UpdateSiblingIndex() const
{
    // Free leaves the row where it is among its siblings.
    if (m_ForcedSiblingIndexType == ForcedSiblingIndexType::First)
        Object().SetAsFirstSibling();
    else if (m_ForcedSiblingIndexType == ForcedSiblingIndexType::Last)
        Object().SetAsLastSibling();
}

std::vector<ItemViewRef> ShopPopupItemsContainer::SpawnedItems() const
{
    std::vector<ItemViewRef> views;
    for (const auto& child : m_Container.Children()) {
        if (const auto view = child.Get<IShopPopupItemView>(); IsAlive(view))
            views.push_back(view);
    }
    return views;
}

void ShopPopupSmallPositionsContainer::MadeFilled()
{
    m_LastAddedItems = SpawnedItems();
    // What remains once the known views are struck out was added by this set-up. MoveItemsToTop
    // relies on that difference.
    std::erase_if(m_LastAddedItems, [this](const ItemViewRef& view) { return Contains(m_ItemsViews, view); });
    m_ItemsViews.insert(m_ItemsViews.end(), m_LastAddedItems.begin(), m_LastAddedItems.end());
}

void ShopPopupSmallPositionsContainer::SetParentOfItems(const SceneObject& parent)
{
    for (const auto& view : m_ItemsViews)
        ShopPopupMovement::Detach(*view, parent);
}

std::vector<Task<>> ShopPopupSmallPositionsContainer::MoveItemsToTop(const ShopPopupExpandingAnimationData& data)
{
    std::vector<Task<>> flights;
    for (const auto& view : m_ItemsViews) {
        ShopPopupMovement::Detach(*view, data.MovableItemsHolder);
        // A new entry is put level with the top at once, while an older one flies there from where
        // it stands.
        if (Contains(m_LastAddedItems, view))
            ShopPopupMovement::PlaceContent(*view, data.MovableItemsHolder);
        else
            flights.push_back(ShopPopupMovement::MoveItem(data, view, data.MovableItemsHolder, false));
    }
    return flights;
}

void ShopPopupSmallPositionsContainer::RemoveItems(const std::vector<ItemViewRef>& itemsToRemove)
{
    // Views that have gone are dropped as well, so the moves that follow do not touch them.
    std::erase_if(
        m_ItemsViews, [&](const ItemViewRef& view) { return !IsAlive(view) || Contains(itemsToRemove, view); });
}

Task<std::vector<Task<>>> ShopPopupSmallPositionsContainer::MoveItemsToPositions(ShopPopupExpandingAnimationData data)
{
    // The entries furthest down the grid leave first: sibling indices 0 to 4 are sent off as 4, 3,
    // 2, 1, 0.
    std::ranges::stable_sort(
        m_ItemsViews, std::greater(), [](const ItemViewRef& view) { return view->GetSceneObject().SiblingIndex(); });

    // The loop waits between batches, and a copy keeps its iteration valid if m_ItemsViews changes
    // meanwhile.
    const auto views = m_ItemsViews;
    std::vector<Task<>> flights;
    for (const auto& view : views) {
        flights.push_back(ShopPopupMovement::MoveItemAndFinish(data, view, view->GetSceneObject(), false));
        // Pauses after each batch of m_ColumnsCount flights and after the last one. With 5 entries
        // and 3 columns the pauses follow flights 3 and 5. The column count is a divisor here and
        // must not be 0.
        if (std::ssize(flights) % m_ColumnsCount == 0 || flights.size() == views.size())
            co_await Wait::Seconds(data.ExpandAnimationItemsDelay);
    }
    co_return flights;
}

void ShopPopupGraphicSwipeTracker::OnStart()
{
    if (m_BlockRaycasts)
        Object().Add<ClickBlocker>();
    Input::Current().Pressed.Subscribe(this, &ShopPopupGraphicSwipeTracker::OnPressed);
    Input::Current().Released.Subscribe(this, &ShopPopupGraphicSwipeTracker::OnReleased);
}

void ShopPopupGraphicSwipeTracker::OnPressed(const PointerEvent& event)
{
    // A press outside the object, or while the tracker is inactive, clears the start, so its
    // release reports nothing.
    const bool isOnObject = IsActiveAndEnabled() && Object().WorldRect().contains(event.X, event.Y);
    m_StartX = isOnObject ? std::optional(event.X) : std::nullopt;
    m_StartSwapTime = Time::Now();
}

void ShopPopupGraphicSwipeTracker::OnReleased(const PointerEvent& event)
{
    // Taking the start also clears it, so one press gives at most one swipe.
    const auto start = std::exchange(m_StartX, std::nullopt);
    // With the default thresholds, a press at x = 10 released at x = 7 after 0.3 seconds covers 3
    // units and counts as a stroke to the left, -1.
    if (start && std::abs(*start - event.X) >= m_MinDistanceThreshold
        && Time::Now() - m_StartSwapTime <= m_MaxTimeThreshold)
        OnSwipe.SafeInvoke({*start > event.X ? -1.f : 1.f, 0});
}

void ShopPopupSliderContainer::Construct(SignalBus& signalBus, IShopPopupService& shop)
{
    m_SignalBus = &signalBus;
    m_AutoScrollDelay = shop.GetConfig().SliderAutoScrollDelay;
}

void ShopPopupSliderContainer::OnStart()
{
    AutoScroll();
    // The pages stand still from the start of a purchase until the purchase popup closes, both for
    // the timer and for swipes and arrows.
    m_SignalBus->Subscribe<PurchaseStartedSignal>(this, [this] { m_IsPaused = true; });
    m_SignalBus->Subscribe<ShopPurchasePopupClosedSignal>(this, [this] { m_IsPaused = false; });
    m_ShopPopupGraphicSwipeTracker->OnSwipe.Subscribe(this, &ShopPopupSliderContainer::Scroll);
}

Task<> ShopPopupSliderContainer::AutoScroll()
{
    // Without a delay the pages would turn without end within one frame.
    while (m_AutoScrollDelay > 0) {
        // Scroll sets the counter back to 0, so a turn by hand also restarts the wait.
        while (m_TimeToAutoscroll < m_AutoScrollDelay) {
            co_await Wait::NextFrame();
            m_TimeToAutoscroll += Time::Delta();
        }
        // The counter keeps running during a pause, so if the delay has passed by then, the page
        // turns as soon as the pause ends.
        co_await Wait::While([this] { return m_IsPaused; });
        if (m_Pages.empty())
            co_return;
        Next();
    }
}

void ShopPopupSliderContainer::Scroll(Vector2 direction)
{
    if (m_IsPaused)
        return;
    // Reset ahead of the exits below. Otherwise AutoScroll would find its time still up after a
    // turn that did nothing, and would loop without waiting for a frame.
    m_TimeToAutoscroll = 0;
    if (direction.x == 0 || m_Pages.empty() || !IsAlive(m_Pages[m_CurrentItemIndex].View))
        return;

    const bool isBack = direction.x > 0;
    const Page leaving = m_Pages[m_CurrentItemIndex];
    // Going back adds the size less 1, which keeps the unsigned index from dropping below 0. With
    // 4 pages, back from 0 gives 3 and forward from 3 gives 0.
    m_CurrentItemIndex = (m_CurrentItemIndex + (isBack ? m_Pages.size() - 1 : 1)) % m_Pages.size();
    const Page coming = m_Pages[m_CurrentItemIndex];
    leaving.Dot->Activate(false);
    m_Animator->SetTrigger(isBack ? "Prev" : "Next");
    if (!IsAlive(coming.View))
        return;

    // "Next" moves the view from the current holder to the next one and "Prev" the other way, so
    // the leaving page must sit where the animation begins and the coming page where it ends.
    const SceneObject& leavingHolder = isBack ? m_NextItemHolder : m_CurrentItemHolder;
    // Clears out the page of an earlier turn. After going from A to B, another turn forward sends
    // A back to the container, puts B into the current holder and C into the next one.
    for (const auto& child : leavingHolder.Children())
        PutInto(SpawnTransform(), child);
    PutInto(leavingHolder, leaving.View->GetSceneObject());
    PutInto(isBack ? m_CurrentItemHolder : m_NextItemHolder, coming.View->GetSceneObject());
    coming.Dot->Activate(true);
}

void ShopPopupSliderContainer::ExtractItem(const IShopPopupItemView& item, int siblingIndex)
{
    const std::string& place = item.ItemData().PlaceName;
    // Only a place that already has a page is recorded, and the first index given for it is kept.
    if (std::ranges::any_of(
            m_Pages, [&](const Page& page) { return page.View && page.View->ItemData().PlaceName == place; }))
        m_ItemsToExtract.try_emplace(place, siblingIndex);
}

void ShopPopupSliderContainer::MadeFilled()
{
    // Must come first, because RebuildPages destroys the views that the pages still hold.
    ExtractRecordedItems();
    RebuildPages();
}

void ShopPopupSliderContainer::ExtractRecordedItems()
{
    if (m_ItemsToExtract.empty())
        return;

    const SceneObject list = Object().Parent();
    for (auto& page : m_Pages) {
        const int* index = IsAlive(page.View) ? m_ItemsToExtract.TryGet(page.View->ItemData().PlaceName) : nullptr;
        if (!index)
            continue;
        // Clearing the page's view hands the entry over to the list, so RebuildPages removes only
        // the dot.
        const SceneObject row = std::exchange(page.View, nullptr)->GetSceneObject();
        row.SetParent(list, Keep::LocalPosition);
        row.SetSiblingIndex(*index);
        row.SetPosition(Object().Position());
    }
    // The slider leaves the list for the list's own parent, so it no longer counts among the rows.
    Object().SetParent(list.Parent());
    m_OfferSliderContainer.SetActive(false);
    m_ItemsToExtract.clear();
}

void ShopPopupSliderContainer::RebuildPages()
{
    m_CurrentItemIndex = 0;
    // The exchange leaves m_Pages empty, ready for the entries of the new set-up.
    for (const auto& page : std::exchange(m_Pages, {})) {
        if (page.View)
            page.View->Destroy();
        page.Dot->Object().Destroy();
    }

    for (const auto& view : SpawnedItems())
        m_Pages.push_back(
            {view, Instantiate(m_ShopPopupSliderDotViewPrefab, m_DotsHolder).Require<ShopPopupSliderDotView>()});
    if (m_Pages.empty())
        return;
    m_Pages.front().Dot->Activate(true);
    PutInto(m_NextItemHolder, m_Pages.front().View->GetSceneObject());
}

} // namespace Features::ShopPopup
