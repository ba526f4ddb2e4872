#pragma once

#include "kestrel/platform/initialization/BaseFeatureInitCommand.h"

namespace Kestrel::Template::Features::Gdpr {

/// The consent platform, its debug links, and the update of the consent information.
class GdprGoogleUmpInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
};

/// Asks for consent: the platform's form, or the game's own dialog when the platform fails. Start-up waits for it.
class GdprFeatureInitCommand final : public BaseFeatureInitCommand {
    void BindDependencies() override;
    Task<> InitServices() override;
    Task<> InitSystems() override;
    void InitDebug(IDebugService& debug) override;
};

} // namespace Kestrel::Template::Features::Gdpr
