/*
 * Supplies the tutorial system with this game's tutorials, its way to match levels and its finish
 * processors. The built-in tutorials are loaded from an asset, then changed by remote overrides,
 * and only then handed over, once at start and again whenever the level curve changes. A failed
 * override is handled differently in the two cases: start-up goes on with the built-in values,
 * while a reload is given up.
 */
#include "game/features/common/gametutorial/GameTutorialInitCommand.h"

#include "engine/core/RunLogged.h"
#include "engine/core/SignalBus.h"
#include "game/features/common/gametutorial/GameTutorialActiveTutorialProvider.h"
#include "game/features/common/gametutorial/GameTutorialLevelComparer.h"
#include "game/features/common/gametutorial/GameTutorialProcessors.h"
#include "game/features/common/gametutorial/GameTutorialRemoteConfig.h"
#include "game/features/common/gametutorial/TutorialLevelsConfigAsset.h"
#include "game/features/progress/levels/ILevelsRemoteConfigService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::GameTutorial {
namespace {

// Throws when the asset can't be loaded, so a missing asset can't pass for an empty list of
// tutorials.
GameTutorialLevels LoadLevels()
{
    if (auto loaded = TutorialLevelsConfigAsset::Load())
        return std::move(loaded->Levels);
    throw AssetException(Format("Can't load \"{0}\"", TutorialLevelsConfigAsset::ConfigPath));
}

} // namespace

void GameTutorialInitCommand::BindDependencies()
{
    auto& signalBus = Resolve<SignalBus>();
    // The signal may have been declared elsewhere already, so it is declared only if the bus
    // doesn't know it.
    if (!signalBus.IsSignalDeclared<GameTutorialSignals::LobbyManualScrollState>())
        signalBus.DeclareSignal<GameTutorialSignals::LobbyManualScrollState>();

    Bind<IGameTutorialActiveTutorialProvider>().To<GameTutorialActiveTutorialProvider>();
    BaseTutorialInitCommand::BindDependencies();
    Resolve<Levels::ILevelConfigUpdateService>().OnCurveChanged.Subscribe(
        this, &GameTutorialInitCommand::ReloadTutorials);
}

Tutorial::ITutorialActiveLevelProvider& GameTutorialInitCommand::GetLevelProvider()
{
    return Resolve<IGameTutorialActiveTutorialProvider>();
}

Tutorial::ITutorialServiceLevelComparer& GameTutorialInitCommand::GetLevelComparer()
{
    return Create<GameTutorialLevelComparer>();
}

void GameTutorialInitCommand::AddServiceProcessors(Tutorial::ITutorialService& service)
{
    // The base class's processors are kept and the game's are added to them.
    // GameTutorialDominoAnyClickCondition gets none of its own here; it derives from the
    // template's any-click condition.
    BaseTutorialInitCommand::AddServiceProcessors(service);
    service.AddFinishProcessor(Create<GameTutorialDominoClickProcessor>());
    service.AddFinishProcessor(Create<GameTutorialEventFinishProcessor>());
    service.AddFinishProcessor(Create<GameTutorialDominoesInHandProcessor>());
    service.AddFinishProcessor(Create<GameTutorialGameNotLostProcessor>());
}

Task<Tutorial::TutorialLevels> GameTutorialInitCommand::GetTutorialData()
{
    // Loaded outside the guard below: without the asset there is nothing to fall back on, so that
    // error goes on to the caller.
    const GameTutorialLevels levels = LoadLevels();
    // Flows wait for their tutorials, so a damaged remote value must leave the built-in ones in place.
    RunLogged([&] { ApplyRemoteOverrides(levels); });
    // Copies the pointers and not the tutorials, so the overrides made above are carried along.
    co_return Tutorial::TutorialLevels(levels.begin(), levels.end());
}

void GameTutorialInitCommand::ReloadTutorials()
{
    const GameTutorialLevels levels = LoadLevels();
    // Not guarded here: an exception leaves before LoadData, so the service is not given a
    // half-finished reload.
    ApplyRemoteOverrides(levels);
    Resolve<Tutorial::ITutorialService>().LoadData({levels.begin(), levels.end()});
}

void GameTutorialInitCommand::ApplyRemoteOverrides(const GameTutorialLevels& levels)
{
    using Config = GameTutorialRemoteConfig;
    // The optional tells a missing record, which means no overrides, from a record whose list is
    // null, which is treated as an error.
    const auto config = Resolve<Kestrel::Template::Configs::IConfigService>().GetDataOrDefault<std::optional<Config>>(
        Config::RemoteConfigKey);
    if (!config)
        return;
    if (!config->TutorialOverrides)
        throw Exception(Format("The TutorialOverrides list of \"{0}\" is null", Config::RemoteConfigKey));

    // The null check comes first, so a null list leaves each tutorial unchanged. The first
    // override with a matching id counts, and one whose id matches no tutorial is ignored. An
    // override of "a" with LevelId "7" makes tutorial "a" activate at "7".
    for (const auto& level : levels) {
        const auto change =
            std::ranges::find(*config->TutorialOverrides, level->Id(), &Config::LevelOverride::TutorialId);
        if (change != config->TutorialOverrides->end())
            level->ApplyRemoteOverrides(change->LevelId, change->CheckNextTutorialImmediately);
    }
}

} // namespace Features::GameTutorial
