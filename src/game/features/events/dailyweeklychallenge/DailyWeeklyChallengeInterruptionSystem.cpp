/*
 * Prices and performs revives, and runs the popup for an interrupted level. Hand overflow or
 * elapsed time starts RunFlow, which pauses the board until the hand has settled and then calls
 * ShowPopup. That waits for the popup's disposal and starts another flow if a different
 * interruption arrived meanwhile. Prices come from the week's continue data, chosen by the revives
 * already used on the selected day, so each paid revive can change the next price.
 */
#include "game/features/events/dailyweeklychallenge/DailyWeeklyChallengeInterruption.h"

namespace Features::DailyWeeklyChallenge {

using namespace DailyWeeklyChallengeConstants;
using namespace Kestrel::Platform::PopupManager;
using Reason = DailyWeeklyChallengeInterruptionReason;

namespace {

// Takes the entry for the attempt, or the last one if there is none: with entries for 1, 2 and 3,
// attempt 5 gets the entry for 3. The result points into the vector, which must outlive it.
template <class Entry>
const Entry* FindByAttempt(const std::vector<Entry>& entries, int attempt)
{
    if (entries.empty())
        return nullptr;
    const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return entry.Attempt == attempt; });
    return found != entries.end() ? &*found : &entries.back();
}

} // namespace

int DailyWeeklyChallengeInterruptionService::ReviveAttempt(Reason reason) const
{
    switch (reason) {
    // The counts hold revives already made, so a day with none used asks for attempt 1.
    case Reason::TimeElapsed: return m_Days.GetCurrentLevelTimeReviveCount() + 1;
    case Reason::HandOverflow: return m_Days.GetCurrentLevelMagnetReviveCount() + 1;
    case Reason::Exit: return 1;
    }
    throw ArgumentOutOfRangeException(Format("reason {0}", static_cast<int>(reason)));
}

int DailyWeeklyChallengeInterruptionService::GetReviveCoinsPrice(Reason reason) const
{
    const int attempt = ReviveAttempt(reason);
    if (reason == Reason::Exit)
        return 0;
    const auto data = m_Days.ChallengeContinueData();
    if (!data)
        return 0;
    if (reason == Reason::HandOverflow) {
        const auto* entry = FindByAttempt(data->DoubleMagnetsData, attempt);
        return entry ? entry->Cost : 0;
    }
    const auto* entry = FindByAttempt(data->AdditionalTimesData, attempt);
    return entry ? entry->Cost : 0;
}

std::int64_t DailyWeeklyChallengeInterruptionService::GetReviveReward(Reason reason) const
{
    if (reason != Reason::TimeElapsed)
        return 0;
    const auto data = m_Days.ChallengeContinueData();
    const auto* entry = data ? FindByAttempt(data->AdditionalTimesData, ReviveAttempt(reason)) : nullptr;
    return entry ? entry->Time : 0;
}

bool DailyWeeklyChallengeInterruptionService::Revive(Reason reason)
{
    const int price = GetReviveCoinsPrice(reason);
    // A price of 0 means there is nothing to buy, so an exit, a week without data or an empty
    // table ends here.
    if (price <= 0)
        return false;
    const std::int64_t seconds = GetReviveReward(reason);
    if (reason == Reason::TimeElapsed) {
        // Charged first, so that a refused charge leaves the time and the revive count as they
        // were. The count goes up last, after the price and the seconds were read for this
        // attempt.
        if (!m_Coins.TryChargeCoins(BalanceChangeReasons::TimePurchase, price,
                Json::Object({{BalanceChangeExtraParams::TimePurchaseParam, seconds}})))
            return false;
        m_Time.RequestAddTime(seconds);
        m_Days.IncreaseTimeReviveCountForCurrentLevel();
        return true;
    }
    // Only a hand overflow gets this far, as an exit was turned away by its price of 0.
    if (!m_Coins.TryChargeCoins(BalanceChangeReasons::MagnetPurchase, price))
        return false;
    m_Magnet.UseMagnetRevive();
    m_Days.IncreaseMagnetReviveCountForCurrentLevel();
    return true;
}

void DailyWeeklyChallengeInterruptionSystem::Init()
{
    m_Levels.OnHandOverflow.Subscribe(this, [this] { RunInterruptionFlow(Reason::HandOverflow); });
    m_Time.TimeElapsed.Subscribe(this, [this] { RunInterruptionFlow(Reason::TimeElapsed); });
    m_Levels.OnLevelInterrupted.Subscribe(this, &DailyWeeklyChallengeInterruptionSystem::EndFlows);
    m_Levels.OnWinLevel.Subscribe(this, &DailyWeeklyChallengeInterruptionSystem::EndFlows);
}

