#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::DeleteUser {

/// Lets the player delete the account from the settings: the dialog, the wipe of the preference store and of the
/// persistent data directory, and the end of the game.
class DeleteUserFeatureInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::DeleteUser
