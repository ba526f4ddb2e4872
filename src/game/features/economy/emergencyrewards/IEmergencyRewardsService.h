#pragma once

#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::EmergencyRewards {

using Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig;

/// Compensations that the operators list for single players. Each named set is granted once.
class IEmergencyRewardsService {
public:
    virtual ~IEmergencyRewardsService() = default;

    virtual void Init() = 0;
    /// Stays true until `CollectNextRewards` has found nothing.
    virtual bool HasPendingRewards() const = 0;
    virtual std::optional<RewardsList> CollectNextRewards() = 0;
    virtual std::optional<LiveOpsAutomaticDisplayRemoteConfig> GetAutomaticDisplayConfig() const = 0;
};

} // namespace Features::EmergencyRewards
