/*
 * Declares two services: one changes and registers the player's profile, the other counts special
 * wins. Changes of name, avatar and theme stay in the storage's memory until a save or the first
 * registration writes them. The statistics start counting after Init and ask the other features
 * for their state at the moment of each win.
 */
#pragma once

#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/events/coinsrush/ICoinsRushConditionsProcessor.h"
#include "game/features/player/profile/IProfileService.h"
#include "game/features/player/profile/ProfileModels.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/wordfilter/IWordFilterService.h"

namespace Features::Profile {

class ProfileService final : public IProfileService {
public:
    explicit ProfileService(ProfileStorage& storage);

    bool IsRegistered() const override { return m_Storage.IsRegistered(); }
    bool IsEditMode() const override { return m_IsEditMode; }
    void SetIsEditMode(bool isEditMode) override { m_IsEditMode = isEditMode; }
    // Keeps a name that is already set, otherwise makes one from "Guest" and a number from 0 to
    // 999. Only the first registration saves, so for a registered player the new ids stay in
    // memory; the event is raised either way.
    void RegisterDefault(int avatarId, int themeId) override;
    // Takes the text as it is; the name rules are not applied here.
    void SetName(std::string name) override { m_Storage.SetName(std::move(name)); }
    void SetAvatarId(int id) override { m_Storage.SetAvatarId(id); }
    void SetThemeId(int id) override { m_Storage.SetThemeId(id); }
    std::string GetName() const override { return m_Storage.Name().value_or(""); }
    int GetCurrentAvatarId() const override { return m_Storage.AvatarId(); }
    int GetCurrentThemeId() const override { return m_Storage.ThemeId(); }
    void SaveProfile() override;
    // Saves without raising OnProfileSaved, so its listeners don't take this for a change by the
    // player.
    void SaveSilently() override { m_Storage.SaveData(); }
    // Writes nothing when the player is registered already.
    void Register() override;

private:
    IProfileStorage& m_Storage;
    // Not part of the stored record, so each start begins with it off.
    bool m_IsEditMode = false;
};

class ProfileGeneralStatsService final : public IProfileGeneralStatsService, public Owner {
public:
    ProfileGeneralStatsService(ProfileGeneralStats& stats, Levels::ILevelsService& levels,
        UserProgress::IUserProgressService& progress, GoldDominoesChest::IGoldDominoesChestService& goldChest,
        CoinsRush::ICoinsRushConditionsProcessor& coinsRush)
        : m_Stats(stats), m_Levels(levels), m_Progress(progress), m_GoldChest(goldChest), m_CoinsRush(coinsRush)
    {
    }

    void Init() override;
    int FirstTryWins() const override { return m_Stats.m_FirstTryWins; }
    int FairyGifts() const override { return m_Stats.m_FairyGifts; }
    int CoinsRushWins() const override { return m_Stats.m_CoinsRushWins; }

private:
    // Tests its three conditions separately, so one win can raise all three counts; the model is
    // saved once, even when none rose.
    void CountWin();

    ProfileGeneralStats& m_Stats;
    Levels::ILevelsService& m_Levels;
    UserProgress::IUserProgressService& m_Progress;
    GoldDominoesChest::IGoldDominoesChestService& m_GoldChest;
    CoinsRush::ICoinsRushConditionsProcessor& m_CoinsRush;
};

} // namespace Features::Profile
