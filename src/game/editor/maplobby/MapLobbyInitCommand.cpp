/*
 * Registers the lobby screen with the navigator and adds two groups of rows to the debug console.
 * Opening the lobby first runs the sign-in step, whose result decides whether navigation goes on.
 * One group opens the lobby and hides the console once that step has passed; the other sets
 * simulated faults and reports on the editor's accounts and documents.
 */
#include "game/editor/maplobby/MapLobbyInitCommand.h"

#include "engine/device/Clipboard.h"
#include "engine/device/Http.h"
#include "game/editor/levelrunner/LevelRunnerService.h"
#include "hosted/backend/BackendAuth.h"
#include "hosted/backend/EmailAccounts.h"
#include "hosted/documentdatabase/EditorDatabase.h"

namespace Features::MapLobby {

void MapLobbyInitCommand::InitNavigation(INavigator& navigator)
{
    // The step is created once, at registration, and shared by later visits to the lobby, so it
    // should keep no state about a single visit.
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
    debug.AddOptionContainer(Instantiate<EditorAreaDebugOptions>());
}

Task<bool> MapLobbyPreNavigation::Process(Kestrel::Platform::Navigator::NavigateStatePtr)
{
    if (m_FirebaseAuthorizationService.IsAuthorized())
        co_return true;
    // Tested before the email sign-in, so a run with these arguments is refused at once and never
    // waits for someone to sign in. A process that is already authorized has passed above,
    // whatever its arguments.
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
            // Both tests matter: the name ignores navigation to other screens, and the stage keeps
            // the console open until the sign-in step is over.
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

void EditorAreaDebugOptions::Describe(DebugOptions& options)
{
    options.Category("Level editor");
    // Built from the enum's own table, so a new fault appears in both lists without a change here.
    const auto faults = [] {
        std::vector<std::string> names;
        for (const EnumMember& member : EnumTableOf<Http::Fault>())
            names.push_back(member.Name);
        return names;
    };
    // The returned callback outlives this call. It refers to the member passed as kept, so this
    // container must live as long as its rows, and it holds only a view of the address, whose text
    // must last as long too.
    const auto fault = [](std::string_view address, std::string& kept) {
        return [address, &kept](const std::string& value) {
            kept = value;
            // Text that names no fault counts as None, which turns the simulated fault off.
            Http::SetFault(std::string(address), TryParseEnum<Http::Fault>(value, true).value_or(Http::Fault::None));
        };
    };
    // The database and the accounts have separate addresses and members, so one can fail while the
    // other keeps working.
    options.Choice(
        "Editor database fault", faults, [this] { return m_DatabaseFault; },
        fault(Hosted::DocumentDatabase::EditorAddress, m_DatabaseFault));
    options.Choice(
        "Editor accounts fault", faults, [this] { return m_AccountsFault; },
        fault(Hosted::Backend::AccountsAddress, m_AccountsFault));
    options.Value("Editor account", [] {
        const auto& user = Hosted::Backend::EditorAccounts().CurrentUser();
        return user ? user->Email : std::string("signed out");
    });
    options.Action("Log the editor's area", [] {
        const Logger logger = LoggerCreator::ForChannel("MapLobby");
        // Only the collections named here are counted; a new one has to be added to the list.
        for (const char* collection : {"maps", "difficulties", "bot_settings", "bot_results", "freelancer_maps"})
            logger.Information(
                "{0}: {1} documents", collection, Hosted::DocumentDatabase::PeekEditorCollection(collection).size());
    });
    options.Action("Copy a token of the sample designer", [] {
        // Without such an account nothing happens, and the clipboard keeps its content.
        if (const auto account = Hosted::Backend::AccountOfEmail(Hosted::Backend::SampleDesigner()))
            Clipboard::Current().SetText(Hosted::Backend::IssueCustomToken(account->UserId));
    });
}

} // namespace Features::MapLobby
