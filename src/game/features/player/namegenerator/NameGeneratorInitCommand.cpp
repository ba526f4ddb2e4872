/*
 * Binds the name service to its interface and loads its list at start-up, handing on the load's
 * task so that a failure reaches the caller.
 */
#include "game/features/player/namegenerator/NameGeneratorInitCommand.h"

#include "game/features/player/namegenerator/NameGeneratorService.h"

namespace Features::NameGenerator {

void NameGeneratorInitCommand::BindDependencies()
{
    Bind<INameGeneratorService>().To<NameGeneratorService>();
}

Task<> NameGeneratorInitCommand::InitServices()
{
    return Resolve<INameGeneratorService>().Init();
}

} // namespace Features::NameGenerator
