/*
 * Declares the popup system behind ISocialFeaturesPopupsSystem. Its tasks end when the popup has
 * been disposed of, not when it has been shown.
 */
#pragma once

#include "game/features/player/socialfeatures/ISocialFeaturesService.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::SocialFeatures {

class SocialFeaturesPopupsSystem final : public ISocialFeaturesPopupsSystem, public Owner {
public:
    explicit SocialFeaturesPopupsSystem(Kestrel::Platform::PopupManager::IPopupManager& popups) : m_Popups(popups) {}

    Task<> ShowSocialConnectPopup(std::string parent) override;
    Task<> ShowSocialConnectFailPopup(
        std::string network, std::function<void()> tryAgainCallback, std::string popupParent) override;

private:
    Task<> ShowAndWait(std::string name, ParamMap params, std::string parent);

    // Borrowed, not owned: the manager must outlive this object and its running tasks.
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
};

} // namespace Features::SocialFeatures
