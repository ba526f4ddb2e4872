/*
 * Holds the win streak service and its remote settings. The streak lives in two places: in the
 * saved model between levels, and in m_SavedStreak during one. The multipliers are a copy of the
 * settings, refreshed by Init, Reinitialize and GetCurrentMult; Mults and the capped streak read
 * that copy, so Init has to run before them.
 */
#pragma once

#include "game/features/levelend/winstreak/IWinStreakService.h"
#include "game/features/levelend/winstreak/WinStreakUserModel.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/platform/reinitialization/IReinitializationService.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Features::WinStreak {

// With these defaults no reward is multiplied.
struct WinStreakRemoteConfig {
    int MinLevel = 0;
    std::vector<float> Mults;

    RECORD(MinLevel, Mults)
};

class WinStreakService final : public IWinStreakService,
                               public Kestrel::Platform::Reinitialization::IReinitializationParticipant,
                               public Owner {
public:
    WinStreakService(Levels::ILevelsService& levels, WinStreakUserModel& model,
        Kestrel::Template::Configs::IConfigService& config, IRewardsService& rewards,
        UserProgress::IUserProgressService& progress,
        Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization);

    void Init() override;

    int GetMinLevel() const override { return Settings().MinLevel; }
    // With a minimum of 5, level 5 is not enough and level 6 is.
    bool Available() const override { return GetMinLevel() < m_Progress.GetLevel(); }
    std::vector<float> Mults() const override { return m_Mults; }
    // A stake of 0 also falls through to the model, where the level's start has stored 0.
    int CurrentStreak() const override { return m_SavedStreak > 0 ? m_SavedStreak : m_Model.CurrentStreak(); }
    int CurrentStreakNormalized() const override
    {
        // With three multipliers a streak of 5 gives 3; with none, the result is 0.
        return std::clamp(CurrentStreak(), 0, static_cast<int>(m_Mults.size()));
    }
    float GetCurrentMult() override;

    Task<> Reinitialize(ReinitializationProgress) override;

private:
    // One more than this is 0, so a win with no level started stores an empty streak.
    static constexpr int NoLevel = -1;

    WinStreakRemoteConfig Settings() const;
    void OnLevelStarted();
    void OnLevelInterrupted();
    void OnLevelWon();
    void RewardPreProcessor(const std::string& reason, Reward& reward);

    WinStreakUserModel& m_Model;
    Kestrel::Template::Configs::IConfigService& m_Config;
    IRewardsService& m_Rewards;
    UserProgress::IUserProgressService& m_Progress;
    Kestrel::Platform::Reinitialization::IReinitializationService& m_Reinitialization;
    /// The streak at stake in the present level.
    int m_SavedStreak = NoLevel;
    // May lag behind the remote settings until the next refresh.
    std::vector<float> m_Mults;
};

} // namespace Features::WinStreak
