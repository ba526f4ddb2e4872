/*
 * Runs the chests from advertisement to payment. A level start refreshes the saved count and the
 * difficulty, which together with the level number choose a row of the remote table. A finished
 * first advertisement draws both rewards of every chest and only then tells the listeners, who
 * read them by chest number. Collect and CollectAll pay from those drawn rewards, so neither has
 * anything to pay before an advertisement has ended.
 */
#include "game/features/boosters/boosterads/BoosterAdsService.h"

#include "game/features/boosters/boosterads/BoosterAdsConstants.h"
#include "game/utils/LevelTable.h"

namespace Features::BoosterAds {
namespace {

using namespace BoosterAdsConstants;
using Game::Utils::LastRowFrom;

Reward ChestAt(const std::vector<Reward>& chests, int number)
{
    // Negative numbers are ruled out before the cast, which would turn them into huge indexes.
    return number >= 0 && number < std::ssize(chests) ? chests[static_cast<std::size_t>(number)] : Reward();
}

} // namespace

BoosterAdsService::BoosterAdsService(Logger logger, BoosterAdsUserModel& model,
    Kestrel::Template::Configs::IConfigService& config, Levels::ILevelsService& levels,
    UserProgress::IUserProgressService& progress, IRewardsService& rewards,
    Kestrel::Template::Advertising::IAdvertisingService& advertising)
    : m_Logger(std::move(logger)),
      m_Model(model),
      m_Config(config),
      m_Levels(levels),
      m_Progress(progress),
      m_Rewards(rewards),
      m_Advertising(advertising)
{
}

void BoosterAdsService::Init()
{
    m_Levels.OnLevelStarted.Subscribe(this, &BoosterAdsService::OnLevelStarted);
    m_Config.ConfigurationDataUpdated.Subscribe(this, &BoosterAdsService::RestCache);
}

void BoosterAdsService::OnLevelStarted(const Levels::LevelServiceLoadMapsResult& level)
{
    // The count and the difficulty are both brought up to date before the event, because listeners
    // ask at once whether picks are left. The event fires on every level start, even if the
    // difficulty is the same.
    m_Model.UpdateData(m_Progress.GetLevel());
    m_LastLoadedLvlDifficulty = level.DifficultLevel;
    OnLastLoadedLvlDifficultyUpdated.SafeInvoke();
}

const BoosterAdsRemoteConfig& BoosterAdsService::Config() const
{
    // Read on first use and kept until the settings change. References and row pointers taken from
    // here point into the cache, so they must not be kept past such a change.
    if (!m_CachedConfig)
        m_CachedConfig = m_Config.GetDataOrDefault<BoosterAdsRemoteConfig>(BoosterAdsRemoteConfigKey);
    return *m_CachedConfig;
}

const BoosterAdsRewardsConfigDifficulty* BoosterAdsService::FindLevelSetupConfig() const
{
    const BoosterAdsRemoteConfig& config = Config();
    // Levels past the table's end are folded back into its last part. With a total of 100 and the
    // last 20 repeated, level 101 reads as 81 and level 130 as 90.
    const int level = Game::Utils::FoldLevel(m_Progress.GetLevel(), config.TotalLevelsCount, config.RepeatLast);
    const auto* row = LastRowFrom(config.Levels, &BoosterAdsRewardsConfigLevel::LevelFrom, level);
    if (!row)
        return nullptr;
    // The search stays within the level's row: if no difficulty there starts low enough, the
    // result is null and earlier level rows are not tried.
    return LastRowFrom(
        row->Difficulties, &BoosterAdsRewardsConfigDifficulty::LevelDifficultyTypeFrom, m_LastLoadedLvlDifficulty);
}

BoosterAdsRewardsConfigDifficulty BoosterAdsService::GetLevelSetupConfig() const
{
    const auto* setup = FindLevelSetupConfig();
    return setup ? *setup : BoosterAdsRewardsConfigDifficulty();
}

bool BoosterAdsService::IsUsedPerLvlAvailable() const
{
    const auto* setup = FindLevelSetupConfig();
    if (!setup)
        return false;
    // A count saved for another level says nothing about this one, so it is ignored. With two
    // attempts per level, counts 0 and 1 leave a pick and 2 does not.
    return m_Model.LastUsageLevelNumber() != m_Progress.GetLevel()
        || m_Model.UsedInLevelCount() < setup->AttemptsPerLevel;
}

void BoosterAdsService::SaveUsed()
{
    m_Model.SetUse(m_Progress.GetLevel());
    OnUsedPerLvlUpdated.SafeInvoke();
}

void BoosterAdsService::UseAds()
{
    // Checked here as well as in the button, so a call without a pick left shows no advertisement.
    if (!Available() || !IsUsedPerLvlAvailable())
        return;
    m_Advertising.ShowPlace(AdsGameCollect, [this](const std::string& placeId, const RewardsList&) {
        m_FirstChestAdsId = placeId;
        // The chests must be filled before the event, as it opens the popup that shows them.
        SetupChests();
        OnAfterAds.SafeInvoke();
    });
}

void BoosterAdsService::UseCollectAllAds()
{
    // Only remembers the place and reports the end of the advertisement. The payment is left to a
    // listener, which knows the picked chest and calls CollectAll.
    m_Advertising.ShowPlace(AdsGameCollectAll, [this](const std::string& placeId, const RewardsList&) {
        m_AllChestsAdsId = placeId;
        OnAfterCollectAllAds.SafeInvoke();
    });
}

void BoosterAdsService::SetupChests()
{
    const auto setup = GetLevelSetupConfig();
    m_FirstChests = FillChests(setup.RewardsFirstChests);
    m_SecondChests = FillChests(setup.RewardsSecondChests);
}

std::vector<Reward> BoosterAdsService::FillChests(const std::vector<RewardWeightConfig>& alternatives) const
{
    std::vector<Reward> chests;
    // Every chest draws on its own from the same list, so equal rewards can turn up in several
    // chests.
    for (int chest = 0; chest < ChestCount; ++chest)
        chests.push_back(GetReward(alternatives));
    return chests;
}

Reward BoosterAdsService::GetReward(const std::vector<RewardWeightConfig>& alternatives) const
{
    const auto drawn = RewardsServiceUtils::SelectWeightedReward(alternatives);
    // A chest holds a single reward, so only the first of the drawn set counts: a set of 100 coins
    // and one Undo gives 100 coins.
    if (drawn && !drawn->Rewards.empty())
        return *drawn->Rewards.front();
    // Reached when nothing could be drawn or the drawn set is empty, and logged once for each
    // reward concerned.
    m_Logger.Error("Emergency reward is used");
    return Config().EmergencyReward;
}

Reward BoosterAdsService::GetFirstChestReward(int chestNumber) const
{
    return ChestAt(m_FirstChests, chestNumber);
}

Reward BoosterAdsService::GetSecondChestReward(int chestNumber) const
{
    return ChestAt(m_SecondChests, chestNumber);
}

void BoosterAdsService::Collect(int chestNumber)
{
    // Pays without counting the pick; SaveUsed does that separately.
    Pay({GetFirstChestReward(chestNumber)}, m_FirstChestAdsId);
}

void BoosterAdsService::CollectAll(int firstChestNumber)
{
    RewardsList others;
    for (int chest = 0; chest < std::ssize(m_SecondChests); ++chest) {
        // The picked chest was already paid by Collect. For pick 1 this adds the second rewards of
        // chests 0 and 2.
        if (chest != firstChestNumber)
            others.Add(GetSecondChestReward(chest));
    }
    Pay(others, m_AllChestsAdsId);
}

void BoosterAdsService::Pay(const RewardsList& rewards, const std::string& placeId)
{
    // The place id goes along with the payment to tell which advertisement earned it.
    m_Rewards.Collect(BoosterAdsRewardsReason, rewards, placeId);
    OnRewardCollected.SafeInvoke();
}

} // namespace Features::BoosterAds
