/*
 * Shows the eighth slot as a count or a lock. Level starts, count changes and requests for a new
 * game view refresh it, and a press on the locked slot opens a hint. The hint closes through a
 * button that is active only along with it.
 */
#include "game/features/boosters/boostereightcell/views/BoosterEightCellView.h"

#include "game/features/boosters/boostereightcell/BoosterEightCellConstants.h"

namespace Features::BoosterEightCell {

REGISTER_QML_TYPE(BoosterEightCellView)
REGISTER_QML_TYPE(BoosterEightCellViewAnimationTriggerReceiver)

void BoosterEightCellView::Construct(
    IBoosterEightCellService& service, Levels::ILevelsService& levels, MahjongGame::IMahjongGameSystem& gameSystem)
{
    // These pointers are null until now, so Construct has to run before OnStart.
    m_Service = &service;
    m_Levels = &levels;
    m_GameSystem = &gameSystem;
}

void BoosterEightCellView::OnStart()
{
    m_Levels->OnLevelStarted.Subscribe(this, &BoosterEightCellView::UpdateVisibility);
    m_Service->OnEightCellChanged.Subscribe(this, &BoosterEightCellView::EightCellChanged);
    m_CloseHintButton->OnClick.Subscribe(this, &BoosterEightCellView::CloseHint);
    m_GameSystem->NewGameViewCreationRequested.Subscribe(this, &BoosterEightCellView::UpdateView);
    // The events report later changes only, so the first state is fetched here.
    UpdateView();
}

void BoosterEightCellView::UpdateView()
{
    UpdateVisibility();
    EightCellChanged(m_Service->EightCellCount());
}

void BoosterEightCellView::UpdateVisibility()
{
    Object().SetActive(m_Service->Available());
}

void BoosterEightCellView::EightCellChanged(int amount)
{
    // Kept for OnPointerDown, which decides by it whether the slot is locked.
    m_Count = amount;
    m_LeftLabel->SetValue(BoosterEightCellConstants::CurrencyName, amount);
    // Label and lock exclude each other: at 0 the lock shows, at 2 the label's parent does.
    m_LeftLabel->Object().Parent().SetActive(amount != 0);
    m_Lock.SetActive(amount == 0);
}

void BoosterEightCellView::OnPointerDown(const PointerEvent&)
{
    // A hint that is still playing its closing clip counts as open, since its object stays active
    // until HideHint. A press during that time does nothing.
    if (m_Count != 0 || m_HintAnimator->Object().IsActiveSelf())
        return;
    m_HintAnimator->Object().SetActive(true);
    m_CloseHintButton->Object().SetActive(true);
}

/// Whatever the count is by now: the button covers the whole screen.
void BoosterEightCellView::CloseHint()
{
    // Starts the clip but leaves the hint active, as switching it off here would cut the clip
    // short. The button goes at once, so it can't be pressed twice.
    m_HintAnimator->SetTrigger("Close");
    m_CloseHintButton->Object().SetActive(false);
}

} // namespace Features::BoosterEightCell
