/*
 * Binds the social features' service and popups system to their interfaces, so that other code can
 * depend on the interfaces alone.
 */
#include "game/features/socialfeatures/SocialFeaturesInitCommand.h"

#include "game/features/socialfeatures/SocialFeaturesPopupsSystem.h"
#include "game/features/socialfeatures/SocialFeaturesService.h"

namespace Features::SocialFeatures {

void SocialFeaturesInitCommand::BindDependencies()
{
    Bind<ISocialFeaturesService>().To<SocialFeaturesService>();
    Bind<ISocialFeaturesPopupsSystem>().To<SocialFeaturesPopupsSystem>();
}

} // namespace Features::SocialFeatures
