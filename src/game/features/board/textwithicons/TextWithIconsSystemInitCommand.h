/*
 * Declares the start-up command for texts with icons, which has only bindings to make.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::TextWithIcons {

class TextWithIconsSystemInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
};

} // namespace Features::TextWithIcons
