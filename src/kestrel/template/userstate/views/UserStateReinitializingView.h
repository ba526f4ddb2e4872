#pragma once

#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/userstate/IUserStateService.h"
#include "kestrel/template/userstate/views/UserStateReinitializingViewStagedProgressProxy.h"

namespace Kestrel::Template::UserState {

enum class UserStateReinitializingViewProgressState {
    None = 0,
    Auth = 1,
    AuthStateSelection = 2,
    StateProcessing = 3,
    Reinitialization = 4,
    DelayAfterReinitialization = 5,
    ConfigsUpdate = 6,
};

UserStateReinitializingViewProgressState ToViewState(UserStateLoadProgressStates state);

struct UserStateReinitializingViewProgressWeight {
    UserStateReinitializingViewProgressState State = UserStateReinitializingViewProgressState::None;
    int Weight = 0;

    RECORD(ByName("State", State), Weight)
};

/// The bar's value for a stage's own value `progress`: the stages take consecutive slices, by weight, in their
/// order; `None` shows `progress` itself.
float StagedProgressValue(const std::vector<UserStateReinitializingViewProgressWeight>& weights,
    UserStateReinitializingViewProgressState state, float progress);

/// A bar whose stages take their own slices, by weight: `progressWeights: [{State: "Auth", Weight: 10}, …]`.
class UserStateReinitializingViewStagedProgress : public Component {
    Q_OBJECT
    FIELD(Ref<UserStateReinitializingViewStagedProgressProxy>, proxy, m_Proxy)
    FIELD(std::vector<UserStateReinitializingViewProgressWeight>, progressWeights, m_ProgressWeights)

public:
    void SwitchToState(UserStateReinitializingViewProgressState state) { m_State = state; }
    float Progress() const { return m_Proxy->Progress(); }
    /// Within the current stage, 0 to 1.
    void SetProgress(float progress);

private:
    UserStateReinitializingViewProgressState m_State = UserStateReinitializingViewProgressState::None;
};

/// Turns the load that runs into the bar's value, frame by frame.
class UserStateReinitializingViewComponent : public Component {
    Q_OBJECT
    FIELD(Ref<UserStateReinitializingViewStagedProgress>, progress, m_Progress)
    OPTIONAL_FIELD(float, timeToPercentMultiplier, m_TimeToPercentMultiplier, 1.0f)

public:
    void Construct(
        IUserStateService& userState, Platform::Reinitialization::IReinitializationService& reinitialization);

private:
    void OnCreate() override;
    void OnUpdate() override;

    IUserStateService* m_UserState = nullptr;
    Platform::Reinitialization::IReinitializationService* m_Reinitialization = nullptr;
    UserStateReinitializingViewProgressState m_State = UserStateReinitializingViewProgressState::None;
    float m_FakeStateProgress = 0;
};

} // namespace Kestrel::Template::UserState
