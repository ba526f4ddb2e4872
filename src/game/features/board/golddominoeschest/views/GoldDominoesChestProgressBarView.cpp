/*
 * Drives the bar of gold slots from two inputs. When the service has counted a level's gold tiles,
 * the view picks the layout for that number, sets up the bags and clears the slots' reservations.
 * When a tile button signals a counted tile, a trail flies from there to the next free slot, and
 * its landing redraws the bar from the service's progress. Layouts and trails are kept and used
 * again. A second, independent component sets a row's paddings from the same gold count.
 */
#include "game/features/board/golddominoeschest/views/GoldDominoesChestProgressBarView.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestConstants.h"

#include <QQuickItem>

#include <ranges>

namespace Features::GoldDominoesChest {

using namespace GoldDominoesChestConstants;
using GoldDominoesChestSignals::GoldDominoClick;

REGISTER_QML_TYPE(GoldDominoesChestProgressBarView)
REGISTER_QML_TYPE(GoldDominoesChestHorizontalLayoutGroupChanger)

void GoldDominoesChestProgressBarView::Construct(IGoldDominoesChestService& service, SignalBus& signalBus)
{
    m_Service = &service;
    m_SignalBus = &signalBus;
}

void GoldDominoesChestProgressBarView::OnStart()
{
    m_SignalBus->Subscribe<GoldDominoClick>(this, &GoldDominoesChestProgressBarView::ShowAnimation);
    m_Service->OnCurrentLevelGoldPlatesInitialized.Subscribe(this, [this] { GoldPlatesInitialized(); });
}

Task<> GoldDominoesChestProgressBarView::LoadTrail()
{
    m_IsTrailLoading = true;
    // Runs when the load fails too, so that a later level can start another one.
    const ScopeGuard loaded([this] { m_IsTrailLoading = false; });
    m_TrailTemplate = co_await Assets::LoadTemplate(GoldenIconTrailName);
}

Ref<GoldDominoesChestProgressBarItemsContainer> GoldDominoesChestProgressBarView::LayoutFor(int count)
{
    // A layout whose object is gone counts as not made and is created anew.
    if (const auto made = m_Made.find(count); made != m_Made.end() && made->second)
        return made->second;
    // With counts {3, 6}, a level with 6 gold tiles takes layouts[1]. One with 4 finds no match
    // and gets none, which hides the bar.
    const auto fits = std::ranges::find(m_Counts, count);
    const auto index = static_cast<std::size_t>(fits - m_Counts.begin());
    if (fits == m_Counts.end() || index >= m_Layouts.size())
        return nullptr;
    auto layout = Instantiate(m_Layouts[index], Object()).Require<GoldDominoesChestProgressBarItemsContainer>();
    return m_Made[count] = layout;
}

void GoldDominoesChestProgressBarView::GoldPlatesInitialized()
{
    m_CurrentLayout = LayoutFor(m_Service->CurrentLevelGoldPlatesCount());
    for (const auto& layout : m_Made | std::views::values) {
        if (layout)
            layout->Object().SetActive(layout == m_CurrentLayout);
    }
    Object().SetActive(m_CurrentLayout != nullptr);
    if (!m_CurrentLayout)
        return;
    // Not awaited, so the bar is ready at once. The flag keeps a level that starts meanwhile from
    // loading the template twice.
    if (!m_TrailTemplate && !m_IsTrailLoading)
        LoadTrail();

    const auto counts = m_Service->BagOpenCount().value_or(IGoldDominoesChestService::BagCounts());
    for (auto* bag : {&m_CurrentLayout->SmallBag(), &m_CurrentLayout->BigBag()})
        bag->Init(counts.GetOr(bag->BagName()));
    ProgressUpdated();
    // Layouts are shared between levels with the same count. Slots still reserved from the last
    // one would leave no place for new trails.
    for (const auto& slot : m_CurrentLayout->Items())
        slot->IsReserved = false;
}

void GoldDominoesChestProgressBarView::ProgressUpdated()
{
    if (!m_CurrentLayout)
        return;

    const int progress = m_Service->CurrentGoldProgress();
    int index = 0;
    for (const auto& slot : m_CurrentLayout->Items()) {
        slot->Object().SetActive(index < m_Service->CurrentLevelGoldPlatesCount());
        slot->SetPassed(index < progress);
        ++index;
    }
    m_CurrentLayout->SmallBag().TryPass(progress);
    // Once the big bag is reached, the small one shows neither its picture nor its pass icon.
    if (m_CurrentLayout->BigBag().TryPass(progress))
        m_CurrentLayout->SmallBag().SetActive(false);
}

Task<> GoldDominoesChestProgressBarView::ShowAnimation(GoldDominoClick click)
{
    // The layout is checked first, so that no trail is taken from the queue without a bar to fly
    // to.
    const Trail trail = m_CurrentLayout ? TakeTrail() : nullptr;
    if (!trail)
        co_return;
    const Vector2 centre = click.Position + click.Size * 0.5f;
    trail->Object().SetWorldPosition({centre.x, centre.y});
    // Not awaited, so the animation plays during the flight. Its end returns the trail to the
    // queue, even if no slot is free below.
    trail->PlayAnim();

    const auto items = m_CurrentLayout->Items();
    const auto free = std::ranges::find(items, false, [](const auto& slot) { return slot->IsReserved; });
    if (free == items.end())
        co_return;

    const auto slot = *free;
    // Both marks are set before the wait. If two tiles are counted quickly, the second trail finds
    // slot 0 taken and flies to slot 1; when the first lands at a progress of 2, slot 1 stays dark
    // until its own trail arrives.
    slot->IsReserved = true;
    slot->IsInAnimating = true;
    co_await Tweens::MoveWorld(trail, slot->Object().WorldPosition(), FlyAnimationTime).SetEase(Ease::InOutCubic);
    // Must come before the redraw, as SetPassed does not light a slot that is still marked as
    // animating.
    slot->IsInAnimating = false;
    ProgressUpdated();
}

GoldDominoesChestProgressBarView::Trail GoldDominoesChestProgressBarView::TakeTrail()
{
    if (!m_IdleTrails.empty()) {
        const Trail idle = m_IdleTrails.front();
        m_IdleTrails.pop_front();
        return idle;
    }
    if (!m_TrailTemplate)
        return nullptr;

    const Trail made = Instantiate(m_TrailTemplate, m_FlyAnimationContainer).Require<GoldDominoesChestFlyAnimator>();
    // Subscribed once, when the trail is made. A trail from the queue already has this handler,
    // and a second one would queue it twice.
    made->OnAnimationEnded.Subscribe(this, [this](const Trail& ended) { m_IdleTrails.push_back(ended); });
    return made;
}

void GoldDominoesChestHorizontalLayoutGroupChanger::OnStart()
{
    // Uses the count known at this moment; without the option the row keeps its paddings until the
    // next level's count arrives.
    if (m_IsUseStart)
        ApplyPaddings();
    m_Service->OnCurrentLevelGoldPlatesInitialized.Subscribe(this, [this] { ApplyPaddings(); });
}

void GoldDominoesChestHorizontalLayoutGroupChanger::ApplyPaddings()
{
    // Both sides are set on each call, so a row that stays between levels can change either way.
    const bool hasGold = m_Service->CurrentLevelGoldPlatesCount() != 0;
    m_HorizontalLayoutGroup->setProperty(
        "leftPadding", hasGold ? m_PaddingLeftIfGoldPresent : m_PaddingLeftIfGoldNoPresent);
    m_HorizontalLayoutGroup->setProperty(
        "rightPadding", hasGold ? m_PaddingRightIfGoldPresent : m_PaddingRightIfGoldNoPresent);
}

} // namespace Features::GoldDominoesChest
