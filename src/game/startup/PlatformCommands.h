#pragma once

#include "kestrel/platform/initialization/InitializationCommand.h"

/// The steps of the main pipeline that belong to no feature.
namespace Game::Initialization {

/// Formats need no setting up: they ignore the locale.
class ApplicationsSettingsInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class SignalsInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class TweeningInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class NavigatorInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class PopupManagerInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class NativePopupInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

/// An unavailable backend is logged, and start-up goes on.
class FirebaseAppInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

class SpotSystemInitCommand : public InitializationCommand {
    Task<> ExecuteInternal() override;
};

namespace GameInstaller {

/// What exists before the first command.
void Install(Container& container);

} // namespace GameInstaller
} // namespace Game::Initialization
