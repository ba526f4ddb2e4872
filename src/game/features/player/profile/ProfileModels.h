/*
 * Defines what the profile keeps between sessions: the registration with name, avatar and theme,
 * the counts of special wins, and two values for analytics. A save of the profile's storage writes
 * its recorded fields together, so an unsaved change of one goes out with the next save of
 * another.
 */
#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"

/// The profile's models save only through `SaveData`, so that a name being typed stays in memory.
namespace Features::Profile {

// The part of the storage that ProfileService works with, without the save model's base class.
class IProfileStorage {
public:
    virtual ~IProfileStorage() = default;

    virtual bool IsRegistered() const = 0;
    virtual void SetIsRegistered(bool isRegistered) = 0;
    // Has no value until a name is set; the service hands that out as an empty string.
    virtual const std::optional<std::string>& Name() const = 0;
    virtual void SetName(std::optional<std::string> name) = 0;
    virtual int AvatarId() const = 0;
    virtual void SetAvatarId(int id) = 0;
    virtual int ThemeId() const = 0;
    virtual void SetThemeId(int id) = 0;
    virtual void SaveData() = 0;
};

class ProfileStorage : public BaseSaveModel<ProfileStorage>, public IProfileStorage {
public:
    bool IsRegistered() const override { return m_IsRegistered; }
    void SetIsRegistered(bool isRegistered) override { m_IsRegistered = isRegistered; }
    const std::optional<std::string>& Name() const override { return m_Name; }
    void SetName(std::optional<std::string> name) override { m_Name = std::move(name); }
    int AvatarId() const override { return m_AvatarId; }
    void SetAvatarId(int id) override { m_AvatarId = id; }
    int ThemeId() const override { return m_ThemeId; }
    void SetThemeId(int id) override { m_ThemeId = id; }
    void SaveData() override { Save(); }

    // The member names are the keys of the stored JSON, so renaming a field cuts it off from the
    // values players have saved.
    RECORD(m_IsRegistered, m_Name, m_AvatarId, m_ThemeId)

private:
    bool m_IsRegistered = false;
    std::optional<std::string> m_Name;
    // 0 until one is set, which is below the smallest id offered for choice, 1.
    int m_AvatarId = 0;
    int m_ThemeId = 0;
};

class ProfileGeneralStats : public BaseSaveModel<ProfileGeneralStats> {
public:
    int m_FirstTryWins = 0;
    int m_FairyGifts = 0;
    int m_CoinsRushWins = 0;

    void SaveData() { Save(); }

    RECORD(m_FirstTryWins, m_FairyGifts, m_CoinsRushWins)
};

class ProfileAnalyticsStorage : public BaseSaveModel<ProfileAnalyticsStorage> {
public:
    // The property's name with "m_" in front is the field that RECORD has to list.
    SAVED_PROPERTY(int, ModificationsCount, 0)
    SAVED_PROPERTY(bool, IsAutoFilled, false)

    RECORD(m_ModificationsCount, m_IsAutoFilled)
};

} // namespace Features::Profile
