#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"

namespace Kestrel::Template::UserData {

class UserModel;

/// Makes the player at the first start, and again when a loaded state has none.
class UserInitCommand : public InitializationCommand, public Platform::Reinitialization::IReinitializationParticipant {
    Task<> ExecuteInternal() override;
    Task<> Reinitialize(ReinitializationProgress progress) override;
    void ProcessUserModel(UserModel& model);

    bool m_HasDebugOptions = false;
};

} // namespace Kestrel::Template::UserData
