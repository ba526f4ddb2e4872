/*
 * Loads the player's model, binds it and makes a new player where it has no id. The same step runs
 * after a reinitialisation, on the model that was bound at the start. It also sets the debug
 * trigger by the player's developer flag, if there is a debug service at all.
 */
#include "kestrel/template/userdata/UserInitCommand.h"

#include "engine/console/IDebugService.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Digests.h"
#include "kestrel/platform/apptime/IAppTimeService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::UserData {

class UserDebugOptions : public IOptionContainer {
public:
    explicit UserDebugOptions(const UserModel& model) : m_Model(model) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Utilities");
        options.Action("CopyUserId", [this] { Clipboard::Current().SetText(m_Model.UserId()); });
    }

private:
    const UserModel& m_Model;
};

Task<> UserInitCommand::ExecuteInternal()
{
    Resolve<Platform::Reinitialization::IReinitializationService>().AddParticipant(*this);
    const auto model = UserModel::LoadModel();
    // Must come before ProcessUserModel, whose debug options are built by the container and need
    // the model.
    Bind<IUserModelData, UserModel>().FromInstance(model);
    ProcessUserModel(*model);
    return {};
}

Task<> UserInitCommand::Reinitialize(ReinitializationProgress)
{
    ProcessUserModel(Resolve<UserModel>());
    return {};
}

void UserInitCommand::ProcessUserModel(UserModel& model)
{
    // An empty id is the mark of a state without a player.
    if (model.UserId().empty())
        model.SetNewUser(NewGuid(), Resolve<Platform::AppTime::IAppTimeService>().GetCurrentTimestamp());

    auto* debugService = GetContainer().TryResolve<IDebugService>();
    if (!debugService)
        return;
    debugService->SetTriggerEnabled(model.IsDev());
    // The flag is touched only for a developer, so a state loaded later can still add the options,
    // but they are never added twice.
    if (model.IsDev() && !std::exchange(m_HasDebugOptions, true))
        debugService->AddOptionContainer(Instantiate<UserDebugOptions>());
}

} // namespace Kestrel::Template::UserData
