/*
 * Binds the profile's services and systems and starts them in two steps. The services step lets
 * the statistics listen for level wins; the systems step loads the pictures and colours and starts
 * the automatic display. The debug view only reads the statistics and changes nothing.
 */
#include "game/features/player/profile/ProfileInitCommand.h"

#include "game/features/player/profile/ProfileAutoDisplay.h"
#include "game/features/player/profile/ProfileService.h"
#include "game/features/player/profile/ProfileSystem.h"
#include "kestrel/platform/wordfilter/WordFilterService.h"

namespace Features::Profile {

void ProfileInitCommand::BindDependencies()
{
    Bind<Kestrel::Platform::WordFilter::IWordFilterService>().To<Kestrel::Platform::WordFilter::WordFilterService>();
    BindUserModel<ProfileService, ProfileStorage>();
    BindUserModel<ProfileGeneralStatsService, ProfileGeneralStats>();
    Bind<IProfileService>().To<ProfileService>();
    Bind<IProfileGeneralStatsService>().To<ProfileGeneralStatsService>();
    Bind<IProfileAutoDisplayService>().To<ProfileAutoDisplayService>();
    Bind<IProfileSystem>().To<ProfileSystem>();
    Bind<IProfileAutoDisplaySystem>().To<ProfileAutoDisplaySystem>();
}

Task<> ProfileInitCommand::InitServices()
{
    Resolve<IProfileGeneralStatsService>().Init();
    return {};
}

Task<> ProfileInitCommand::InitSystems()
{
    // Leagues and the lobby draw faces as soon as they start, so the catalogue is read before start-up goes on.
    const Task<> catalogue = Resolve<IProfileSystem>().Init();
    // Started without waiting for the catalogue; only the end of this step waits for it.
    Resolve<IProfileAutoDisplaySystem>().Init();
    co_await catalogue;
}

void ProfileInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<ProfileDebugView>());
}

void ProfileDebugView::Describe(DebugOptions& options)
{
    options.Category("Profile");
    // The counts are read when the option is chosen, so the log shows the values of that moment.
    // The lambda keeps a pointer to this view, which has to live as long as the option.
    options.Action("Get Profile Statistics", [this] {
        EngineLog::Information(Format("FirstTryWins: {0}. FairyGifts: {1}. CoinsRushWins: {2}", m_Stats.FirstTryWins(),
            m_Stats.FairyGifts(), m_Stats.CoinsRushWins()));
    });
}

} // namespace Features::Profile
