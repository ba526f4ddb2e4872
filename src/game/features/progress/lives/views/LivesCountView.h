#pragma once

#include "game/features/progress/lives/ILivesService.h"
#include "game/ui/ViewTimer.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::Lives {

/// The number of lives, with a countdown to the next one or to the end of infinite lives.
class LivesCountView : public Component {
    Q_OBJECT
    /// Plays when it is activated.
    FIELD(SceneObject, brokenHeart, m_BrokenHeart)
    FIELD(SceneObject, fullPanel, m_FullPanel)
    FIELD(SceneObject, infinityObject, m_InfinityObject)
    FIELD(Ref<TextLabel>, leftLabel, m_LeftLabel)
    FIELD(SceneObject, timerButtonPanel, m_TimerButtonPanel)
    FIELD(Ref<Game::Wayfarer::UI::ViewTimer>, viewTimer, m_ViewTimer)
    FIELD(Ref<Game::Wayfarer::UI::ViewTimer>, viewInfTimer, m_ViewInfTimer)

public:
    void Construct(ILivesService& lives, Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Platform::AppTime::IAppTimeService& time);

    void UpdateView();

private:
    void OnStart() override;
    void OnNavigationProgress(const Kestrel::Platform::Navigator::INavigateState& state,
        Kestrel::Platform::Navigator::NavigateProgress progress);
    bool WasLifeJustLost() const;

    ILivesService* m_Lives = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    Kestrel::Platform::AppTime::IAppTimeService* m_Time = nullptr;
};

} // namespace Features::Lives
