/*
 * Binds the guide's service together with its saved model, then initialises it.
 */
#include "game/features/progress/howtoplay/HowToPlayInitCommand.h"

#include "game/features/progress/howtoplay/HowToPlayService.h"

namespace Features::HowToPlay {

void HowToPlayInitCommand::BindDependencies()
{
    BindUserModel<HowToPlayService, HowToPlayFeaturesUnlockedShownInfo>();
    Bind<IHowToPlayService>().To<HowToPlayService>();
}

Task<> HowToPlayInitCommand::InitServices()
{
    // Until this call the service has no features and every name counts as locked.
    Resolve<IHowToPlayService>().Init();
    return {};
}

} // namespace Features::HowToPlay
