#include "game/startup/Pipelines.h"
#include "kestrel/template/adjust/IAdjustCampaignAttributionTrackerService.h"
#include "kestrel/template/campaignattribution/ICampaignAttributionService.h"
#include "kestrel/template/deeplinking/IDeepLinkService.h"
#include "kestrel/template/deleteuser/IDeleteUserSystem.h"
#include "kestrel/template/userstate/IUserStateSystem.h"
#include "kestrel/template/userstate/NetworkOnlyUserStateService.h"

namespace Game::Initialization {

void BindPendingFeatures(Container& container)
{
    // One line a contract, such as `container.Bind<ILeaguesService>().To<EmptyLeaguesService>()`.
    // A feature removes its line when its command joins a pipeline.
    container.Bind<Kestrel::Template::Features::DeepLinking::IDeepLinkService>()
        .To<Kestrel::Template::Features::DeepLinking::EmptyDeepLinkService>();
    container.Bind<Kestrel::Template::Features::Adjust::IAdjustCampaignAttributionTrackerService>()
        .To<Kestrel::Template::Features::Adjust::EmptyAdjustCampaignAttributionTrackerService>();
    container.Bind<Kestrel::Template::Features::CampaignAttribution::ICampaignAttributionService>()
        .To<Kestrel::Template::Features::CampaignAttribution::EmptyCampaignAttributionService>();
    container.Bind<Features::DailyWeeklyChallenge::IDailyWeeklyChallengeLevelsService>()
        .To<Features::DailyWeeklyChallenge::EmptyDailyWeeklyChallengeLevelsService>();
    container.Bind<Features::DailyWeeklyChallenge::IDailyWeeklyChallengeService>()
        .To<Features::DailyWeeklyChallenge::EmptyDailyWeeklyChallengeService>();
    container.Bind<Features::DailyWeeklyChallenge::IDailyWeeklyChallengeSystem>()
        .To<Features::DailyWeeklyChallenge::EmptyDailyWeeklyChallengeSystem>();
    container.Bind<Features::DailyWeeklyChallenge::IDailyWeeklyChallengeTutorialSystem>()
        .To<Features::DailyWeeklyChallenge::EmptyDailyWeeklyChallengeTutorialSystem>();
    container.Bind<Features::PaperCutApplicationCollection::IPaperCutApplicationCollectionSystem>()
        .To<Features::PaperCutApplicationCollection::EmptyPaperCutApplicationCollectionSystem>();
    container.Bind<Kestrel::Template::Features::DeleteUser::IDeleteUserSystem>()
        .To<Kestrel::Template::Features::DeleteUser::EmptyDeleteUserSystem>();
    container.Bind<Kestrel::Template::UserState::IUserStateSystem>()
        .To<Kestrel::Template::UserState::EmptyUserStateSystem>();
    container.Bind<Features::DailyWeeklyChallenge::IDailyWeeklyChallengeInterruptionSystem>()
        .To<Features::DailyWeeklyChallenge::EmptyDailyWeeklyChallengeInterruptionSystem>();
    container.Bind<Features::PaperCutApplicationCollection::IPaperCutApplicationCollectionUserService>()
        .To<Features::PaperCutApplicationCollection::EmptyPaperCutApplicationCollectionUserService>();
}

} // namespace Game::Initialization
