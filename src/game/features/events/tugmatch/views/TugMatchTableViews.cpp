/*
 * Shows the tournament table: figures for the participants, cells for the places of each stage,
 * and a search screen before the first match. The table page deals participants to figures by
 * table index, then offers each figure to the cells until one takes it. It draws either the
 * current standing, or the standing one stage back followed by the step forward, in which winners
 * jump to their next cells. Cells must be initialised before figures are seated, and figures
 * seated before the cells choose how to look.
 */
#include "game/features/events/tugmatch/TugMatchConstants.h"
#include "game/features/events/tugmatch/views/TugMatchViews.h"

namespace Features::TugMatch {

REGISTER_QML_TYPE(TugMatchTableParticipantView)
REGISTER_QML_TYPE(TugMatchTableCell)
REGISTER_QML_TYPE(TugMatchSearchView)
REGISTER_QML_TYPE(TugMatchTableView)

namespace {

void LogFailure(const std::exception& error)
{
    LoggerCreator::ForChannel(TugMatchConstants::LoggerChannel).Error("{0} | {1}", error.what(), Describe(error));
}

} // namespace

void TugMatchTableParticipantView::Init(std::shared_ptr<TugMatchGameParticipant> participant)
{
    m_Participant = std::move(participant);
    SetView();
}

void TugMatchTableParticipantView::SetView()
{
    if (m_Participant)
        ShowLooks(*this, *m_Participant, *m_Profile);
}

// Null when no participant has been dealt to this figure, or when the participant has no place in
// the table.
std::shared_ptr<TugMatchParticipantTableModel> TugMatchTableParticipantView::Seat() const
{
    return m_Participant ? m_Participant->TryGetModel<TugMatchParticipantTableModel>() : nullptr;
}

void TugMatchTableParticipantView::Trigger(std::string_view name) const
{
    if (m_Animator)
        m_Animator->SetTrigger(name);
}

void TugMatchTableParticipantView::UpdateState(int stage)
{
    const auto seat = Seat();
    // A seat that stopped at an earlier stage is out: with stage 2, one still at stage 1 is shown
    // as already fallen.
    if (seat && seat->CurrentStage() < stage)
        Trigger(m_IsRight ? "LoseLeftIdle" : "LoseRightIdle");
}

void TugMatchTableParticipantView::PlayProgressAnim(int stage)
{
    const auto seat = Seat();
    if (!seat)
        return;
    // Survivors jump. Of the others, only those who fell in the stage just played are animated, as
    // earlier ones were put in the fallen pose by UpdateState.
    if (seat->IsAlive())
        Trigger("Jump");
    else if (seat->CurrentStage() == stage)
        Trigger(m_IsRight ? "LoseLeft" : "LoseRight");
}

void TugMatchTableCell::Trigger(std::string_view name) const
{
    if (m_Animator)
        m_Animator->SetTrigger(name);
}

void TugMatchTableCell::ShowGlow(bool isShown) const
{
    if (m_PlayerGlow)
        m_PlayerGlow.SetActive(isShown);
}

// Forgets the figure of the last showing, which UpdateCellState and PlayProgressAnim would
// otherwise take for a seated one. Cells beyond the given stage show their chest.
void TugMatchTableCell::Init(int stage)
{
    m_Seated.reset();
    m_Figure = {};
    m_IsPlayer = false;
    ShowGlow(false);
    if (stage < m_Stage)
        Trigger("Chest");
}

// Takes the figure if this cell belongs to the stage and covers its table index, and reports
// whether it did. The figure must have a participant with a seat, which the table page checks
// before calling.
bool TugMatchTableCell::TrySetParticipant(const Ref<TugMatchTableParticipantView>& figure, int stage)
{
    const auto seat = figure->Participant()->TryGetModel<TugMatchParticipantTableModel>();
    if (stage != m_Stage || std::ranges::find(m_Places, seat->TableIndex()) == m_Places.end())
        return false;
    figure->Object().SetParent(m_CharPlace, Keep::LocalPosition);
    // Centred by its top-left corner: a figure 60 wide in a place 100 wide gets x = 20.
    figure->Object().SetPosition({(m_CharPlace.Size().width() - figure->Object().Size().width()) / 2,
        (m_CharPlace.Size().height() - figure->Object().Size().height()) / 2});
    figure->Object()->setScale(1);
    m_Seated = seat;
    m_Figure = figure->Object();
    m_IsPlayer = figure->Participant()->IsPlayer();
    ShowGlow(m_IsPlayer);
    return true;
}

bool TugMatchTableCell::TrySetParticipantLikeCurrent(const Ref<TugMatchTableParticipantView>& figure)
{
    return TrySetParticipant(
        figure, figure->Participant()->TryGetModel<TugMatchParticipantTableModel>()->CurrentStage());
}

bool TugMatchTableCell::TrySetParticipantLikeProgress(const Ref<TugMatchTableParticipantView>& figure)
{
    const auto seat = figure->Participant()->TryGetModel<TugMatchParticipantTableModel>();
    // Survivors have been moved on already, so they are put back one stage to jump from there. The
    // fallen stay where they lost: an alive seat at stage 2 and a lost one at stage 1 both go to
    // cells of stage 1.
    return TrySetParticipant(figure, seat->IsAlive() ? seat->CurrentStage() - 1 : seat->CurrentStage());
}

void TugMatchTableCell::UpdateCellState(int stage)
{
    if (m_Stage < stage)
        Trigger(m_Seated ? "Lost" : "Won");
}

void TugMatchTableCell::PlayProgressAnim(int currentStage)
{
    // An empty cell of the stage now entered clears its chest for the figure about to land. Other
    // empty cells stay as they are.
    if (!m_Seated) {
        if (currentStage == m_Stage)
            Trigger("HideChest");
        return;
    }
    if (!m_Seated->IsAlive()) {
        Trigger("Fail");
        return;
    }
    Trigger("Pass");
    Jump();
}

Task<> TugMatchTableCell::Jump()
{
    // A cell with no next cell or no curve has nowhere to send its figure, which stays in place.
    if (!m_NextStepCell || !m_BezierCurve)
        co_return;
    // Copied before the wait, as Init may clear the cell's own fields while the figure is in the
    // air.
    const SceneObject figure = m_Figure;
    const bool isPlayer = m_IsPlayer;
    // World positions, because the two cells and the jump container need not share a parent.
    m_BezierCurve->SetStart(figure.WorldPosition());
    m_BezierCurve->SetEnd(m_NextStepCell->m_CharPlace.WorldPosition());
    if (m_JumpContainer)
        figure.SetParent(m_JumpContainer);
    m_Jump.Kill();
    m_Jump = Tweens::Path(figure, m_BezierCurve, m_JumpAnimTime).SetOwner(this);
    co_await m_Jump;
    // The glow goes with the figure: off here, then on in the next cell if it is the player's.
    ShowGlow(false);
    m_NextStepCell->ReceiveMember(figure, isPlayer);
}

void TugMatchTableCell::ReceiveMember(const SceneObject& member, bool isPlayer)
{
    if (!member)
        return;
    member.SetParent(m_CharPlace);
    // Only the parent and the glow change here. The seat and figure recorded by TrySetParticipant
    // are not touched.
    ShowGlow(isPlayer);
}

Task<> TugMatchSearchView::StartSearch()
{
    const auto& participants = m_Factory->Participants();
    // The place of a view in the list is the table index it stands for. A view with no matching
    // seat keeps its look.
    for (std::size_t index = 0; index < m_Participants.size(); ++index) {
        for (const auto& participant : participants) {
            const auto seat = participant->TryGetModel<TugMatchParticipantTableModel>();
            if (seat && seat->TableIndex() == static_cast<int>(index))
                ShowLooks(*m_Participants[index], *participant, *m_Profile);
        }
    }
    // The caller awaits this whole sequence, so the figures come back only after the search screen
    // is off.
    co_await Wait::Seconds(m_LifeTime);
    if (m_Animator)
        m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_HideTime);
    Object().SetActive(false);
}

