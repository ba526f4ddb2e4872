#include "engine/device/AppState.h"
#include "engine/device/Settings.h"
#include "game/editor/common/MapEditorConstants.h"
#include "game/editor/freelanceauthorization/FreelanceAuthorization.h"
#include "hosted/documentdatabase/EditorDatabase.h"

#include <cstdio>

namespace Features::FreelanceAuthorization {

using Hosted::DocumentDatabase::EditorInstance;
using Kestrel::Platform::PopupManager::PopupState;
using MahjongEditor::MapEditorConstants;

Task<bool> FreelanceAuthorizationService::CreateUser(std::string email, std::string password)
{
    if (!MahjongEditor::CheckDocumentName(email, m_Logger))
        co_return false;
    try {
        co_await m_Accounts.CreateUser(email, std::move(password));
    } catch (const Exception& error) {
        std::fputs((std::string(error.what()) + "\n").c_str(), stdout);
        std::fflush(stdout);
        m_Logger.Warning("The account {0} was not made: {1}", email, std::string(error.what()));
        co_return false;
    }
    // Done only once the folder is written too, so that a designer never finds an account without one.
    try {
        co_await CreateUserFolder(email);
    } catch (const Exception& error) {
        m_Logger.Error("The folder of {0} was not written: {1}", email, std::string(error.what()));
        co_return false;
    }
    co_return true;
}

Task<> FreelanceAuthorizationService::CreateUserFolder(std::string folderName)
{
    const std::string folders(MapEditorConstants::MapsKeyFreelance);
    const auto existing = co_await EditorInstance().GetCollection(folders);
    if (std::ranges::count(existing, folderName, &Hosted::DocumentDatabase::TextDocument::Id) == 0)
        co_await EditorInstance().SetDocument(folders + "/" + folderName, {{"key", "value"}});
}

Task<> FreelanceAuthorizationSystem::Init()
{
    using Kestrel::Platform::PopupManager::ShowParams;
    const auto popup = m_Popups.ShowPopup(
        FreelanceAuthorizationConstants::AllowedUsersAuthorizationPopup, ShowParams::Silent("System"));
    // A popup that failed ends the wait as well as one that closed.
    while (popup->CurrentState() != PopupState::Disposed && popup->CurrentState() != PopupState::ShowFailed)
        co_await Wait::NextFrame();
    if (!m_Authorization.IsAuthorized())
        AppState::Current().Quit();
    m_Navigator.OnNavigationProgressUpdated.Subscribe(this,
        [this](const Kestrel::Platform::Navigator::INavigateState&, Kestrel::Platform::Navigator::NavigateProgress) {
            CheckAuthorizationOnNavigate();
        });
}

void FreelanceAuthorizationSystem::CheckAuthorizationOnNavigate()
{
    if (!m_Authorization.IsAuthorized())
        AppState::Current().Quit();
}

void FreelanceAuthorizationInitCommand::BindDependencies()
{
    BindLogger<FreelanceAuthorizationService>("FreelanceAuthorization");
    Bind<IFreelanceAuthorizationService>().To<FreelanceAuthorizationService>();
    Bind<IFreelanceAuthorizationSystem>().To<FreelanceAuthorizationSystem>();
}

Task<> FreelanceAuthorizationInitCommand::InitSystems()
{
    if (Settings::Get("FREELANCE_GATE", "off") != "on")
        return {};
    return Resolve<IFreelanceAuthorizationSystem>().Init();
}

void FreelanceAuthorizationInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = FreelanceAuthorizationConstants::Navigation::Name,
        .SceneName = FreelanceAuthorizationConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::FreelanceAuthorization
