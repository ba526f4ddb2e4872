/*
 * Hooks the runner screen into the program's start-up: one override starts the CI server object,
 * one registers the screen's scene with the navigator, and one adds the server's options to the
 * debug menu.
 */
#include "game/editor/levelrunner/views/LevelRunnerInitCommand.h"

#include "engine/console/IDebugService.h"
#include "game/editor/levelrunner/LevelRunnerConstants.h"
#include "hosted/ci/CiServer.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::LevelRunner {

void LevelRunnerInitCommand::BindDependencies()
{
    Hosted::Ci::Start();
}

void LevelRunnerInitCommand::InitNavigation(INavigator& navigator)
{
    // The views of this screen pass the same name as `from` when they navigate to an editor.
    navigator.AddConfig({
        .Name = std::string(LevelRunnerConstants::Navigation::Name),
        .SceneName = std::string(LevelRunnerConstants::Navigation::SceneName),
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
        .NavigatedViewLoadType = Kestrel::Platform::LoadType::WithLoader,
    });
}

void LevelRunnerInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(std::make_shared<Hosted::Ci::CiServerDebugOptions>());
}

} // namespace Features::LevelRunner
