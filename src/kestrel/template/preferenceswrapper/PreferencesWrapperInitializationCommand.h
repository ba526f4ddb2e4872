/*
 * Declares the start-up step that binds the preferences interface and creates the storage notices.
 */
#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

namespace Kestrel::Template::PreferencesWrapper {

class PreferencesWrapperInitializationCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

} // namespace Kestrel::Template::PreferencesWrapper
