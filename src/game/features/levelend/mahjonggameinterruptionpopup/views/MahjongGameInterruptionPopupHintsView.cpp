/*
 * Turns the entries still at stake into hint pages, one for progress and one for events.
 * TryShowHint filters the data, asks the factory for matching graphics and, if there are any,
 * triggers the animation, fills the text and starts loading the pictures. The answer tells the
 * popup whether the page was used or is free for the other hint.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionPopupHintsView.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"

namespace Features::MahjongGameInterruptionPopup {

REGISTER_QML_TYPE(MahjongGameInterruptionPopupHintsView)

using GraphicsType = MahjongGameInterruptionGraphicsType;

void MahjongGameInterruptionPopupHintsView::Construct(IMahjongGameInterruptionGraphicsFactory& graphicsFactory,
    Kestrel::Platform::Localization::ILocalizationService& localization)
{
    m_GraphicsFactory = &graphicsFactory;
    m_Localization = &localization;
}

bool MahjongGameInterruptionPopupHintsView::TryShowProgressHint(int pageIndex)
{
    // The flag is set before the attempt, so a hint with nothing to show is not tried again
    // either.
    return !std::exchange(m_IsProgressShowed, true) && TryShowHint(GraphicsType::Progress, pageIndex);
}

bool MahjongGameInterruptionPopupHintsView::TryShowEventsHint(int pageIndex)
{
    return !std::exchange(m_IsEventShowed, true) && TryShowHint(GraphicsType::Event, pageIndex);
}

bool MahjongGameInterruptionPopupHintsView::TryShowHint(GraphicsType type, int pageIndex)
{
    // A copy, since the other hint needs the full stored list later.
    auto atStake = m_InterruptionViewData;
    std::erase_if(atStake, [](const MahjongGameInterruptionViewData& data) { return !data.Active(); });
    const Items items = m_GraphicsFactory->GetInterruptionGraphics(atStake, type);
    // Returns before the trigger, so the animation does not move to an empty page.
    if (items.empty())
        return false;

    m_Animator->SetTrigger("Next");
    // Ids a and b give "a, b"; a single item gives just its own id.
    m_HintIds = items.size() == 1 ? items[0].GraphicsId : items[0].GraphicsId + ", " + items[1].GraphicsId;
    // Page 1 uses container 0. Page 0 would wrap to a huge index and make at() throw.
    const auto container = static_cast<std::size_t>(pageIndex - 1);
    m_HintTexts.at(container)->SetText(type == GraphicsType::Progress ? ProgressText(items) : EventsText(items));
    CreateGraphics(items, m_HintContainers.at(container));
    return true;
}

std::string MahjongGameInterruptionPopupHintsView::ProgressText(const Items& items) const
{
    // One opening line, then a line for each item, so two items give three lines.
    std::string text =
        m_Localization->GetText(MahjongGameInterruptionPopupConstants::Content::InterruptionGraphicsHintLoseId);
    for (const auto& item : items)
        text += "\n" + m_Localization->GetText(item.InterruptionGraphicDescription);
    return text;
}

std::string MahjongGameInterruptionPopupHintsView::EventsText(const Items& items) const
{
    if (items.size() == 1)
        return m_Localization->GetText(items[0].InterruptionGraphicDescription);
    // The settings name the two events by their localised names.
    return m_Localization->GetText(m_GraphicsFactory->GetMixEventsDescription(
        m_Localization->GetText(items[0].GraphicsId), m_Localization->GetText(items[1].GraphicsId)));
}

// Takes both arguments by value, because it can still be loading after TryShowHint has returned
// and its locals are gone.
Task<> MahjongGameInterruptionPopupHintsView::CreateGraphics(Items items, SceneObject container)
{
    // Loads one at a time, which keeps the pictures in the order of the items.
    for (const auto& item : items)
        co_await InstantiateAsync(item.InterruptionGraphicPath, container);
}

} // namespace Features::MahjongGameInterruptionPopup
