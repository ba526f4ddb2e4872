/*
 * Runs a daily window in which rewarded ads advance a counter that unlocks chests. Activate starts
 * or resumes the window and sets a timer; when that runs out, or a saved window turns out to be
 * over, earned but unclaimed chests are paid, the model is reset and a new window is drawn.
 * Progress, claims and chest contents live in the user model, while limits and ad counts are read
 * from the config when needed. Payment goes through PayChest, which refuses a chest already
 * claimed.
 */
#include "game/features/events/adsdailyprogress/AdsDailyProgressService.h"

#include "engine/core/Random.h"
#include "engine/device/Preferences.h"
#include "game/features/events/adsdailyprogress/AdsDailyProgressConstants.h"
#include "game/utils/LevelTable.h"

namespace Features::AdsDailyProgress {

using namespace AdsDailyProgressConstants;

AdsDailyProgressService::AdsDailyProgressService(AdsDailyProgressUserModel& model,
    Kestrel::Template::Configs::IConfigService& config, IRewardsService& rewards,
    Kestrel::Template::Advertising::IAdvertisingService& ads, UserProgress::IUserProgressService& progress,
    Kestrel::Template::Features::LiveOps::Tools::ILiveOpsServiceTools& liveOps,
    Kestrel::Platform::Reinitialization::IReinitializationService& reinitialization, Logger logger)
    : m_Model(model),
      m_Config(config),
      m_Rewards(rewards),
      m_Ads(ads),
      m_Progress(progress),
      m_LiveOps(liveOps),
      m_Reinitialization(reinitialization),
      m_Logger(std::move(logger))
{
}

void AdsDailyProgressService::Init()
{
    m_Timer.OnTimeEnded.Subscribe(this, &AdsDailyProgressService::WindowEnded);
    m_Ads.PlaceWasRewarded.Subscribe(this, &AdsDailyProgressService::UpdateAdsProgress);
    m_LiveOps.ActivationService().AddListener(*this);
    m_Reinitialization.AddParticipant(*this);
}

AdsDailyProgressRemoteConfig AdsDailyProgressService::Config() const
{
    return m_Config.GetDataOrDefault<AdsDailyProgressRemoteConfig>(AdsDailyProgressRemoteConfigKey);
}

std::int64_t AdsDailyProgressService::GetLastStartTime() const
{
    std::int64_t reset = Config().ResetTimeSec;
    if (reset < 0 || reset >= SecInDay) {
        m_Logger.Error("ResetTimeSec {0} lies outside a day; it is taken modulo one", reset);
        // The remainder keeps the sign of the dividend, so a day is added before the second
        // modulo: -3600 becomes 82800 (23:00), and 90000 becomes 3600 (01:00).
        reset = (reset % SecInDay + SecInDay) % SecInDay;
    }
    const std::int64_t begin = LocalTodaySeconds() + reset;
    return LocalNowSeconds() < begin ? begin - SecInDay : begin;
}

bool AdsDailyProgressService::Activate()
{
    // Only the call that activates gives true. The flag is set after both checks, so a call
    // refused for the level or a lacking config can succeed later.
    if (m_IsActivated || !m_Config.ContainsKey(AdsDailyProgressRemoteConfigKey))
        return false;
    if (m_Progress.GetLevel() < Config().OpenAtLvl)
        return false;
    m_IsActivated = true;
    CheckProgress();
    return true;
}

void AdsDailyProgressService::CheckProgress()
{
    const std::int64_t now = LocalNowSeconds();
    // A saved window that is already over is closed first, which pays its chests before a new one
    // is drawn.
    if (m_Model.IsActive() && now >= m_Model.LastStartTime() + SecInDay) {
        WindowEnded();
        return;
    }
    if (m_Model.IsActive()) {
        m_Timer.Init(static_cast<double>(GetLastStartTime() - now + SecInDay));
        return;
    }
    LaunchNewProgress();
}

void AdsDailyProgressService::WindowEnded()
{
    // The chests that the window owes, their marks and the next window reach the disk together.
    int paid = 0;
    Preferences::SaveTogether([&] {
        const auto config = Config();
        // Paying reads the chests, progress and claims in the model, so it comes before the reset;
        // one config copy serves all chests.
        for (int chest = 0; chest < static_cast<int>(m_Model.Chests().size()); ++chest)
            paid += PayChest(chest, config) ? 1 : 0;
        m_Model.ResetAll();
        LaunchNewProgress();
    });
    // Listeners hear of the paid chests only after the save block, when the model has already been
    // reset.
    for (int i = 0; i < paid; ++i)
        OnChestClaimed.SafeInvoke();
}

void AdsDailyProgressService::LaunchNewProgress()
{
    const auto config = Config();
    const auto* row =
        Game::Utils::LastRowFrom(config.Levels, &AdsDailyProgressLevelChests::LevelFrom, m_Progress.GetLevel());
    if (!row) {
        m_Logger.Error("No chests are set for level {0}; no window starts", m_Progress.GetLevel());
        return;
    }
    // Contents are drawn once and stored, so what GetChestReward shows is what PayChest gives.
    std::vector<std::vector<Reward>> chests;
    for (const auto& alternatives : row->Chests)
        chests.push_back(GetReward(alternatives, config.EmergencyReward));

    const std::int64_t start = GetLastStartTime();
    Preferences::SaveTogether([&] {
        m_Model.Start(start);
        m_Model.SetupChests(std::move(chests));
    });
    // Seconds to the window's end: with a start at 01:00 and a time of 00:30 the next day, 86400 -
    // 84600 leaves 1800.
    m_Timer.Init(static_cast<double>(start - LocalNowSeconds() + SecInDay));
    OnRestart.SafeInvoke();
}

std::vector<Reward> AdsDailyProgressService::GetReward(
    const std::vector<RewardWeightConfig>& alternatives, const Reward& emergency) const
{
    int total = 0;
    for (const auto& alternative : alternatives)
        total += std::max(0, alternative.Weight);
    if (total >= 1) {
        // Weights 3, 0 and 1 total 4. A draw of 3 is met by the first alternative; a draw of 4
        // passes the first two, where the sum stands at 3, and takes the last. Negative weights
        // count as 0, and an alternative of weight 0 is never chosen.
        const int drawn = Random::Shared().Next(1, total + 1);
        int sum = 0;
        for (const auto& alternative : alternatives) {
            sum += std::max(0, alternative.Weight);
            if (sum >= drawn) {
                std::vector<Reward> rewards;
                for (const auto& reward : alternative.Rewards)
                    rewards.push_back(*reward);
                return rewards;
            }
        }
    }
    m_Logger.Error("Emergency reward is used");
    return {emergency};
}

bool AdsDailyProgressService::PayChest(int chest, const AdsDailyProgressRemoteConfig& config)
{
    // The range tests come first, since the comparisons after them index the lists; the config may
    // list fewer counts than the model has chests.
    if (chest < 0 || chest >= static_cast<int>(m_Model.Chests().size())
        || chest >= static_cast<int>(config.AdsCountProgress.size())
        || m_Model.CurrentProgress() < config.AdsCountProgress[chest] || IsChestClaimed(chest))
        return false;

    RewardsList rewards;
    for (const auto& reward : m_Model.Chests()[chest])
        rewards.Add(reward);
    // The reward and its mark are saved together; apart, an interruption could leave a reward paid
    // but unmarked.
    Preferences::SaveTogether([&] {
        m_Rewards.Collect(RewardCollectReason, rewards, Json::Object({{RewardPoint, chest}}));
        m_Model.ClaimChest(chest);
    });
    return true;
}

void AdsDailyProgressService::ClaimChest(int chest)
{
    if (PayChest(chest, Config()))
        OnChestClaimed.SafeInvoke();
}

void AdsDailyProgressService::UpdateAdsProgress(const std::string& placeId)
{
    // Any rewarded ad advances the chests, but only the popup's own place uses up the daily limit.
    if (placeId == AdsDailyProgressPlace) {
        m_Model.UpdateDailyLimitAds();
        OnAfterAds.SafeInvoke();
    }
    m_Model.UpdateProgress();
    OnProgressUpdated.SafeInvoke();
}

std::vector<Reward> AdsDailyProgressService::GetChestReward(int chest) const
{
    if (chest >= 0 && chest < static_cast<int>(m_Model.Chests().size()))
        return m_Model.Chests()[chest];
    m_Logger.Error("Emergency reward is used");
    return {Config().EmergencyReward};
}

std::pair<int, int> AdsDailyProgressService::GetDailyLimit() const
{
    return {m_Model.CurrentDailyLimitAds(), Config().DailyLimitAds};
}

int AdsDailyProgressService::GetAdsCountForChest(int chest) const
{
    const auto counts = Config().AdsCountProgress;
    return chest >= 0 && chest < static_cast<int>(counts.size()) ? counts[chest] : 0;
}

std::optional<RewardsList> AdsDailyProgressService::GetAdsRewards() const
{
    const auto place = m_Ads.GetPlaceFacade(AdsDailyProgressPlace);
    return place ? std::make_optional(place->Rewards()) : std::nullopt;
}

bool AdsDailyProgressService::IsCanClaimChest(int chest) const
{
    const auto counts = Config().AdsCountProgress;
    // Tests the progress only; a claimed chest still passes, so GetAvailableChestsCount checks
    // that separately.
    return chest >= 0 && chest < static_cast<int>(counts.size()) && m_Model.CurrentProgress() >= counts[chest];
}

bool AdsDailyProgressService::IsChestClaimed(int chest) const
{
    return std::ranges::count(m_Model.ClaimedChests(), chest) > 0;
}

int AdsDailyProgressService::GetAvailableChestsCount() const
{
    int count = 0;
    for (int chest = 0; chest < static_cast<int>(m_Model.Chests().size()); ++chest)
        count += IsCanClaimChest(chest) && !IsChestClaimed(chest) ? 1 : 0;
    return count;
}

bool AdsDailyProgressService::IsAllChestClaimed() const
{
    // Comparing sizes is enough because PayChest marks a chest at most once per window; with no
    // chests the answer is true as well.
    return m_Model.Chests().size() == m_Model.ClaimedChests().size();
}

Task<> AdsDailyProgressService::Reinitialize(ReinitializationProgress)
{
    // Lets Activate run again afterwards; stopping the timer keeps the old window from ending
    // meanwhile. The subscriptions made in Init stay.
    m_IsActivated = false;
    m_Timer.Stop();
    return {};
}

} // namespace Features::AdsDailyProgress
