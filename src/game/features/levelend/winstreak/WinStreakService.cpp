/*
 * Multiplies the coins of a level's reward by a factor that depends on the wins in a row. Starting
 * a level moves the saved streak into memory and stores 0; a win past the minimum level stores it
 * one higher, and an interruption forgets it. The reward has to be collected after the win is
 * handled, so that it is paid at the raised streak.
 */
#include "game/features/levelend/winstreak/WinStreakService.h"

#include "engine/core/Amounts.h"
#include "game/features/economy/currencycoins/CurrencyCoinsConstants.h"
#include "game/features/levelend/levelrewards/LevelRewardsConstants.h"

namespace Features::WinStreak {

WinStreakService::WinStreakService(Levels::ILevelsService& levels, WinStreakUserModel& model,
    Kestrel::Template::Configs::IConfigService& config, IRewardsService& rewards,
    UserProgress::IUserProgressService& progress,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization)
    : m_Model(model), m_Config(config), m_Rewards(rewards), m_Progress(progress), m_Reinitialization(reinitialization)
{
    levels.OnLevelStarted.Subscribe(this, &WinStreakService::OnLevelStarted);
    levels.OnLevelInterrupted.Subscribe(this, &WinStreakService::OnLevelInterrupted);
    levels.OnWinLevelPostLevelUp.Subscribe(this, &WinStreakService::OnLevelWon);
}

void WinStreakService::Init()
{
    m_Mults = Settings().Mults;
    m_Rewards.AddRewardPreProcessor(this, std::bind_front(&WinStreakService::RewardPreProcessor, this));
    m_Reinitialization.AddParticipant(*this);
}

float WinStreakService::GetCurrentMult()
{
    // Refreshed before the streak is capped by the list's size, so the index below fits the list
    // just read. With no multipliers the streak is capped to 0 and the result is 1.
    m_Mults = Settings().Mults;
    const int streak = CurrentStreakNormalized();
    return streak == 0 ? 1 : m_Mults[streak - 1];
}

Task<> WinStreakService::Reinitialize(ReinitializationProgress)
{
    m_SavedStreak = NoLevel;
    m_Mults = Settings().Mults;
    return {};
}

WinStreakRemoteConfig WinStreakService::Settings() const
{
    return m_Config.GetDataOrDefault<WinStreakRemoteConfig>(WinStreakConstants::RemoteConfigKey);
}

void WinStreakService::OnLevelStarted()
{
    m_SavedStreak = m_Model.CurrentStreak();
    m_Model.SetCurrentStreak(0);
}

void WinStreakService::OnLevelInterrupted()
{
    m_Model.SetCurrentStreak(0);
    m_SavedStreak = NoLevel;
}

void WinStreakService::OnLevelWon()
{
    // Up to the minimum level the 0 stored at the start stays, so such wins build no streak.
    if (Available())
        m_Model.SetCurrentStreak(m_SavedStreak + 1);
    m_SavedStreak = NoLevel;
}

void WinStreakService::RewardPreProcessor(const std::string& reason, Reward& reward)
{
    if (reason != LevelRewards::LevelRewardsConstants::LevelRewardsReason
        || reward.Type != CurrencyCoins::CurrencyCoinsConstants::CurrencyCoinsName)
        return;
    // A factor of 1 or less leaves the amount alone; 25 coins at 1.5 become 37.
    if (const float multiplier = GetCurrentMult(); multiplier > 1)
        reward.Amount = Engine::Amounts::Scale(reward.Amount, multiplier);
}

} // namespace Features::WinStreak