void TugMatchTableView::OnCreate()
{
    TugMatchMainPopUpComponent::OnCreate();
    m_SearchView->Object().SetActive(false);
    m_TouchAction->OnClick.Subscribe(this, [this] {
        if (m_TouchEnabled)
            Close();
    });
    m_TouchAction->SetInteractable(false);
}

Task<> TugMatchTableView::InitTable(
    std::optional<std::string> displayPlace, bool isShowProgress, std::string mainPopupPath)
{
    try {
        // Rearms Close and stores the popup path, so it comes before anything that can end in
        // closing.
        Init(std::move(displayPlace), std::move(mainPopupPath));
        DisableTouch();
        m_IsShowProgress = isShowProgress;
        const int stage = m_TableService->Stage();
        // With progress to show, the cells start one stage back, so that the chests of the stage
        // being entered are still there to be hidden.
        for (const auto& cell : m_Table)
            cell->Init(isShowProgress ? stage - 1 : stage);
        if (m_Data->InSearch()) {
            m_SearchView->Object().SetActive(true);
            // The figures stay hidden behind the search and are seated only once it is over.
            for (const auto& figure : m_Participants)
                figure->Object().SetActive(false);
            co_await m_SearchView->StartSearch();
            for (const auto& figure : m_Participants)
                figure->Object().SetActive(true);
            PlaceFigures();
        } else if (m_Data->InGame()) {
            PlaceFigures();
        } else {
            co_return;
        }
        // The page can be tapped away only after this time, counted from the seating of the
        // figures.
        co_await Wait::Seconds(m_TimeBeforeCanClose);
        EnableTouch();
    } catch (const std::exception& error) {
        LogFailure(error);
        throw;
    }
}

