/*
 * Declares the start-up step that binds the link dialog and starts it with the other systems.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::LinkDialog {

class LinkDialogInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitSystems() override;
};

} // namespace Features::LinkDialog
