#include "game/editor/freelancesync/FreelanceSyncInitCommand.h"

#include "kestrel/platform/navigator/INavigator.h"

namespace Features::FreelanceSync {

void FreelanceSyncInitCommand::InitNavigation(INavigator& navigator)
{
    navigator.AddConfig({
        .Name = FreelanceSyncConstants::Navigation::Name,
        .SceneName = FreelanceSyncConstants::Navigation::SceneName,
        .PreNavigationLoadType = Kestrel::Platform::LoadType::Silent,
    });
}

} // namespace Features::FreelanceSync
