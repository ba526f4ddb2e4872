#pragma once

#include "engine/console/IDebugService.h"
#include "game/editor/firebaseauthorization/IFirebaseAuthorizationService.h"
#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"
#include "kestrel/platform/navigator/INavigator.h"

namespace Features::MapLobby {

namespace MapLobbyConstants::Navigation {
inline constexpr char Name[] = "MapLobby";
inline constexpr char SceneName[] = "Scenes/MapLobby";
} // namespace MapLobbyConstants::Navigation

/// The designers' entry to every tool, behind the tools' sign-in.
class MapLobbyInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override {}
    void InitNavigation(INavigator& navigator) override;
    void InitDebug(IDebugService& debug) override;
};

/// Signs the tools in before the lobby opens, unless the process runs a batch step.
class MapLobbyPreNavigation final : public Owner, public Kestrel::Platform::Navigator::IPreNavigation {
public:
    explicit MapLobbyPreNavigation(FirebaseAuthorization::IFirebaseAuthorizationService& authorization)
        : m_FirebaseAuthorizationService(authorization)
    {
    }

    Task<bool> Process(Kestrel::Platform::Navigator::NavigateStatePtr state) override;

private:
    FirebaseAuthorization::IFirebaseAuthorizationService& m_FirebaseAuthorizationService;
};

/// "Map Editor Lobby" in the category "ServiceFeatures". The console closes once the lobby loads, and stays when the
/// sign-in refuses it.
class MapLobbyDebugOptions final : public Owner, public IOptionContainer {
public:
    MapLobbyDebugOptions(Kestrel::Platform::Navigator::INavigator& navigator, IDebugService& debug);

    void Describe(DebugOptions& options) override;
    void OpenMapEditor();

private:
    Kestrel::Platform::Navigator::INavigator& m_Navigator;
    IDebugService& m_Debug;
};

/// The rows of the tools' area in the category "Level editor": what it holds, its faults and tokens.
class EditorAreaDebugOptions final : public IOptionContainer {
public:
    void Describe(DebugOptions& options) override;

private:
    std::string m_DatabaseFault = "None";
    std::string m_AccountsFault = "None";
};

} // namespace Features::MapLobby
