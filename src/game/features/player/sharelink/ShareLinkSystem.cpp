/*
 * Creates the lobby icon under the given parent, or gives null while the resources are not
 * downloaded, without looking at the graphics name again.
 */
#include "game/features/player/sharelink/ShareLink.h"
#include "kestrel/template/liveops/views/LiveOpsView.h"

namespace Features::ShareLink {

Task<Ref<LiveOps::Views::ILiveOpsView>> ShareLinkAutoDisplaySystem::DisplayView(std::string, SceneObject parent)
{
    if (!HasResourcesDownloaded())
        co_return nullptr;
    co_return co_await LiveOps::Views::LiveOpsInstantiationHelper::InstantiateViewWithId(
        ShareLinkConstants::LiveOpsId, ShareLinkConstants::LobbyIcon, parent);
}

} // namespace Features::ShareLink
