/*
 * Writes the win streak's multiplier on labels. The simple view does so once, at its start; the
 * other repeats it when the player's level changes, hides its object unless the multiplier is
 * above m_MinMultToShow, and while it is shown lets the level's difficulty pick an entry to apply.
 */
#include "game/features/levelend/winstreak/views/WinStreakMultiplierView.h"

#include "kestrel/platform/localization/AmountText.h"

namespace Features::WinStreak {

REGISTER_QML_TYPE(WinStreakMultiplierSimpleView)
REGISTER_QML_TYPE(CoinsVisibleObjects)
REGISTER_QML_TYPE(WinStreakMultiplierView)

void WinStreakMultiplierSimpleView::OnStart()
{
    m_Text->SetText(AmountText(m_Streak->GetCurrentMult(), "x#.#"));
}

void WinStreakMultiplierView::Construct(
    IWinStreakService& streak, UserProgress::IUserProgressService& progress, Levels::ILevelsService& levels)
{
    m_Streak = &streak;
    m_Progress = &progress;
    m_Levels = &levels;
}

void WinStreakMultiplierView::OnStart()
{
    m_Progress->OnLevelChanged.Subscribe(this, &WinStreakMultiplierView::UpdateView);
    // The present level is shown at once, without waiting for a change.
    UpdateView(m_Progress->GetLevel());
}

Task<> WinStreakMultiplierView::UpdateView(int level)
{
    const float multiplier = m_Streak->GetCurrentMult();
    const bool isShown = multiplier > m_MinMultToShow;
    m_MultObj.SetActive(isShown);
    m_MultText->SetText(FramedAmountText("x{0}", multiplier, "0.#"));
    if (!isShown)
        co_return;

    const auto difficulty = co_await m_Levels->GetDifficultLevelName(level);
    for (const auto& entry : m_CoinsVisibleObjects) {
        // The first entry with the level's difficulty ends the search; one without a key is never
        // chosen.
        if (!entry->Key().empty() && entry->Key() == difficulty)
            co_return entry->Apply();
    }
}

} // namespace Features::WinStreak
