#pragma once

#include "engine/core/Core.h"
#include "engine/core/Random.h"

namespace Features::Profile {

/// Red, green, blue and alpha in 0..1.
struct ProfileColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const ProfileColor&) const = default;
    RECORD(r, g, b, a)
};

/// What draws one avatar: a picture source and the colour behind it.
struct ProfileAvatarData {
    /// Empty when the catalogue has no picture of that id.
    std::string Avatar;
    ProfileColor AvatarBackground;
};

/// The catalogue of avatars and themes, and the way into the profile's popups. Ids are never renumbered: league
/// bots and coins-rush opponents store them, so new faces and colours are appended.
class IProfileSystem {
public:
    virtual ~IProfileSystem() = default;

    /// The name entry was asked for, from this place.
    Event<std::string> OnProfileCreationPopupOpened;
    /// The profile card was asked for, from this place.
    Event<std::string> OnProfilePopupOpened;

    /// The name entry is on its way in.
    virtual bool ProfileCreationPopupOpened() const = 0;
    /// The edit panel opened after the name entry is up and not hiding yet.
    virtual bool ProfilePopupOpened() const = 0;

    /// Reads the catalogue; it is complete when this ends.
    virtual Task<> Init() = 0;
    virtual void OpenProfileCreationPopup(std::string triggerPlace) = 0;
    virtual void OpenProfile(std::string triggerPlace) = 0;
    virtual void OpenEditProfile() = 0;

    virtual ProfileAvatarData GetAvatarData() const = 0;
    virtual ProfileAvatarData GetAvatarDataById(int id) const = 0;
    /// Entry 0, the placeholder, included: built-in avatars are `GetMinimumAvatarId()` up to this, exclusive.
    virtual int GetAvatarsCount() const = 0;
    virtual int GetMinimumAvatarId() const = 0;
    virtual ProfileColor GetThemeColor() const = 0;
    virtual ProfileColor GetThemeColorById(int id) const = 0;
    virtual int GetThemesCount() const = 0;
    virtual int GetMinimumThemeId() const = 0;
};

/// A face or a colour that a player has not chosen, drawn uniformly from the catalogue's own.
inline int DrawAvatarId(const IProfileSystem& system)
{
    const int least = system.GetMinimumAvatarId();
    return Random::Shared().Next(least, std::max(least, system.GetAvatarsCount()));
}

inline int DrawThemeId(const IProfileSystem& system)
{
    const int least = system.GetMinimumThemeId();
    return Random::Shared().Next(least, std::max(least, system.GetThemesCount()));
}

} // namespace Features::Profile
