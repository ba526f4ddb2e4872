/*
 * Wires up the deletion feature: the bindings come first, then the service gets the processors
 * that do the wiping, and a debug action offers a way to start it. The service and the system that
 * asks the player are bound apart, so a deletion can also be started without the dialog.
 */
#include "kestrel/template/deleteuser/DeleteUserInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/template/deleteuser/DeleteUserService.h"

namespace Kestrel::Template::Features::DeleteUser {
namespace {

class DeleteUserDebugOptions final : public IOptionContainer {
public:
    explicit DeleteUserDebugOptions(IDeleteUserService& service) : m_Service(service) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Delete user");
        // Goes straight to the service, so neither the question nor the analytics event comes
        // before the wipe.
        options.Action("DeleteUser", [this] { m_Service.DeleteUser(); });
    }

private:
    IDeleteUserService& m_Service;
};

} // namespace

void DeleteUserFeatureInitCommand::BindDependencies()
{
    BindLogger<DeleteUserService>("DeleteUserService");
    Bind<IDeleteUserExitApplicationProcessor>()
        .To<DeleteUserExitApplicationProcessor>()
        .WhenInjectedInto<DeleteUserService>();
    Bind<IDeleteUserService>().To<DeleteUserService>();
    BindLogger<DeleteUserSystem>("DeleteUserSystem");
    Bind<IDeleteUserPropositionManager>()
        .To<DeleteUserNativePopupPropositionManager>()
        .WhenInjectedInto<DeleteUserSystem>();
    Bind<IDeleteUserSystem>().To<DeleteUserSystem>();
}

Task<> DeleteUserFeatureInitCommand::InitServices()
{
    auto& service = Resolve<IDeleteUserService>();
    // The service starts with this off; without the call a deletion would leave the game running.
    service.EnableExitApplicationOnDeletion();
    // Processors run in the order they are added here: preferences, files, then session saving.
    service.AddProcessor(Create<DeleteUserDataPrefsProcessor>());
    service.AddProcessor(Create<DeleteUserDataFilesProcessor>());
    service.AddProcessor(Create<DeleteUserDataDisableSessionSaveProcessor>());
    return {};
}

void DeleteUserFeatureInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<DeleteUserDebugOptions>());
}

} // namespace Kestrel::Template::Features::DeleteUser
