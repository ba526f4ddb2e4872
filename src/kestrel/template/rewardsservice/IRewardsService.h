#pragma once

#include "kestrel/template/rewardsservice/Reward.h"

namespace Kestrel::Template::Features::RewardsService {

/// A collector's answer for one reward.
struct RewardCollectableInfo {
    bool Collectable = false;
    int CustomCode = 0;
    RewardPtr Reward;
};

struct RewardsCollectionInformation {
    std::vector<RewardCollectableInfo> Information;
};

struct RewardsCollectionResult {
    std::vector<RewardCollectableInfo> Information;
    /// The collectable rewards, as the pre-processors left them.
    RewardsList CollectedRewards;
};

/// Receives the rewards of one type.
class IRewardsServiceCollector {
public:
    virtual ~IRewardsServiceCollector() = default;

    virtual RewardCollectableInfo CanCollect(
        const std::string& reason, const RewardPtr& reward, const Json& extraParams) = 0;
    virtual void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) = 0;
};

/// A collector that takes everything it is offered.
class IRewardsServiceSimpleCollector : public IRewardsServiceCollector {
public:
    RewardCollectableInfo CanCollect(const std::string&, const RewardPtr& reward, const Json&) final
    {
        return {.Collectable = true, .Reward = reward};
    }
};

/// A simple collector that hands the amount to a function, for a service that takes several types.
class AmountCollector final : public IRewardsServiceSimpleCollector {
public:
    using Receiver = std::function<void(const std::string& reason, std::int64_t amount, const Json& extraParams)>;

    explicit AmountCollector(Receiver receiver) : m_Receiver(std::move(receiver)) {}

    void Collect(const std::string& reason, const RewardCollectableInfo& info, const Json& extraParams) override
    {
        m_Receiver(reason, info.Reward->Amount, extraParams);
    }

private:
    Receiver m_Receiver;
};

/// Carries every gain from the feature that grants it to the feature that owns its type.
///
/// A reason names the source: gains end in "_reward", spending in "_used", purchases carry their place.
/// `extraParams` reaches the collectors, the events and the analytics unchanged.
class IRewardsService {
public:
    /// May change a reward in place before it is collected.
    using PreProcessor = std::function<void(const std::string& reason, Reward& reward)>;

    virtual ~IRewardsService() = default;

    Event<std::string, RewardsCollectionInformation, Json> OnRewardsWillBeCollected;
    Event<std::string, RewardsCollectionResult, Json> OnRewardsCollected;

    virtual RewardsCollectionInformation GetCollectionInfo(
        const std::string& reason, const RewardsList& rewards, const Json& extraParams = {}) = 0;
    /// A type without a collector is skipped; a collector's error is logged and the other rewards still arrive. A
    /// pre-processor's error ends the collection and reaches the caller; what was collected before it is saved.
    virtual RewardsCollectionResult Collect(
        const std::string& reason, const RewardsList& rewards, const Json& extraParams = {}) = 0;
    /// Collects one of the alternatives. Without any, nothing is collected or raised.
    virtual std::optional<RewardsCollectionResult> CollectWeighted(const std::string& reason,
        const std::vector<RewardWeightConfig>& weightConfig, const Json& extraParams = {}) = 0;

    /// Pre-processors run in the order they were added, for as long as their owner lives.
    virtual void AddRewardPreProcessor(const Owner* owner, PreProcessor preProcessor) = 0;
    /// Removes the owner's first pre-processor, if it has one.
    virtual void RemoveRewardPreProcessor(const Owner* owner) = 0;
    /// The collector must live as long as the game. Throws when the type is taken, unless `overrideExisting`.
    virtual void AddRewardCollector(
        const std::string& type, IRewardsServiceCollector& collector, bool overrideExisting = false) = 0;
};

} // namespace Kestrel::Template::Features::RewardsService