void DailyWeeklyChallengeInterruptionSystem::RunInterruptionFlow(Reason reason)
{
    RunFlow(reason, m_Flows.Token());
}

Task<> DailyWeeklyChallengeInterruptionSystem::RunFlow(Reason reason, CancellationToken levelEnded)
{
    m_Board.PauseGame();
    // The popup waits for the hand's animations and firing to finish, and the token breaks off the
    // wait if the level ends first.
    co_await Wait::While(
        [this] { return m_GameSystem.HandAnimationsInProgress() || m_GameSystem.IsGameHandFirePaused(); }, levelEnded);
    m_Board.UnpauseGame();
    co_await ShowPopup(reason, levelEnded);
}

int DailyWeeklyChallengeInterruptionSystem::FieldCompletionPercent() const
{
    const int total = m_Counting.TotalTilesCount();
    // Avoids a division by zero; a field without tiles counts as complete.
    if (total == 0)
        return 100;
    const float share = static_cast<float>(m_Counting.CollectedTilesCount()) / static_cast<float>(total) * 100.0f;
    // The cast drops the fraction: 2 of 3 tiles is 66.67 percent and gives 66.
    return std::clamp(static_cast<int>(share), 0, 100);
}

bool DailyWeeklyChallengeInterruptionSystem::HasPopup() const
{
    return m_InterruptionPopup && m_InterruptionPopup->CurrentState() != PopupState::Disposed;
}

Task<> DailyWeeklyChallengeInterruptionSystem::ShowPopup(Reason reason, CancellationToken levelEnded)
{
    // Only one popup is open at a time. This flow ends after leaving its reason behind, and the
    // flow that opened the popup picks it up.
    if (HasPopup()) {
        m_PendingInterruption = reason;
        co_return;
    }
    m_PendingInterruption.reset();

    const int percent = FieldCompletionPercent();
    using MahjongGameInterruptionPopup::MahjongGameInterruptionViewData;
    // The first value says whether that part applies. With a warning limit of 80, a field at 85
    // percent turns the progress part on; without a configuration the limit is 0, so it is on at
    // any percentage.
    DailyWeeklyChallengeInterruptionData data{
        .Data = {MahjongGameInterruptionViewData(reason == Reason::Exit, InterruptionContent::Exit),
            MahjongGameInterruptionViewData(
                percent >= m_Service.GetFieldCompletionWarningPercent(), InterruptionContent::Progress),
            MahjongGameInterruptionViewData(reason == Reason::HandOverflow, InterruptionContent::HandOverflow),
            MahjongGameInterruptionViewData(reason == Reason::TimeElapsed, InterruptionContent::NoTime)},
        .Reason = reason,
        .FieldCompletionPercent = percent,
    };
    const auto popup = m_Popups.ShowPopup(m_Graphics.GetInterruptionPopupPath(),
        ShowParams::Silent(PopupLayers::Game, {{DailyWeeklyChallengeInterruptionConstants::DataParam, data}}));
    m_InterruptionPopup = popup;
    // The wait holds its own copy of the pointer and so follows this popup, whatever the member
    // comes to hold.
    co_await Wait::Until([popup] { return popup->CurrentState() == PopupState::Disposed; });
    if (m_InterruptionPopup == popup)
        m_InterruptionPopup.reset();
    // The wait above takes no token, so the level's end is checked here, before another flow can
    // start.
    levelEnded.ThrowIfCancellationRequested();

    // Taken and cleared in one step, so that a waiting reason is used once. The reason just shown
    // doesn't start a second flow, and neither does an exit.
    const auto pending = std::exchange(m_PendingInterruption, std::nullopt);
    if (pending && *pending != reason && *pending != Reason::Exit)
        RunInterruptionFlow(*pending);
}

void DailyWeeklyChallengeInterruptionSystem::InterruptionPopupClosed(bool closedWithContinue)
{
    // Without a continue there is no game for the waiting interruption to stop; with one, it stays
    // for ShowPopup to take up.
    if (!closedWithContinue)
        m_PendingInterruption.reset();
    OnInterruptionPopupClosed.SafeInvoke(closedWithContinue);
}

void DailyWeeklyChallengeInterruptionSystem::EndFlows()
{
    m_Flows.Restart();
    m_PendingInterruption.reset();
}

} // namespace Features::DailyWeeklyChallenge
