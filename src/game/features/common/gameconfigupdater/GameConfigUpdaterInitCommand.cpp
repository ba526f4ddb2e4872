/*
 * Wires the config updater into the game's start-up: its service is bound under an interface,
 * resolved and initialised, and given a debug action. The bindings must be in place before
 * InitServices resolves the interface.
 */
#include "game/features/common/gameconfigupdater/GameConfigUpdaterInitCommand.h"

#include "engine/console/IDebugService.h"
#include "game/features/common/gameconfigupdater/GameConfigUpdaterService.h"

namespace Features::GameConfigUpdater {
namespace {

class GameConfigUpdaterServiceDebugView final : public IOptionContainer {
public:
    explicit GameConfigUpdaterServiceDebugView(GameConfigUpdaterService& service) : m_Service(service) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("GameConfigUpdater");
        options.Action("Imitate Attribution Update", [this] { m_Service.ImitateAttributionUpdate(); });
    }

private:
    // Held by reference and used whenever the action is run, so the service must outlive this
    // view.
    GameConfigUpdaterService& m_Service;
};

} // namespace

void GameConfigUpdaterInitCommand::BindDependencies()
{
    BindLogger<GameConfigUpdaterService>("GameConfigUpdater");
    Bind<GameConfigUpdaterService, IGameConfigUpdaterService>().ToSelf();
}

Task<> GameConfigUpdaterInitCommand::InitServices()
{
    // Init is synchronous, so there is nothing for start-up to await.
    Resolve<IGameConfigUpdaterService>().Init();
    return {};
}

void GameConfigUpdaterInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<GameConfigUpdaterServiceDebugView>());
}

} // namespace Features::GameConfigUpdater
