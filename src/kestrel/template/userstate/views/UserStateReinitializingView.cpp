/*
 * Turns the steps of a running user-state load into one bar value. On each frame the component
 * maps the current step to a view stage, works out a percentage within that stage, and hands both
 * to the staged progress object. That object places the percentage in the stage's weighted slice
 * and forwards the result to its proxy. The stage has to be switched before the value is set,
 * because the stored stage decides which slice the value lands in.
 */
#include "kestrel/template/userstate/views/UserStateReinitializingView.h"

namespace Kestrel::Template::UserState {

REGISTER_QML_TYPE(UserStateReinitializingViewStagedProgress)
REGISTER_QML_TYPE(UserStateReinitializingViewComponent)

using ViewState = UserStateReinitializingViewProgressState;
using Step = UserStateLoadProgressStates;

// Folds the started and finished steps of a phase into one stage, so the bar does not restart
// between them. ProcessFinished stays in the last stage, and a value outside the enum throws.
ViewState ToViewState(Step state)
{
    switch (state) {
    case Step::None:
    case Step::ProcessStarted: return ViewState::None;
    case Step::NetworkAuthStarted:
    case Step::NetworkAuthFinished: return ViewState::Auth;
    case Step::ServerAuthStarted:
    case Step::ServerAuthFinished: return ViewState::AuthStateSelection;
    case Step::StateProcessingStarted:
    case Step::StateProcessingFinished: return ViewState::StateProcessing;
    case Step::ReinitializationStarted:
    case Step::ReinitializationFinished: return ViewState::Reinitialization;
    case Step::DelayAfterReinitializationStarted:
    case Step::DelayAfterReinitializationFinished: return ViewState::DelayAfterReinitialization;
    case Step::UpdateConfigsStarted:
    case Step::UpdateConfigsFinished:
    case Step::ProcessFinished: return ViewState::ConfigsUpdate;
    }
    throw ArgumentOutOfRangeException(Format("state {0}", static_cast<int>(state)));
}

// With weights Auth 10 and StateProcessing 30, StateProcessing at 0.5 starts at 10 and ends at 40,
// giving (30 * 0.5 + 10) / 40 = 0.625. A stage missing from the weights takes no room.
float StagedProgressValue(
    const std::vector<UserStateReinitializingViewProgressWeight>& weights, ViewState state, float progress)
{
    const auto weightOf = [&](ViewState stage) {
        const auto found = std::ranges::find(weights, stage, &UserStateReinitializingViewProgressWeight::State);
        return found == weights.end() ? 0 : found->Weight;
    };
    int total = 0;
    for (const auto& pair : weights)
        total += pair.Weight;
    int start = 0;
    // Relies on the enum values being consecutive and in display order, starting from Auth.
    for (int stage = static_cast<int>(ViewState::Auth); stage < static_cast<int>(state); ++stage)
        start += weightOf(static_cast<ViewState>(stage));
    const int end = state == ViewState::None ? 100 : start + weightOf(state);
    // Without weights, the scale of a hundred.
    const float scale = total > 0 ? static_cast<float>(total) : 100.0f;
    return std::clamp((static_cast<float>(end - start) * progress + static_cast<float>(start)) / scale, 0.0f, 1.0f);
}

void UserStateReinitializingViewStagedProgress::SetProgress(float progress)
{
    m_Proxy->SetProgress(StagedProgressValue(m_ProgressWeights, m_State, progress));
}

void UserStateReinitializingViewComponent::Construct(
    IUserStateService& userState, Platform::Reinitialization::IReinitializationService& reinitialization)
{
    m_UserState = &userState;
    m_Reinitialization = &reinitialization;
}

void UserStateReinitializingViewComponent::OnCreate()
{
    m_State = ViewState::None;
    m_Progress->SwitchToState(ViewState::None);
    m_Progress->SetProgress(0);
}

void UserStateReinitializingViewComponent::OnUpdate()
{
    const auto progress = m_UserState->UserStateLoadProgress();
    if (!progress) {
        m_Progress->SwitchToState(ViewState::None);
        m_Progress->SetProgress(1);
        return;
    }
    const ViewState state = ToViewState(progress->State());
    if (state != m_State) {
        m_State = state;
        m_Progress->SwitchToState(state);
        m_FakeStateProgress = 0;
    }
    // Most stages report no progress of their own, so elapsed time stands in for it. With the
    // default multiplier, deltas adding up to 2.7 show as 2 percent, and the cap of 100 keeps a
    // long stage inside its slice.
    m_FakeStateProgress =
        std::clamp(m_FakeStateProgress + static_cast<float>(Time::Delta()) * m_TimeToPercentMultiplier, 0.0f, 100.0f);
    float percent = std::floor(m_FakeStateProgress);
    if (m_State == ViewState::None)
        percent = 0;
    else if (m_State == ViewState::Reinitialization)
        percent = static_cast<float>(m_Reinitialization->ReinitializationProgressPercent());
    m_Progress->SetProgress(percent / 100);
}

} // namespace Kestrel::Template::UserState
