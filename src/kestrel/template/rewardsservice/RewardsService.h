/*
 * Pays out lists of rewards by handing them to the collectors registered under their types, once
 * the registered pre-processors have adjusted them. Collectors and pre-processors are kept from
 * one collection to the next, so register them before the first collection that needs them.
 */
#pragma once

#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Features::RewardsService {

class RewardsService final : public IRewardsService {
public:
    explicit RewardsService(Logger logger) : m_Logger(std::move(logger)) {}

    RewardsCollectionInformation GetCollectionInfo(
        const std::string& reason, const RewardsList& rewards, const Json& extraParams = {}) override;
    RewardsCollectionResult Collect(
        const std::string& reason, const RewardsList& rewards, const Json& extraParams = {}) override;
    std::optional<RewardsCollectionResult> CollectWeighted(const std::string& reason,
        const std::vector<RewardWeightConfig>& weightConfig, const Json& extraParams = {}) override;

    void AddRewardPreProcessor(const Owner* owner, PreProcessor preProcessor) override;
    // Drops only the owner's earliest pre-processor; its later ones go on running.
    void RemoveRewardPreProcessor(const Owner* owner) override;
    void AddRewardCollector(
        const std::string& type, IRewardsServiceCollector& collector, bool overrideExisting = false) override;

private:
    struct OwnedPreProcessor {
        std::shared_ptr<Detail::Lifetime> OwnerLifetime;
        PreProcessor Run;
    };

    void PreProcess(const std::string& reason, Reward& reward) const;
    void LogFailure(std::string_view method, const std::string& type, const std::exception& error) const;

    Logger m_Logger;
    // Not owned: a collector must stay alive for as long as rewards of its type may be collected.
    OrderedMap<std::string, IRewardsServiceCollector*> m_RewardCollectors;
    std::vector<OwnedPreProcessor> m_RewardPreProcessors;
};

} // namespace Kestrel::Template::Features::RewardsService
