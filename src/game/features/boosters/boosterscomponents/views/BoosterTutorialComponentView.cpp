/*
 * Starts the tutorial when the service reports its level, and uses the service's flag to keep a
 * later level start from launching it again. The flag is cleared when the view is destroyed.
 */
#include "game/features/boosters/boosterscomponents/views/BoosterTutorialComponentView.h"

namespace Features::BoostersComponents {

REGISTER_QML_TYPE(BoosterTutorialComponentView)

void BoosterTutorialComponentView::OnStart()
{
    if (!IsTutorialPassed())
        WatchForItsMoment();
}

void BoosterTutorialComponentView::OnDestroy()
{
    m_Service->SetIsCanShowTutorial(false);
}

void BoosterTutorialComponentView::WatchForItsMoment()
{
    // Tried at once too, for a level that began before the subscription.
    LaunchOnce();
    m_Levels->OnLevelStarted.Subscribe(this, &BoosterTutorialComponentView::LaunchOnce);
}

void BoosterTutorialComponentView::LaunchOnce()
{
    if (!m_Service->IsCanShowTutorial())
        LaunchOnItsLevel();
}

void BoosterTutorialComponentView::LaunchOnItsLevel()
{
    if (!m_Service->IsOpenAtThisLvl())
        return;
    m_Service->SetIsCanShowTutorial(true);
    StartTutorial();
}

} // namespace Features::BoostersComponents
