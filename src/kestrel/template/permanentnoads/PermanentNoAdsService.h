/*
 * Turns the granting of the no-ads reward into an event. Init registers the object as collector
 * under the reward's name, and each collection then raises PermanentNoAdsUpdated.
 */
#pragma once

#include "kestrel/template/permanentnoads/IPermanentNoAdsService.h"
#include "kestrel/template/rewardsservice/IRewardsService.h"

namespace Kestrel::Template::Features::PermanentNoAds {

class PermanentNoAdsService final : public IPermanentNoAdsService,
                                    private RewardsService::IRewardsServiceSimpleCollector {
public:
    explicit PermanentNoAdsService(RewardsService::IRewardsService& rewardsService) : m_RewardsService(rewardsService)
    {
    }

    void Init() override
    {
        m_RewardsService.AddRewardCollector(PermanentNoAdsConstants::PermanentNoAdsRewardName, *this);
    }

private:
    void Collect(const std::string&, const RewardsService::RewardCollectableInfo&, const Json&) override
    {
        // The details of the reward are not read: its arrival is the whole message, so this sends
        // only true.
        PermanentNoAdsUpdated.SafeInvoke(true);
    }

    RewardsService::IRewardsService& m_RewardsService;
};

} // namespace Kestrel::Template::Features::PermanentNoAds
