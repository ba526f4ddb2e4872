#pragma once

#include "engine/scene/Component.h"
#include "game/features/board/mahjonggamelevelloader/IMahjongGameLevelLoaderSystem.h"
#include "game/features/common/gameconfigupdater/IGameConfigUpdaterService.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MahjongGameLevelLoader {

/// The overlay in front of the board while a level loads.
class MahjongGameLevelLoaderSystemObject : public Component, public Kestrel::Platform::Navigator::INavigationLoader {
    Q_OBJECT
    FIELD(SceneObject, circle, m_Circle)
    FIELD(float, hideTime, m_HideTime)

public:
    void Construct(IMahjongGameLevelLoaderSystem& levelLoaderSystem) { m_LevelLoaderSystem = &levelLoaderSystem; }

    Task<> ShowLoader() override { return m_LevelLoaderSystem->ProcessLoader(Object()); }
    Task<> HideLoader() override { return {}; }

    /// Hides the spinner, and shows it if loading is still going on after a while.
    Task<> LaunchCircleRoutine();

protected:
    void OnStart() override { LaunchCircleRoutine(); }

private:
    IMahjongGameLevelLoaderSystem* m_LevelLoaderSystem = nullptr;
    CancellationTokenSource m_CircleRoutine;
};

/// The step that lets fetched remote values take effect, or asks for new ones.
class MahjongGameLevelLoaderConfigsUpdateParticipantView : public Component,
                                                           public IMahjongGameLevelLoaderParticipantView {
    Q_OBJECT

public:
    void Construct(GameConfigUpdater::IGameConfigUpdaterService& configUpdaterService)
    {
        m_ConfigUpdaterService = &configUpdaterService;
    }

    Task<> Participate() override;

private:
    GameConfigUpdater::IGameConfigUpdaterService* m_ConfigUpdaterService = nullptr;
};

} // namespace Features::MahjongGameLevelLoader
