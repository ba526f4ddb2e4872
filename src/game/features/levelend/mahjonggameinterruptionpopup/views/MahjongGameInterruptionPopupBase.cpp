/*
 * Drives the popup page by page. InitAsync hands the data to the two views, PlayOpening starts the
 * animation, and each Next shows the main page, a hint or the way out. A derived class decides in
 * CloseAndExit how to leave, usually through GiveUp, and Close is where the popup system learns
 * the outcome.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionPopupBase.h"

namespace Features::MahjongGameInterruptionPopup {
namespace {

constexpr int LastHintPage = 2;

} // namespace

REGISTER_QML_TYPE(MahjongGameInterruptionPopupBase)

void MahjongGameInterruptionPopupBase::Construct(IMahjongGameInterruptionPopupSystem& popupSystem,
    MahjongGameRestartPopup::IMahjongGameRestartPopupSystem& restartSystem,
    UserProgress::IUserProgressService& progress, Kestrel::Template::Advertising::IAdvertisingService& advertising)
{
    m_PopupSystem = &popupSystem;
    m_RestartSystem = &restartSystem;
    m_Progress = &progress;
    m_Advertising = &advertising;
}

Task<> MahjongGameInterruptionPopupBase::InitAsync(ParamMap showParams)
{
    const auto data =
        showParams.Get<MahjongGameInterruptionPopupData>(MahjongGameInterruptionPopupConstants::Parameters::Data);
    m_FieldCompletionPercent = data.FieldCompletionPercent;
    m_HintsView->Init(data.Data);
    m_LvlPassPercentage->Init(data.FieldCompletionPercent, data.Data);
    return {};
}

void MahjongGameInterruptionPopupBase::PlayOpening(std::string_view trigger)
{
    m_Animator->SetTrigger(trigger);
    m_LvlPassPercentage->SetupLvlPassPercentageView();
}

void MahjongGameInterruptionPopupBase::Next()
{
    if (HasChosen())
        return;

    const int page = ++m_IterationIndex;
    // The events hint takes the page if there is no progress hint. With both, they fill pages 1
    // and 2 and the third press leaves; with only events, they take page 1 and the second press
    // leaves; with neither, the first press leaves.
    const auto showHint = [&] {
        return m_HintsView->TryShowProgressHint(page) || m_HintsView->TryShowEventsHint(page);
    };
    if (page == 0 || (page <= LastHintPage && showHint())) {
        OnPopupUpdated.SafeInvoke();
        return;
    }
    // Holds the index at 3, so if CloseAndExit declines to close, the next press comes here again.
    m_IterationIndex = LastHintPage + 1;
    CloseAndExit();
}

void MahjongGameInterruptionPopupBase::Close(bool closedWithContinue)
{
    // Set before closing starts, so that presses during it are ignored.
    m_IsClosed = true;
    ClosePopup();
    m_PopupSystem->InterruptionPopupClosed(closedWithContinue);
}

void MahjongGameInterruptionPopupBase::GiveUp(const std::string& adPlace, bool showTryAgain)
{
    Close(false);
    m_Advertising->ShowPlace(adPlace);
    m_RestartSystem->RunRestartFlow(showTryAgain);
}

} // namespace Features::MahjongGameInterruptionPopup
