/*
 * Runs the popup that follows an explosion. OnStart gathers what the player stands to lose and
 * opens page 0; each tap on a next button moves on through the hints, and after the last one
 * CloseAndExit ends the round with an ad and the restart flow. DisarmBombs is the other way out:
 * it pays, or opens the shop if that fails. Both ways set m_IsDecided, so only one of them is
 * carried out.
 */
#include "game/features/board/mahjonggamebombtile/views/MahjongGameBombPopup.h"

#include "game/features/board/mahjonggamebombtile/BombTileConstants.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"
#include "kestrel/platform/localization/AmountText.h"

namespace Features::MahjongGameBombTile {
namespace {

using namespace MahjongGameInterruptionPopup;
namespace Interruption = MahjongGameInterruptionPopupConstants;

constexpr int HintPages = 2;
// Counts as past the last page, so every later tap tries to exit again.
constexpr int AfterLastPage = std::numeric_limits<int>::max();

} // namespace

REGISTER_QML_TYPE(MahjongGameBombPopup)

void MahjongGameBombPopup::Construct(IBombPopupService& service, IBombPopupSystem& system,
    ShopPopup::IShopPopupSystem& shop, MahjongGameRestartPopup::IMahjongGameRestartPopupSystem& restart,
    IMahjongGameInterruptionService& interruptions, IMahjongGameInterruptionPopupTilesCountParticipant& tilesCount,
    Participants participants, UserProgress::IUserProgressService& progress,
    Kestrel::Template::Advertising::IAdvertisingService& advertising)
{
    m_Service = &service;
    m_System = &system;
    m_Shop = &shop;
    m_Restart = &restart;
    m_Interruptions = &interruptions;
    m_TilesCount = &tilesCount;
    m_Participants = std::move(participants);
    m_Progress = &progress;
    m_Advertising = &advertising;
}

std::string MahjongGameBombPopup::GameMode() const
{
    return Interruption::Info::GameModeClassic;
}

std::string MahjongGameBombPopup::Reason() const
{
    return BombPopupConstants::ReasonBombExploded;
}

void MahjongGameBombPopup::OnStart()
{
    for (const auto& button : m_NextButtons)
        button->OnClick.Subscribe(this, &MahjongGameBombPopup::Next);
    m_DisarmButton->OnClick.Subscribe(this, &MahjongGameBombPopup::DisarmBombs);

    // The tile count comes first, then the participants in their given order; both views receive
    // the same list.
    std::vector atStake{
        m_TilesCount->GetMahjongGameTileCountingData(m_Interruptions->GetFieldCompletionWarningPercent())};
    for (auto* participant : m_Participants)
        atStake.push_back(participant->GetMahjongGameInterruptionViewData());
    m_HintsView->Init(atStake);

    m_FieldCompletionPercent = m_TilesCount->FieldCompletionPercent();
    m_LvlPassPercentage->Init(m_FieldCompletionPercent, atStake);
    m_LvlPassPercentage->SetupLvlPassPercentageView();
    m_DisarmPrice->SetText(FramedAmountText(m_DisarmPriceFormat, m_Service->DisarmPrice()));
    // Moves the page index from -1 to 0, the opening page without a hint.
    Next();
}

void MahjongGameBombPopup::Next()
{
    if (m_IsDecided)
        return;
    // Taken before the index moves: taps lead from 0 to 1 to 2, and the tap on page 2 exits.
    const bool isOnLastPage = m_IterationIndex >= HintPages;
    // Incrementing the largest int would overflow.
    if (m_IterationIndex != AfterLastPage)
        ++m_IterationIndex;
    if (isOnLastPage) {
        CloseAndExit();
        return;
    }

    const int page = m_IterationIndex;
    // The events hint is tried only if there is no progress hint. With neither, the remaining
    // pages are skipped and the popup exits at once.
    if (page > 0 && !m_HintsView->TryShowProgressHint(page) && !m_HintsView->TryShowEventsHint(page)) {
        m_IterationIndex = AfterLastPage;
        CloseAndExit();
    }
    OnPopupUpdated.SafeInvoke();
}

void MahjongGameBombPopup::DisarmBombs()
{
    if (m_IsDecided || !m_Service->IsCanUseDisarmNow())
        return;
    OnContinueClicked.SafeInvoke();
    if (!m_Service->TryDisarm()) {
        // The popup stays open and undecided, so the player can return from the shop and pay.
        m_ShopPopup = m_Shop->ShowPopup(Interruption::ShopGamePlace, PopupName());
        return;
    }

    m_IsDecided = true;
    // Counted only after the payment went through, under the current mode, reason and level.
    m_Interruptions->UpdateContinueCount(GameMode(), Reason(), UniqId());
    m_System->BombPopupClosed(true);
    ClosePopup();
}

void MahjongGameBombPopup::CloseAndExit()
{
    // An open shop blocks the exit; the player may be about to buy the coins.
    if (m_ShopPopup && !m_ShopPopup->IsDisposed())
        return;

    m_IsDecided = true;
    ClosePopup();
    m_System->BombPopupClosed(false);
    m_Advertising->ShowPlace(Interruption::Ads::RoundComplAfterDefeat);
    m_Restart->RunRestartFlow(true);
}

} // namespace Features::MahjongGameBombTile
