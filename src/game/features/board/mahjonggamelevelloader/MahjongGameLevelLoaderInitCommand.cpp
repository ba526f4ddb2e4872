/*
 * Wires the level loader into the game: binding comes first, then system initialization adds the
 * built-in config update step to the bound system.
 */
#include "game/features/board/mahjonggamelevelloader/MahjongGameLevelLoaderInitCommand.h"

#include "game/features/board/mahjonggamelevelloader/MahjongGameLevelLoaderSystem.h"

namespace Features::MahjongGameLevelLoader {
namespace {

class MahjongGameLevelLoaderConfigsUpdateParticipant final : public IMahjongGameLevelLoaderParticipant {
public:
    // Steps below 10 run before the config update, larger ones after it.
    int Order() const override { return 10; }
    std::string AssetPath() const override { return "Loaders/GameLoaderConfigsUpdate"; }
};

} // namespace

void MahjongGameLevelLoaderInitCommand::BindDependencies()
{
    BindLogger<MahjongGameLevelLoaderSystem>("IMahjongGameLevelLoaderSystem");
    Bind<IMahjongGameLevelLoaderSystem>().To<MahjongGameLevelLoaderSystem>();
}

Task<> MahjongGameLevelLoaderInitCommand::InitSystems()
{
    RegisterDefaultParticipants();
    return {};
}

void MahjongGameLevelLoaderInitCommand::RegisterDefaultParticipants()
{
    // Resolving needs the binding from BindDependencies, and the step is registered here so that
    // it is in place before a loader is processed.
    Resolve<IMahjongGameLevelLoaderSystem>().RegisterLoaderParticipant(
        std::make_shared<MahjongGameLevelLoaderConfigsUpdateParticipant>());
}

} // namespace Features::MahjongGameLevelLoader
