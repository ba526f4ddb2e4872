#pragma once

#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/IProfileSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationAvatarsSystem.h"
#include "kestrel/platform/socialauthentication/ISocialAuthenticationService.h"

namespace Features::Profile {

struct ProfileAvatarBackgroundData {
    int Id = 0;
    ProfileColor Color;

    RECORD(Id, Color)
};

/// A set of colours by id, 0 to `Count` - 1, each once.
struct ProfileColorConfigAsset {
    std::vector<ProfileAvatarBackgroundData> m_Data;

    int Count() const { return static_cast<int>(m_Data.size()); }
    /// Throws when an id is out of range or missing.
    void Validate() const;
    /// The first entry with this id; entry 0's for an id it lacks.
    ProfileColor ColorOf(int id) const;

    RECORD(m_Data)
};

class ProfileSystem final : public IProfileSystem, public Owner {
public:
    ProfileSystem(Kestrel::Platform::PopupManager::IPopupManager& popups, IProfileService& profile,
        Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService& social,
        Kestrel::Platform::SocialAuthentication::ISocialAuthenticationAvatarsSystem& avatars)
        : m_Popups(popups), m_Profile(profile), m_Social(social), m_SocialAvatars(avatars)
    {
    }

    bool ProfileCreationPopupOpened() const override { return m_ProfileCreationPopupOpened; }
    bool ProfilePopupOpened() const override { return m_ProfilePopupOpened; }

    Task<> Init() override;
    void OpenProfileCreationPopup(std::string triggerPlace) override;
    void OpenProfile(std::string triggerPlace) override;
    void OpenEditProfile() override;

    ProfileAvatarData GetAvatarData() const override { return GetAvatarDataById(m_Profile.GetCurrentAvatarId()); }
    ProfileAvatarData GetAvatarDataById(int id) const override;
    int GetAvatarsCount() const override { return static_cast<int>(m_Avatars.size()); }
    int GetMinimumAvatarId() const override { return 1; }
    ProfileColor GetThemeColor() const override { return GetThemeColorById(m_Profile.GetCurrentThemeId()); }
    ProfileColor GetThemeColorById(int id) const override { return m_Themes.ColorOf(id); }
    int GetThemesCount() const override { return m_Themes.Count(); }
    int GetMinimumThemeId() const override { return 1; }

    static ProfileColorConfigAsset LoadColors(const std::string& path);

private:
    Task<> WaitWhileOpening(Kestrel::Platform::PopupManager::PopupPtr popup,
        Kestrel::Platform::PopupManager::PopupState until, bool ProfileSystem::* flag);
    bool IsFacebookSignedIn() const;
    /// The account's picture, where the account and a file of it are there.
    std::optional<std::string> FacebookPicture() const;
    /// One of the profile's popups is still on the screen or on its way.
    bool IsOpening() const;
    void CheckFacebookAvatar();

    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    IProfileService& m_Profile;
    Kestrel::Platform::SocialAuthentication::ISocialAuthenticationService& m_Social;
    Kestrel::Platform::SocialAuthentication::ISocialAuthenticationAvatarsSystem& m_SocialAvatars;
    bool m_ProfileCreationPopupOpened = false;
    bool m_ProfilePopupOpened = false;
    Kestrel::Platform::PopupManager::PopupPtr m_Current;
    ProfileColorConfigAsset m_Backgrounds;
    ProfileColorConfigAsset m_Themes;
    /// The picture of each id, in order.
    std::vector<std::string> m_Avatars;
};

} // namespace Features::Profile
