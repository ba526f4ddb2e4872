#pragma once

#include "engine/core/SignalBus.h"
#include "engine/scene/animation/Animator.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::Preloader {

/// Keeps the title screen up while the first screen loads beneath it, and holds the board's entrance back meanwhile.
class PreloaderScenePreparationView : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, loaderAnimation, m_LoaderAnimation)
    /// The length of the closing animation, in seconds.
    FIELD(float, animationTime, m_AnimationTime)

public:
    void Construct(Lazy<Kestrel::Platform::Navigator::INavigator> navigator, Lazy<SignalBus> signalBus);

private:
    void OnStart() override;
    Task<> FollowNavigation();
    void OnNavigationProgress(const Kestrel::Platform::Navigator::INavigateState& state,
        Kestrel::Platform::Navigator::NavigateProgress progress);

    /// Neither is bound yet when this scene starts.
    Lazy<Kestrel::Platform::Navigator::INavigator> m_Navigator;
    Lazy<SignalBus> m_SignalBus;
};

} // namespace Features::Preloader
