#pragma once

#include "game/startup/views/InitializationNavigation.h"
#include "game/startup/views/InitializationProgress.h"
#include "kestrel/platform/initialization/InitializationCommandExecutor.h"

namespace Game::Initialization {

/// Starts the game from the first scene: runs the main pipeline behind the progress bar, then opens the first screen.
class InitializationScript : public Component {
    Q_OBJECT
    FIELD(Ref<BaseInitializationProgress>, progressBar, m_ProgressBar)
    FIELD(Ref<BaseInitializationNavigation>, initializationNavigation, m_InitializationNavigation)
    /// Shown only when the screen that needs less has failed too.
    OPTIONAL_FIELD(SceneObject, failureNotice, m_FailureNotice)

private:
    void OnStart() override;
    void OnUpdate() override;
    void UpdateProgressSlider();
    Task<> StartGame();
    void CreateInitializationPipe();
    Task<> StartGameInitialization();
    void TrackApplicationInitTime(const Stopwatch& stopwatch);

    Logger m_Logger = LoggerCreator::ForChannel("Initialization");
    std::unique_ptr<Kestrel::Platform::Initialization::InitializationCommandExecutor> m_InitializationCommandExecutor;
};

} // namespace Game::Initialization
