#pragma once

#include "engine/core/Core.h"

namespace Features::SocialFeatures {

/// The remote switch of the social features, read anew at every call. Without a value everything is on.
class ISocialFeaturesService {
public:
    virtual ~ISocialFeaturesService() = default;

    virtual bool IsEnabled() const = 0;
    virtual bool IsNetworkEnabled(const std::string& network) const = 0;
};

/// Opens the connect popups; each task ends once its popup is gone.
class ISocialFeaturesPopupsSystem {
public:
    virtual ~ISocialFeaturesPopupsSystem() = default;

    /// `parent` names an open popup to show it in; empty for none.
    virtual Task<> ShowSocialConnectPopup(std::string parent) = 0;
    virtual Task<> ShowSocialConnectFailPopup(
        std::string network, std::function<void()> tryAgainCallback, std::string popupParent) = 0;
};

} // namespace Features::SocialFeatures
