/*
 * Answers the profile's questions with constants, so that code which needs faces can run without
 * the profile feature. It keeps no state: the calls that open a popup do nothing, and both popups
 * go on being reported as closed.
 */
#pragma once

#include "game/features/profile/IProfileSystem.h"

namespace Testing {

/// The profile's catalogue without pictures: avatars 1 to 16 and themes 1 to 8, drawn as the game draws them.
class TestFaces final : public Features::Profile::IProfileSystem {
public:
    bool ProfileCreationPopupOpened() const override { return false; }
    bool ProfilePopupOpened() const override { return false; }
    Task<> Init() override { return {}; }
    void OpenProfileCreationPopup(std::string) override {}
    void OpenProfile(std::string) override {}
    void OpenEditProfile() override {}
    Features::Profile::ProfileAvatarData GetAvatarData() const override { return {}; }
    Features::Profile::ProfileAvatarData GetAvatarDataById(int) const override { return {}; }
    // One more than the highest id, not the number of avatars: ids start at 1, so 17 means 1 to
    // 16. The themes' 9 means 1 to 8 in the same way.
    int GetAvatarsCount() const override { return 17; }
    int GetMinimumAvatarId() const override { return 1; }
    Features::Profile::ProfileColor GetThemeColor() const override { return {}; }
    Features::Profile::ProfileColor GetThemeColorById(int) const override { return {}; }
    int GetThemesCount() const override { return 9; }
    int GetMinimumThemeId() const override { return 1; }
};

} // namespace Testing
