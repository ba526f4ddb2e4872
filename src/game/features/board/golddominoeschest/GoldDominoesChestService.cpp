/*
 * Counts the gold tiles collected in a level and turns the total into a reward bag on a win.
 * LevelStarted clears the counters, MapLoaded gives the gold tiles their full countdown, and each
 * tap shortens it for the unlocked ones. A tile that goes before its countdown ends adds to the
 * progress, from which LevelWin picks the bag. All of this is driven by the events subscribed in
 * the constructor.
 */
#include "game/features/board/golddominoeschest/GoldDominoesChestService.h"

#include "game/features/board/golddominoeschest/GoldDominoesChestConstants.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/utils/LevelTable.h"

namespace Features::GoldDominoesChest {
namespace {

using namespace GoldDominoesChestConstants;
using namespace MahjongGame;
using MahjongGameBoxTile::BoxTileHelper::GetPlayableDominoes;

bool IsGold(const DominoPtr& tile)
{
    return tile->Id == MahjongConstants::GoldTileIndex;
}

/// Null for any other tile.
std::shared_ptr<GoldDominoesChestDominoFeatureExtension> CountdownOf(const DominoPtr& tile)
{
    return IsGold(tile) ? tile->TryGetExtension<GoldDominoesChestDominoFeatureExtension>() : nullptr;
}

// Narrows down from the folded level to the difficulty and then to the bag. If no level row or
// difficulty entry fits, the list is empty.
std::vector<RewardWeightConfig> FindRewards(
    const GoldDominoesChestRemoteConfig& config, int level, int difficulty, const std::string& bag)
{
    using namespace Game::Utils;
    const auto* row = LastRowFrom(config.Levels, &GoldDominoesChestRemoteConfigLevel::LevelFrom,
        FoldLevel(level, config.TotalLevelsCount, config.RepeatLast));
    const auto* entry = row
        ? LastRowFrom(row->Difficulties, &GoldDominoesChestRemoteConfigDifficulty::LevelDifficultyTypeFrom, difficulty)
        : nullptr;
    return entry ? entry->BagRewards.GetOr(bag) : std::vector<RewardWeightConfig>();
}

} // namespace

GoldDominoesChestService::GoldDominoesChestService(Kestrel::Template::Configs::IConfigService& config,
    IRewardsService& rewards, IMahjongService& mahjongService, MahjongGameBoxTile::IBoxTileService& boxes,
    Levels::ILevelsService& levels, UserProgress::IUserProgressService& progress, Logger logger)
    : m_Config(config),
      m_Rewards(rewards),
      m_MahjongService(mahjongService),
      m_Progress(progress),
      m_Logger(std::move(logger))
{
    rewards.OnRewardsCollected.Subscribe(this, &GoldDominoesChestService::RewardsCollected);
    mahjongService.OnBeforeClick.Subscribe(this, &GoldDominoesChestService::DominoCollected);
    mahjongService.OnForceRemove.Subscribe(this, &GoldDominoesChestService::UpdateGoldProgress);
    boxes.OnTileInBoxDestroyed.Subscribe(this, &GoldDominoesChestService::UpdateGoldProgress);
    mahjongService.OnMapLoaded.Subscribe(this, &GoldDominoesChestService::MapLoaded);
    levels.OnLevelStarted.Subscribe(this, &GoldDominoesChestService::LevelStarted);
    levels.OnWinLevelPostLevelUp.Subscribe(this, &GoldDominoesChestService::LevelWin);
}

std::optional<GoldDominoesChestRemoteConfig> GoldDominoesChestService::RemoteConfig() const
{
    return m_Config.GetDataOrDefault<std::optional<GoldDominoesChestRemoteConfig>>(GoldDominoesChestConfigKey);
}

// None without a config or without bags. The config is a local copy, so the change below doesn't
// reach the stored one.
std::optional<IGoldDominoesChestService::BagCounts> GoldDominoesChestService::BagOpenCount() const
{
    auto config = RemoteConfig();
    if (!config || config->BagOpenCount.empty())
        return std::nullopt;
    // With Small at 5, Big at 10 and Big as the last bag, a level of 12 gold tiles raises Big to
    // 12, while one of 8 changes nothing.
    if (std::ranges::max(config->BagOpenCount.Values()) < m_CurrentLevelGoldPlatesCount)
        config->BagOpenCount[config->LastBag] = m_CurrentLevelGoldPlatesCount;
    return std::move(config->BagOpenCount);
}

// The last bag within reach wins, which relies on the smallest coming first. With Small at 5 and
// Big at 10, a progress of 4 gives none, 7 gives Small and 10 gives Big.
std::optional<std::string> GoldDominoesChestService::CurrentBagType() const
{
    std::optional<std::string> reached;
    for (const auto& [bag, count] : BagOpenCount().value_or(BagCounts())) {
        if (count <= m_CurrentGoldProgress)
            reached = bag;
    }
    return reached;
}

// Sums the gold of all sub-levels, because the progress runs on from one map to the next. The
// event comes last, so listeners read the new counts.
void GoldDominoesChestService::LevelStarted(const Levels::LevelServiceLoadMapsResult& level)
{
    m_LastCollectedRewards.reset();
    m_CollectedExpiredCount = 0;
    m_CurrentGoldProgress = 0;
    m_CurrentLevelGoldPlatesCount = 0;
    for (const auto& subLevel : level.Levels) {
        m_CurrentLevelGoldPlatesCount +=
            static_cast<int>(std::ranges::count_if(GetPlayableDominoes(subLevel.Map.Dominoes), IsGold));
    }
    OnCurrentLevelGoldPlatesInitialized.SafeInvoke();
}

// Runs for each loaded map and leaves the progress alone.
void GoldDominoesChestService::MapLoaded()
{
    for (const DominoPtr& tile : GetPlayableDominoes(m_MahjongService.Dominoes())) {
        if (const auto countdown = CountdownOf(tile))
            countdown->ProgressState = MaxViewGoldPart;
    }
}

// The picked tile is spared: at 1 it still counts, while lowering it to 0 would make it expire by
// its own tap. A gold tile that starts at 4 and is unlocked expires after four taps on other
// tiles.
void GoldDominoesChestService::DominoCollected(const DominoPtr& picked)
{
    for (const DominoPtr& tile : m_MahjongService.Dominoes()) {
        // The cheap tests first: a tap looks at every tile of the board.
        if (!IsGold(tile) || !tile->Unlocked || tile == picked)
            continue;
        if (const auto countdown = CountdownOf(tile))
            --countdown->ProgressState;
    }
    UpdateGoldProgress(picked);
}

void GoldDominoesChestService::UpdateGoldProgress(const DominoPtr& tile)
{
    // Goes by the extension and not by the tile's id, so tiles without a countdown end here.
    const auto gold = tile->TryGetExtension<GoldDominoesChestDominoFeatureExtension>();
    if (!gold)
        return;
    if (gold->Expired()) {
        ++m_CollectedExpiredCount;
        return;
    }
    // A tile can be reported more than once, by a tap and again by a removal; only the first
    // report counts.
    if (std::exchange(gold->Collected, true))
        return;

    ++m_CurrentGoldProgress;
    // The total is raised before both events, so their listeners see this tile included.
    OnGoldDominoCollected.SafeInvoke(tile);
    OnCurrentGoldProgressUpdated.SafeInvoke();
}

void GoldDominoesChestService::LevelWin(const Levels::LevelServiceLoadMapsResult& level)
{
    const auto config = RemoteConfig();
    if (!config)
        return;
    if (config->BagOpenCount.empty()) {
        m_Logger.Error("\"{0}\" names no bag", GoldDominoesChestConfigKey);
        return;
    }
    // Too little progress for the smallest bag means no reward, and that is no error.
    const std::string bag = CurrentBagType().value_or("");
    if (bag.empty())
        return;

    // The player's level has risen already; the displayed one is still the level just won.
    const int number = m_Progress.GetDisplayedLevel();
    const auto choices = FindRewards(*config, number, level.DifficultLevel, bag);
    if (!m_Rewards.CollectWeighted(GoldDominoesChestRewardReason, choices, bag))
        m_Logger.Error(
            "The bag \"{0}\" has no rewards for level {1} with difficulty {2}", bag, number, level.DifficultLevel);
}

// Hears of rewards from other sources too, so the reason filters them. The result is kept until
// the next level starts.
void GoldDominoesChestService::RewardsCollected(
    const std::string& reason, const RewardsCollectionResult& result, const Json&)
{
    if (reason == GoldDominoesChestRewardReason)
        m_LastCollectedRewards = result.CollectedRewards;
}

} // namespace Features::GoldDominoesChest
