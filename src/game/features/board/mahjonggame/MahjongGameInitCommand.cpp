/*
 * Wires up the board's services: `BindDependencies` ties the interfaces to their classes, and
 * `InitServices` and `InitSystems` resolve them and hand over the base tables. The bindings have
 * to be in place before either step resolves anything. Both steps finish their work before they
 * return an empty task. `InitDebug` adds a cheat that clears the current map.
 */
#include "game/features/board/mahjonggame/MahjongGameInitCommand.h"

#include "engine/console/IDebugService.h"
#include "game/features/board/mahjonggame/AnimationsTimingStorage.h"
#include "game/features/board/mahjonggame/MahjongGameSystem.h"
#include "game/features/board/mahjonggame/MahjongService.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsProvider.h"

namespace Features::MahjongGame {
namespace {

class MahjongGameDebugOptions final : public IOptionContainer {
public:
    explicit MahjongGameDebugOptions(IMahjongService& mahjongService) : m_MahjongService(mahjongService) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Cheats");
        options.Action("Skip Current Map", [this] { SkipCurrentMap(); });
    }

private:
    void SkipCurrentMap()
    {
        MahjongHand& hand = m_MahjongService.MahjongHand();
        hand.ForceFireDomino(hand.DominoesHand());
        // The front tile is read anew each round, because a removal changes the list and would
        // upset a loop that walks it.
        while (!m_MahjongService.Dominoes().empty())
            m_MahjongService.TryForceRemoveDominoFromBoard(m_MahjongService.Dominoes().front());
        // An update of the empty board raises `OnMapCompleted`, so the skipped map counts as
        // completed.
        m_MahjongService.BoardUpdated();
    }

    // Not owned: the service has to outlive these options.
    IMahjongService& m_MahjongService;
};

} // namespace

void MahjongGameInitCommand::BindDependencies()
{
    BindLogger<MahjongGameGraphicsFactory, MahjongGameGraphicsProvider>(MahjongConstants::LoggerChannel);
    Bind<IMahjongService>().To<MahjongService>();
    Bind<IMahjongGameGraphicsProvider>().To<MahjongGameGraphicsProvider>();
    Bind<IMahjongGameGraphicsFactory>().To<MahjongGameGraphicsFactory>();
    Bind<IMahjongGameSystem>().To<MahjongGameSystem>();
    Bind<AnimationsTimingStorage>().To<AnimationsTimingStorage>();
    // The model is loaded here, during binding, and not when it is first resolved.
    Bind<MahjongGameGraphicsFactoryUserModel>().FromInstance(MahjongGameGraphicsFactoryUserModel::LoadModel());
}

Task<> MahjongGameInitCommand::InitServices()
{
    Resolve<IMahjongGameGraphicsProvider>().Init();
    Resolve<IMahjongService>().Init(MahjongDominoDefaultConstants::BaseDominoesDestructionRules);
    return {};
}

Task<> MahjongGameInitCommand::InitSystems()
{
    Resolve<IMahjongGameSystem>().Init(MahjongDominoDefaultConstants::BaseDominoesHandAnimations);
    return {};
}

void MahjongGameInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<MahjongGameDebugOptions>());
}

} // namespace Features::MahjongGame
