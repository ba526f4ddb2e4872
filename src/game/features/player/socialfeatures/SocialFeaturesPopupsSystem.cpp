/*
 * Opens the two social popups and lets callers wait until the popup is gone. The public methods
 * only choose a popup name and its parameters. ShowAndWait does the showing and the waiting for
 * both.
 */
#include "game/features/player/socialfeatures/SocialFeaturesPopupsSystem.h"

#include "game/features/player/socialfeatures/SocialFeaturesConstants.h"

namespace Features::SocialFeatures {

using Kestrel::Platform::PopupManager::PopupState;
using Kestrel::Platform::PopupManager::ShowParams;
namespace Popups = SocialFeaturesPopupsConstants;

Task<> SocialFeaturesPopupsSystem::ShowSocialConnectPopup(std::string parent)
{
    return ShowAndWait(Popups::SocialConnectPopupName, {}, std::move(parent));
}

Task<> SocialFeaturesPopupsSystem::ShowSocialConnectFailPopup(
    std::string network, std::function<void()> tryAgainCallback, std::string popupParent)
{
    return ShowAndWait(Popups::SocialConnectFailPopupName,
        {{Popups::ParamNetworkName, std::move(network)}, {Popups::ParamCallbackName, std::move(tryAgainCallback)}},
        std::move(popupParent));
}

Task<> SocialFeaturesPopupsSystem::ShowAndWait(std::string name, ParamMap params, std::string parent)
{
    const auto popup = m_Popups.ShowPopup(name, ShowParams::Silent("Game", std::move(params)), parent);
    // With no popup to wait for, the task ends at once, and the caller can't tell this from a
    // popup that was closed.
    if (!popup)
        co_return;
    co_await Wait::While([popup] { return popup->CurrentState() != PopupState::Disposed; });
    // The caller goes on a frame after the disposal was seen.
    co_await Wait::NextFrame();
}

} // namespace Features::SocialFeatures
