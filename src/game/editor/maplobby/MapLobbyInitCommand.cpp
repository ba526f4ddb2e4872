#include "game/editor/maplobby/MapLobbyInitCommand.h"

#include "game/editor/levelrunner/LevelRunnerService.h"

namespace Features::MapLobby {

void MapLobbyInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = MapLobbyConstants::Navigation::Name,
        .SceneName = MapLobbyConstants::Navigation::SceneName,
        .PreNavigations = {std::make_shared<MapLobbyPreNavigation>(
            Resolve<FirebaseAuthorization::IFirebaseAuthorizationService>())},
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

void MapLobbyInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<MapLobbyDebugOptions>());
}

Task<bool> MapLobbyPreNavigation::Process(Kestrel::Platform::Navigator::NavigateStatePtr)
{
    if (m_FirebaseAuthorizationService.IsAuthorized())
        co_return true;
    if (LevelRunner::LevelRunnerService::IsAnyLevelRunnerArguments())
        co_return false;
    co_return co_await m_FirebaseAuthorizationService.AuthorizeByEmail();
}

MapLobbyDebugOptions::MapLobbyDebugOptions(Kestrel::Platform::Navigator::INavigator& navigator, IDebugService& debug)
    : m_Navigator(navigator), m_Debug(debug)
{
    using Kestrel::Platform::Navigator::NavigateProgress;
    m_Navigator.OnNavigationProgressUpdated.Subscribe(
        this, [this](const Kestrel::Platform::Navigator::INavigateState& state, NavigateProgress progress) {
            if (state.Name() == MapLobbyConstants::Navigation::Name && progress == NavigateProgress::PreNavigated)
                m_Debug.SetPanelVisible(false);
        });
}

void MapLobbyDebugOptions::Describe(DebugOptions& options)
{
    options.Category("ServiceFeatures");
    options.Action("Map Editor Lobby", [this] { OpenMapEditor(); });
}

void MapLobbyDebugOptions::OpenMapEditor()
{
    m_Navigator.Navigate(MapLobbyConstants::Navigation::Name);
}

} // namespace Features::MapLobby
