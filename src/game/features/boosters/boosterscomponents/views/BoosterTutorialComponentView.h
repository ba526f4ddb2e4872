#pragma once

#include "game/features/boosters/boosterscomponents/IBoosterTutorialService.h"
#include "game/features/common/gametutorial/views/GameTutorialComponentView.h"
#include "game/features/progress/levels/ILevelsService.h"

namespace Features::BoostersComponents {

/// On the board screen: starts a booster's tutorial on its level, by default as that level begins.
class BoosterTutorialComponentView : public GameTutorial::GameTutorialComponentView {
    Q_OBJECT

public:
    void Construct(Levels::ILevelsService& levels) { m_Levels = &levels; }

protected:
    /// For the `Construct` of each booster's component.
    void SetService(IBoosterTutorialService& service) { m_Service = &service; }

    /// Only while the tutorial has not been passed.
    virtual void WatchForItsMoment();
    void LaunchOnItsLevel();

private:
    void OnStart() override;
    void OnDestroy() override;
    void LaunchOnce();

    Levels::ILevelsService* m_Levels = nullptr;
    IBoosterTutorialService* m_Service = nullptr;
};

} // namespace Features::BoostersComponents
