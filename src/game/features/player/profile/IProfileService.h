#pragma once

#include "engine/core/Core.h"

namespace Features::Profile {

/// The player's name, avatar and theme. Setters change what is in memory; `Register` and `SaveProfile` store it.
class IProfileService {
public:
    virtual ~IProfileService() = default;

    /// After every `SaveProfile`.
    Event<> OnProfileSaved;
    /// At the end of every `RegisterDefault`.
    Event<> OnProfileRegisteredByDefault;

    virtual bool IsRegistered() const = 0;
    /// In memory only: the profile card's edit panel is open.
    virtual bool IsEditMode() const = 0;
    virtual void SetIsEditMode(bool isEditMode) = 0;
    /// Names an unnamed player "Guest" and a number, takes the avatar and theme, and registers.
    virtual void RegisterDefault(int avatarId, int themeId) = 0;
    virtual void SetName(std::string name) = 0;
    virtual void SetAvatarId(int id) = 0;
    virtual void SetThemeId(int id) = 0;
    /// Empty while the player has none.
    virtual std::string GetName() const = 0;
    virtual int GetCurrentAvatarId() const = 0;
    virtual int GetCurrentThemeId() const = 0;
    virtual void SaveProfile() = 0;
    /// Stores what is in memory without telling anybody, for a change that the player did not make.
    virtual void SaveSilently() = 0;
    /// The first call stores the profile as it is in memory; later ones do nothing.
    virtual void Register() = 0;
};

/// Lifetime statistics of the profile card.
class IProfileGeneralStatsService {
public:
    virtual ~IProfileGeneralStatsService() = default;

    virtual void Init() = 0;
    virtual int FirstTryWins() const = 0;
    virtual int FairyGifts() const = 0;
    virtual int CoinsRushWins() const = 0;
};

} // namespace Features::Profile
