/*
 * Gives features fixed answers in place of the profile's and the connection's real services. The
 * profile part holds no state, so it reports an open popup at no time, while the connection part
 * is a switch that a test flips and that tells its subscribers.
 */
#pragma once

#include "game/features/player/profile/IProfileSystem.h"
#include "kestrel/template/internetconnection/IInternetConnectionService.h"

namespace Testing {

/// A catalogue of faces 1 to 16 and colours 1 to 8, with no pictures, and no popups.
class TestProfileCatalogue final : public Features::Profile::IProfileSystem {
public:
    bool ProfileCreationPopupOpened() const override { return false; }
    bool ProfilePopupOpened() const override { return false; }
    Task<> Init() override { return {}; }
    void OpenProfileCreationPopup(std::string) override {}
    void OpenProfile(std::string) override {}
    void OpenEditProfile() override {}
    Features::Profile::ProfileAvatarData GetAvatarData() const override { return {}; }
    Features::Profile::ProfileAvatarData GetAvatarDataById(int) const override { return {}; }
    // One past the highest id, since ids start at 1: the range is 1 up to but not including 17.
    int GetAvatarsCount() const override { return 17; }
    int GetMinimumAvatarId() const override { return 1; }
    Features::Profile::ProfileColor GetThemeColor() const override { return {}; }
    Features::Profile::ProfileColor GetThemeColorById(int) const override { return {}; }
    // Likewise the end of the range, 9 for colours 1 to 8.
    int GetThemesCount() const override { return 9; }
    int GetMinimumThemeId() const override { return 1; }
};

/// The internet as a test switches it.
class TestInternetConnection final
    : public Kestrel::Template::Features::InternetConnection::IInternetConnectionService {
public:
    float GooglePingTime() const override { return Online ? 1 : -1; }
    bool HasAccessToInternet() const override { return Online; }
    void Init() override {}
    // The assignment happens before the call, so a listener that asks HasAccessToInternet already
    // gets the new state. The event is raised even when the state stays the same.
    void Set(bool online) { OnInternetConnectionStateChanged.SafeInvoke(Online = online); }

    // Setting this directly changes the answers without telling the listeners; Set does both.
    bool Online = true;
};

} // namespace Testing
