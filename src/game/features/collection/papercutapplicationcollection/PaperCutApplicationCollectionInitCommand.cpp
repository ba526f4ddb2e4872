/*
 * Assembles the picture collection: binds its model, services and screen system, starts them, and
 * registers its scene and debug options. The saved model is loaded while binding, so it is there
 * before any Init works on it. The services start ahead of the analytics that observe them, and
 * the event preprocessor joins once they are ready.
 */
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionInitCommand.h"

#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionAnalytics.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionConstants.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionService.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionSystem.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationCollectionUserService.h"
#include "game/features/collection/papercutapplicationcollection/PaperCutApplicationContent.h"

namespace Features::PaperCutApplicationCollection {

using namespace PaperCutApplicationCollectionConstants;

void PaperCutApplicationCollectionInitCommand::BindDependencies()
{
    // The service, the stars, the views' progress bar and the debug options all read the one model.
    Bind<PaperCutApplicationCollectionUserModel>().FromInstance(PaperCutApplicationCollectionUserModel::LoadModel());
    // Bound under the concrete type too, so the service can be resolved by either name.
    Bind<IPaperCutApplicationCollectionService, PaperCutApplicationCollectionService>()
        .To<PaperCutApplicationCollectionService>();
    // One implementation answers for both the everyday interface and the reset that the debug
    // options use.
    Bind<IPaperCutApplicationCollectionUserService, IPaperCutApplicationCollectionUserServiceDebugger>()
        .To<PaperCutApplicationCollectionUserService>();
    Bind<IPaperCutApplicationAnalyticsService>().To<PaperCutApplicationAnalyticsService>();
    Bind<PaperCutApplicationContent>().ToSelf();
    Bind<IPaperCutApplicationCollectionSystem>().To<PaperCutApplicationCollectionSystem>();
}

Task<> PaperCutApplicationCollectionInitCommand::InitServices()
{
    // Checking the saved state may already call SaveCurrentCollectionToHistory on the user
    // service, so that method has to work before the user service's own Init below.
    Resolve<IPaperCutApplicationCollectionService>().Init();
    Resolve<IPaperCutApplicationCollectionUserService>().Init();
    // The start event reports the size of the history, so it waits until the collection has
    // finished its check of the save.
    Resolve<IPaperCutApplicationAnalyticsService>().Init();
    m_Analytics.AddAnalyticsPreprocessor(Create<PaperCutApplicationCollectionEventPreprocessor>());
    return {};
}

Task<> PaperCutApplicationCollectionInitCommand::InitSystems()
{
    Resolve<IPaperCutApplicationCollectionSystem>().Init();
    return {};
}

void PaperCutApplicationCollectionInitCommand::InitNavigation(INavigator& navigator)
{
    // SceneName is the key used for navigation, while ScenePath says which scene to load.
    navigator.AddConfig({.Name = SceneName,
        .SceneName = ScenePath,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
        .NavigatedViewLoadType = Kestrel::Platform::LoadType::Silent});
}

void PaperCutApplicationCollectionInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<PaperCutApplicationCollectionDebugOptions>());
}

} // namespace Features::PaperCutApplicationCollection