void TugMatchTableView::PlaceFigures()
{
    for (const auto& participant : m_Factory->Participants()) {
        const auto seat = participant->TryGetModel<TugMatchParticipantTableModel>();
        // The index picks the figure directly, so a participant with no seat, or with one outside
        // the list, is passed over.
        if (!seat || seat->TableIndex() < 0 || seat->TableIndex() >= static_cast<int>(m_Participants.size()))
            continue;
        m_Participants[static_cast<std::size_t>(seat->TableIndex())]->Init(participant);
    }
    // Not awaited: the delay before a tap can close the table runs alongside the animation.
    if (m_IsShowProgress)
        ShowProgress();
    else
        ShowCurrent();
}

void TugMatchTableView::ShowCurrent()
{
    const int stage = m_TableService->Stage();
    for (const auto& figure : m_Participants) {
        if (!figure->Participant() || !figure->Participant()->TryGetModel<TugMatchParticipantTableModel>())
            continue;
        for (const auto& cell : m_Table) {
            if (cell->TrySetParticipantLikeCurrent(figure))
                break;
        }
    }
    // After the seating, because the cells below tell won from lost by whether a figure is in
    // them.
    for (const auto& figure : m_Participants)
        figure->UpdateState(stage);
    for (const auto& cell : m_Table)
        cell->UpdateCellState(stage);
}

Task<> TugMatchTableView::ShowProgress()
{
    try {
        const int stage = m_TableService->Stage();
        for (const auto& figure : m_Participants) {
            if (!figure->Participant() || !figure->Participant()->TryGetModel<TugMatchParticipantTableModel>())
                continue;
            for (const auto& cell : m_Table) {
                if (cell->TrySetParticipantLikeProgress(figure))
                    break;
            }
        }
        // The standing as it was before the last win. At stage 2, only those who fell before stage
        // 1 are in the fallen pose already.
        for (const auto& figure : m_Participants)
            figure->UpdateState(stage - 1);
        for (const auto& cell : m_Table)
            cell->UpdateCellState(stage - 1);
        // Leaves the old standing on screen for a second before it changes.
        co_await Wait::Seconds(1);
        // Figures are given the stage just played and cells the one being entered: at stage 2 the
        // losers of stage 1 fall and the chests of stage 2 are hidden.
        for (const auto& figure : m_Participants)
            figure->PlayProgressAnim(stage - 1);
        for (const auto& cell : m_Table)
            cell->PlayProgressAnim(stage);
    } catch (const std::exception& error) {
        // Only logged: PlaceFigures does not await this task, and the table can still be closed
        // without its animation.
        LogFailure(error);
    }
}

void TugMatchTableView::EnableTouch()
{
    m_TouchEnabled = true;
    m_TouchAction->SetInteractable(true);
}

void TugMatchTableView::DisableTouch()
{
    m_TouchEnabled = false;
    m_TouchAction->SetInteractable(false);
}

Task<> TugMatchTableView::CloseAwaiter()
{
    // Raised while the table is still active, so the host opens the match page before this one
    // hides. When OnClose follows, the host finds that page active and keeps the popup open.
    OnContinueClicked.SafeInvoke();
    DisableTouch();
    return {};
}

} // namespace Features::TugMatch
