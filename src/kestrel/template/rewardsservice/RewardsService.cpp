/*
 * Takes rewards from whoever grants them to the collector registered for their type. A collection
 * first asks the collectors what they accept, announces it, then pre-processes and hands over each
 * accepted reward within one joint save, and finally announces the result. Collector errors are
 * logged and passed over, while a pre-processor's error stops the run and is thrown again after
 * the save block.
 */
#include "kestrel/template/rewardsservice/RewardsService.h"

#include "engine/device/Preferences.h"

namespace Kestrel::Template::Features::RewardsService {

RewardsCollectionInformation RewardsService::GetCollectionInfo(
    const std::string& reason, const RewardsList& rewards, const Json& extraParams)
{
    RewardsCollectionInformation collection;
    for (const auto& reward : rewards) {
        try {
            auto* collector = m_RewardCollectors.GetOr(reward->Type);
            // A type without a collector still gets an entry, marked as not collectable. A
            // collector that throws leaves none, so the answer can be shorter than the list and
            // must not be matched to it by index.
            collection.Information.push_back(collector ? collector->CanCollect(reason, reward, extraParams)
                                                       : RewardCollectableInfo{.Reward = reward});
        } catch (const std::exception& error) {
            LogFailure("GetCollectionInfo", reward->Type, error);
        }
    }
    return collection;
}

RewardsCollectionResult RewardsService::Collect(
    const std::string& reason, const RewardsList& rewards, const Json& extraParams)
{
    // Asked once; the same answers serve the first event, the loop and the result.
    const auto collection = GetCollectionInfo(reason, rewards, extraParams);
    OnRewardsWillBeCollected.SafeInvoke(reason, collection, extraParams);

    RewardsCollectionResult result{.Information = collection.Information};
    // A pre-processor's failure ends the collection; what was collected before it still goes to the disk.
    std::exception_ptr failure;
    // Each balance saves itself as it changes; a kill between two of them would pay part of the rewards.
    Preferences::SaveTogetherOrLater([&] {
        for (const auto& entry : collection.Information) {
            if (!entry.Collectable)
                continue;
            try {
                // Changes the shared reward in place. If a pre-processor doubles 100 coins and the
                // collector's answer kept the same reward, the collector receives 200 and the
                // caller's list shows 200 as well.
                PreProcess(reason, *entry.Reward);
            } catch (...) {
                // Kept rather than thrown, so the block ends normally and the saving can finish.
                failure = std::current_exception();
                return;
            }
            try {
                // Looked up by the type the reward has after pre-processing.
                m_RewardCollectors.at(entry.Reward->Type)->Collect(reason, entry, extraParams);
            } catch (const std::exception& error) {
                LogFailure("Collect", entry.Reward->Type, error);
            }
            // Reached after a logged collector error too, so the list tells what was handed over.
            result.CollectedRewards.push_back(entry.Reward);
        }
    });
    // Leaves before the second event, so its listeners don't hear of a collection that broke off.
    if (failure)
        std::rethrow_exception(failure);

    OnRewardsCollected.SafeInvoke(reason, result, extraParams);
    return result;
}

std::optional<RewardsCollectionResult> RewardsService::CollectWeighted(
    const std::string& reason, const std::vector<RewardWeightConfig>& weightConfig, const Json& extraParams)
{
    const auto chosen = RewardsServiceUtils::SelectWeightedReward(weightConfig);
    if (!chosen)
        return std::nullopt;
    return Collect(reason, chosen->Rewards, extraParams);
}

void RewardsService::AddRewardPreProcessor(const Owner* owner, PreProcessor preProcessor)
{
    // Keeps the owner's lifetime and not the owner, so the entry can still be checked after the
    // owner has gone.
    m_RewardPreProcessors.push_back({owner->GetLifetime(), std::move(preProcessor)});
}

void RewardsService::RemoveRewardPreProcessor(const Owner* owner)
{
    const auto found =
        std::ranges::find(m_RewardPreProcessors, owner->GetLifetime(), &OwnedPreProcessor::OwnerLifetime);
    if (found != m_RewardPreProcessors.end())
        m_RewardPreProcessors.erase(found);
}

void RewardsService::AddRewardCollector(
    const std::string& type, IRewardsServiceCollector& collector, bool overrideExisting)
{
    if (overrideExisting)
        m_RewardCollectors[type] = &collector;
    else
        m_RewardCollectors.Add(type, &collector);
}

void RewardsService::PreProcess(const std::string& reason, Reward& reward) const
{
    // Runs over a copy, so a pre-processor may add or remove others meanwhile. The lifetime is
    // checked at each turn, as an earlier one may have ended a later one's owner; ended entries
    // are skipped, not erased.
    for (const auto& preProcessor : std::vector(m_RewardPreProcessors)) {
        if (!preProcessor.OwnerLifetime->Ended)
            preProcessor.Run(reason, reward);
    }
}

void RewardsService::LogFailure(std::string_view method, const std::string& type, const std::exception& error) const
{
    m_Logger.Error("Exception occurred in {0} method for {1}: {2}", method, type, error);
}

} // namespace Kestrel::Template::Features::RewardsService
