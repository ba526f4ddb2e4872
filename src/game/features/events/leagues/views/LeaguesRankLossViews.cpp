/*
 * Shows two notices on the league screen, both driven by its transformations: the warning of lost
 * places and the offline hint. The warning counts running transformations and, when the last one
 * ends, starts a coroutine that waits for the garden, expands the table and points at the player's
 * row. The hint appears when the opening finishes and is hidden by a press or a delay. Both wait
 * across frames, so they check their state again after waiting: the warning by its count and shown
 * flag, the hint by an operation number.
 */
#include "game/features/events/leagues/views/LeaguesRankLossViews.h"

#include "engine/scene/Input.h"

namespace Features::Leagues {

using enum LeaguesSystemTransformation;

REGISTER_QML_TYPE(LeaguesMainScreenRankLossWarning)
REGISTER_QML_TYPE(LeaguesMainScreenOfflineHint)

// The warning.

void LeaguesMainScreenRankLossWarning::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    m_GraphicObject.SetActive(false);
    m_CloseButton->OnClick.Subscribe(this, [this] { Close(); });
}

std::optional<Task<>> LeaguesMainScreenRankLossWarning::StartTransformation(LeaguesSystemTransformation, const Json&)
{
    // Raised for any kind of transformation and lowered at its finish. OnEnable sets it back to 0,
    // so a finish may arrive without a counted start, which is why the check there accepts values
    // below 0.
    ++m_TransformationsCount;
    return Task<>{};
}

std::optional<Task<>> LeaguesMainScreenRankLossWarning::FinishTransformation(LeaguesSystemTransformation, const Json&)
{
    // A chain of the garden's steps starts its next run before this hears the end of the last, so the check comes
    // after the whole chain.
    if (--m_TransformationsCount <= 0 && !m_WarningSystem->RankLossPopupShown() && m_Warnings->RankLossWarningData()
        && m_Warnings->IsRankLossAvailable() && !m_Shown && !m_Tutorials->CurrentTutorial())
        RankLossProcess();
    return Task<>{};
}

// True when the garden has no checkpoint left to play. A league that has not started, or one
// without progress data, does not hold the warning back either.
bool LeaguesMainScreenRankLossWarning::ShowAvailable() const
{
    if (!m_Leagues->Started())
        return true;
    const auto progress = m_Gardens->AnalyzeProgress(
        m_Leagues->GetLeagueType(), m_Leagues->GetLeagueNumber(), m_Leagues->GetParticipants(), true);
    return !progress || progress->AvailableCheckpoints.empty();
}

Task<> LeaguesMainScreenRankLossWarning::RankLossProcess()
{
    // Copied as it starts: league points or a new league may clear it meanwhile.
    const auto warning = m_Warnings->RankLossWarningData();
    if (!warning)
        co_return;
    co_await Wait::Until([this] { return ShowAvailable(); });
    // The wait can outlast the conditions it began under. Another transformation may be running,
    // whose finish will try again, or a second process started during the wait may have shown the
    // warning first.
    if (m_TransformationsCount > 0 || m_Shown)
        co_return;
    m_Closed = false;
    // Set before the expansion below, whose own finish comes back to FinishTransformation and
    // would otherwise start another process.
    m_Shown = true;
    co_await LeaguesSystem()->InitiateAndWaitTransformation(ExpandParticipants);
    m_Scroll->CenterOnPlayer(m_CenterDuration);
    // The row has to stop moving before the highlight is placed, because its world position is
    // read once and not followed.
    co_await Wait::Seconds(m_CenterDuration);
    m_GraphicObject.SetActive(true);
    if (const auto player = m_Scroll->PlayerItem())
        m_Highlight.SetWorldPosition(player->Object().WorldPosition());
    for (std::size_t i = 0; i < m_Texts.size(); ++i) {
        if (!m_Texts[i])
            continue;
        // Texts and loss types are paired by index. A text without a type at its index stays
        // hidden.
        const bool matches = i < m_LossTypes.size() && m_LossTypes[i] == warning->LossType;
        SceneObject(m_Texts[i]->Object()).SetActive(matches);
        if (matches) {
            m_Texts[i]->SetArgs(warning->DroppedByPlaces);
            m_Texts[i]->UpdateView();
        }
    }
    // The showing animation plays out in full. A click during it is kept in m_Closed, so the wait
    // below then ends at once.
    co_await Wait::Seconds(m_ShowDuration);
    co_await Wait::Until([this] { return m_Closed; });
    if (m_Animator)
        m_Animator->SetTrigger("Hide");
    co_await Wait::Seconds(m_HideDuration);
    m_GraphicObject.SetActive(false);
    m_WarningSystem->SetRankLossPopupShown(true);
}

void LeaguesMainScreenRankLossWarning::OnDestroy()
{
    // A warning cut short by leaving counts as shown.
    if (m_Shown)
        m_WarningSystem->SetRankLossPopupShown(true);
    LeaguesTransformationActorComponent::OnDestroy();
}

// The offline hint.

void LeaguesMainScreenOfflineHint::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    Hide();
    Input::Current().Pressed.Subscribe(this, [this](const PointerEvent&) {
        if (m_Hint.IsActiveSelf()) {
            // Makes the running delay outdated. If the hint opens with number 1 and a press raises
            // it to 2, the delay wakes with 1 and leaves any later hint alone.
            ++m_Operation;
            Hide();
        }
    });
}

void LeaguesMainScreenOfflineHint::OnDisable()
{
    // Leaving the screen also cancels the pending delay, so that it can't cut short the hint of
    // the next opening.
    ++m_Operation;
    Hide();
}

void LeaguesMainScreenOfflineHint::Hide()
{
    m_Hint.SetActive(false);
}

std::optional<Task<>> LeaguesMainScreenOfflineHint::FinishTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    // The offline switcher has shown this part during the start only when the screen is offline.
    if (transformation == OpenLeagueScreen && Object().IsActive()) {
        m_Hint.SetActive(true);
        CloseAfterDelay(++m_Operation);
    }
    return Task<>{};
}

Task<> LeaguesMainScreenOfflineHint::CloseAfterDelay(int token)
{
    co_await Wait::Seconds(m_DisplayTime);
    if (token == m_Operation)
        Hide();
}

} // namespace Features::Leagues
