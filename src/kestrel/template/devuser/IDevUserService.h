#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::DevUser {

namespace DevUserConstants {
inline constexpr auto SetUserIsDevDeepLinkCommand = "setuserisdev";
inline constexpr auto SettingsPath = "Configs/DevUser/DevUserSettings";
} // namespace DevUserConstants

class IDevUserService {
public:
    virtual ~IDevUserService() = default;

    virtual void SetUserIsDev(bool isDev) = 0;
};

/// A deep link asks for a PIN. The right one marks this installation as a developer's; any other answer unmarks it.
class IDevUserSystem {
public:
    virtual ~IDevUserSystem() = default;

    /// Waits for the answer if the game was opened with the link.
    virtual Task<> Init() = 0;
};

} // namespace Kestrel::Template::Features::DevUser
