/*
 * Holds back the first board after a reset and plays a randomly chosen entrance for it.
 * AllDominoesSpawned hides the tiles and sets m_HasSpawned; AnimateShow waits for that flag, for
 * preloading, and for popups and the rules to be idle, then hands the buttons to PlayEntrance.
 * ResetSpawn has to come before the board it applies to, and it also cancels a run in progress
 * through m_Show. However an entrance ends, Reveal leaves its tiles visible and clickable.
 */
#include "game/features/board/mahjonggameview/views/MahjongGameShowBoardAnimationsShowInOrder.h"

#include "engine/core/Random.h"
#include "game/features/board/mahjonggameview/MahjongGameViewSignals.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::MahjongGameView {
namespace {

using namespace MahjongGame;
using MahjongGameViewSignals::LevelPreLoading;

/// Leaves a board playable, however far its entrance got.
void Reveal(const DominoButtonList& buttons, MahjongGameZone* zone)
{
    for (const DominoButtonRef& button : buttons) {
        // The list was copied when the entrance began, so some of its tiles may be gone by now.
        if (!button || button->Object().IsDestroyed())
            continue;
        button->ChangeClickableState(true);
        // Asked before PutOut, because the check further down needs the state from before that
        // call.
        const bool isHeldBack = zone && zone->IsHeldBack(button);
        if (isHeldBack)
            zone->PutOut(button);
        // A tile that has already fallen and is active is left alone; only held-back or inactive
        // ones are switched on and redrawn.
        if (isHeldBack || !button->Object().IsActiveSelf()) {
            button->Object().SetActive(true);
            button->UpdateView();
        }
    }
}

} // namespace

REGISTER_QML_TYPE(MahjongGameShowBoardAnimationsShowInOrder)

void MahjongGameShowBoardAnimationsShowInOrder::Construct(SignalBus& signalBus,
    Kestrel::Platform::PopupManager::IPopupManager& popupManager, IMahjongGameSystem& mahjongGameSystem,
    IMahjongService& rules)
{
    m_PopupManager = &popupManager;
    m_MahjongGameSystem = &mahjongGameSystem;
    m_Rules = &rules;
    signalBus.Subscribe<LevelPreLoading>(this, [this](const LevelPreLoading& signal) { UpdateAwaiter(signal); });
}

void MahjongGameShowBoardAnimationsShowInOrder::Init()
{
    // The screen calls Init at each entry; the flag keeps that to one subscription.
    if (!std::exchange(m_Initialized, true))
        m_MahjongGameZone->OnAllDominoesSpawned.Subscribe(
            this, &MahjongGameShowBoardAnimationsShowInOrder::AllDominoesSpawned);
}

void MahjongGameShowBoardAnimationsShowInOrder::ResetSpawn()
{
    // Clearing this after the new board had spawned would leave AnimateShow waiting for a spawn
    // that has already passed.
    m_HasSpawned = false;
    m_Show.Restart();
}

void MahjongGameShowBoardAnimationsShowInOrder::AllDominoesSpawned(const DominoButtonList& buttons)
{
    // Later boards of the same level find the flag set and are not held back, as no entrance would
    // release them.
    if (std::exchange(m_HasSpawned, true))
        return;
    for (const DominoButtonRef& button : buttons)
        m_MahjongGameZone->HoldBack(button);
}

std::optional<DominoButtonList> MahjongGameShowBoardAnimationsShowInOrder::DominoButtons() const
{
    return m_HasSpawned ? std::optional(m_MahjongGameZone->DominoButtons()) : std::nullopt;
}

Task<> MahjongGameShowBoardAnimationsShowInOrder::AnimateShow()
{
    // Taken once, so all three waits belong to this run. Asking m_Show again after a reset would
    // give the new token, and the old run would carry on.
    const CancellationToken reset = m_Show.Token();
    co_await Wait::While([this] { return m_IsWait; }, reset);
    co_await Wait::Until([this] { return m_HasSpawned; }, reset);
    // Also while a booster moves the hidden tiles (a shuffle used over a popup): each tile falls to where it rests,
    // not to where the booster had moved it when the entrance began.
    co_await Wait::While([this] { return m_PopupManager->HasPopups() || m_Rules->IsBusy(); }, reset);

    // The optional has a value here: the second wait saw the flag set, and a reset since then
    // would have cancelled the run.
    co_await PlayEntrance(DominoButtons().value());
    OnShowAnimationFinished.SafeInvoke();
}

Task<> MahjongGameShowBoardAnimationsShowInOrder::PlayEntrance(DominoButtonList buttons)
{
    // Runs on success, failure and cancellation alike. It is set up before clicks are blocked, so
    // nothing that throws in between can leave the board locked.
    const ScopeGuard playable([this, buttons] {
        Reveal(buttons, m_MahjongGameZone ? m_MahjongGameZone.Get() : nullptr);
        m_MahjongGameSystem->SetPreventClicks(false);
    });
    // Each tile takes its uncovered colour as it starts to fall, not all of them in the entrance's first frame.
    const auto entrance = GetRandomMahjongAnimation();
    entrance->PutOutFrom(*m_MahjongGameZone);
    m_MahjongGameSystem->SetPreventClicks(true);

    const Task<> show = entrance->ShowAnimation(buttons);
    // ShowAnimation takes no token, so this wait is what lets a reset end the entrance early.
    // Awaiting the task afterwards passes on an exception from the animation.
    co_await Wait::Until([show] { return show.IsCompleted(); }, m_Show.Token());
    co_await show;
}

void MahjongGameShowBoardAnimationsShowInOrder::ActivateAllButtons(const DominoButtonList& buttons) const
{
    // Into their layers as they were, hidden there, for whoever shows the board.
    for (const DominoButtonRef& button : buttons) {
        // Reveal tests IsActiveSelf, so it can also bring back tiles switched off here.
        if (m_MahjongGameZone->IsHeldBack(button))
            button->Object().SetActive(false);
    }
    m_MahjongGameZone->PutOut(buttons);
    for (const DominoButtonRef& button : buttons)
        button->SetIconEnableColor();
}

std::unique_ptr<IAnimationMahjongView> MahjongGameShowBoardAnimationsShowInOrder::GetRandomMahjongAnimation() const
{
    // An index without a case, such as 0, gives AnimationFieldViewOne, so a new entrance needs a
    // case here as well as room in the range.
    switch (
        Random::Shared().Next(MahjongConstants::MahjongAnimationIndexMin, MahjongConstants::MahjongAnimationIndexMax)) {
    case 1: return std::make_unique<AnimationFieldViewTwo>();
    case 2: return std::make_unique<AnimationFieldViewThree>();
    case 3: return std::make_unique<AnimationFieldViewFour>();
    case 4: return std::make_unique<AnimationFieldViewFive>();
    default: return std::make_unique<AnimationFieldViewOne>();
    }
}

} // namespace Features::MahjongGameView
