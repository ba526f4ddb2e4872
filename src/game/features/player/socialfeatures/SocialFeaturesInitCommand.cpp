/*
 * Binds the two interfaces of the social features to their implementations; nothing is resolved or
 * started here.
 */
#include "game/features/player/socialfeatures/SocialFeaturesInitCommand.h"

#include "game/features/player/socialfeatures/SocialFeaturesPopupsSystem.h"
#include "game/features/player/socialfeatures/SocialFeaturesService.h"

namespace Features::SocialFeatures {

void SocialFeaturesInitCommand::BindDependencies()
{
    Bind<ISocialFeaturesService>().To<SocialFeaturesService>();
    Bind<ISocialFeaturesPopupsSystem>().To<SocialFeaturesPopupsSystem>();
}

} // namespace Features::SocialFeatures
