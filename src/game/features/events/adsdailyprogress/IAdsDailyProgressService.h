#pragma once

#include "engine/core/Core.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::AdsDailyProgress {

/// Every rewarded ad of a day's window is a step towards its chests.
class IAdsDailyProgressService {
public:
    virtual ~IAdsDailyProgressService() = default;

    /// An ad of the feature's own place was watched.
    Event<> OnAfterAds;
    Event<> OnProgressUpdated;
    Event<> OnChestClaimed;
    /// A new window began.
    Event<> OnRestart;

    virtual bool IsActivated() const = 0;
    virtual int CurrentProgress() const = 0;
    virtual std::vector<std::string> AutoOpenPlaces() const = 0;
    virtual int DisplayPriority() const = 0;
    virtual std::int64_t DisplayCooldown() const = 0;
    virtual int LobbyIconPosition() const = 0;
    virtual int LobbyIconPriority() const = 0;

    virtual void Init() = 0;

    /// The chest's rewards; the emergency reward for a chest that does not exist.
    virtual std::vector<Reward> GetChestReward(int chest) const = 0;
    /// Ads of the own place watched in this window, and how many it allows.
    virtual std::pair<int, int> GetDailyLimit() const = 0;
    /// 0 beyond the chests.
    virtual int GetAdsCountForChest(int chest) const = 0;
    /// What an ad of the own place gives; nothing while the ads know no such place.
    virtual std::optional<RewardsList> GetAdsRewards() const = 0;
    virtual double GetTimeLeftToReset() const = 0;
    virtual void ClaimChest(int chest) = 0;
    virtual int GetAvailableChestsCount() const = 0;
    virtual bool IsCanClaimChest(int chest) const = 0;
    virtual bool IsChestClaimed(int chest) const = 0;
    virtual bool IsAllChestClaimed() const = 0;
};

} // namespace Features::AdsDailyProgress
