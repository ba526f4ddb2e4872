/*
 * Binds the tutorial services into the container, then fills and starts them. Once the content has
 * been awaited it goes into the service together with the finish processors, and analytics begins
 * to listen; the reinitialization observer comes up in the separate systems step. A game supplies
 * content and active level through the virtual methods and may replace the comparer or the
 * processors.
 */
#include "kestrel/template/tutorial/BaseTutorialInitCommand.h"

#include "kestrel/template/tutorial/TutorialAnalytics.h"
#include "kestrel/template/tutorial/TutorialProcessors.h"
#include "kestrel/template/tutorial/TutorialProgressStorage.h"
#include "kestrel/template/tutorial/TutorialService.h"
#include "kestrel/template/tutorial/TutorialSystem.h"
#include "kestrel/template/tutorial/TutorialSystemReinitializationObserver.h"

namespace Kestrel::Template::Features::Tutorial {

ITutorialServiceLevelComparer& BaseTutorialInitCommand::GetLevelComparer()
{
    return Create<CommonTutorialServiceLevelComparer>();
}

// An override that does not call this base version loses the time and any-click processors and has
// to add its own for stages with those conditions.
void BaseTutorialInitCommand::AddServiceProcessors(ITutorialService& service)
{
    service.AddFinishProcessor(Create<TutorialStageTimeFinishProcessor>());
    service.AddFinishProcessor(Create<TutorialStageAnyClickFinishProcessor>());
}

void BaseTutorialInitCommand::BindDependencies()
{
    Bind<ITutorialProgressStorage>()
        .FromInstance(TutorialProgressStorage::LoadModel())
        .WhenInjectedInto<TutorialService>();
    Bind<ITutorialActiveLevelProvider>().FromReference(GetLevelProvider()).WhenInjectedInto<TutorialService>();
    Bind<ITutorialServiceLevelComparer>().FromReference(GetLevelComparer()).WhenInjectedInto<TutorialService>();
    BindLogger<TutorialSystem>("Tutorial");

    Bind<ITutorialService>().To<TutorialService>();
    Bind<ITutorialSystem>().To<TutorialSystem>();
    Bind<ITutorialAnalytics>().To<TutorialAnalytics>();
    Bind<ITutorialSystemReinitializationObserver>().To<TutorialSystemReinitializationObserver>();
}

Task<> BaseTutorialInitCommand::InitServices()
{
    auto& service = Resolve<ITutorialService>();
    service.LoadData(co_await GetTutorialData());
    AddServiceProcessors(service);
    // Listening must begin before a tutorial starts, or its first stage event goes unreported.
    Resolve<ITutorialAnalytics>().Init();
}

Task<> BaseTutorialInitCommand::InitSystems()
{
    Resolve<ITutorialSystemReinitializationObserver>().Init();
    return {};
}

} // namespace Kestrel::Template::Features::Tutorial
