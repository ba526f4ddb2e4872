/*
 * Declares the initialization command that registers the game view's bindings and signal, and its
 * navigation entry.
 */
#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Features::MahjongGameView {

class MahjongGameViewInitCommand final : public BaseFeatureInitCommand {
protected:
    void BindDependencies() override;
    void InitNavigation(INavigator& navigator) override;
};

} // namespace Features::MahjongGameView
