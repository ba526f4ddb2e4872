#pragma once

#include "game/features/economy/endlessoffer/EndlessOfferModels.h"

namespace Features::EndlessOffer {

/// The rules of the endless offer: its runs and paths, the window of steps, the keys that pay for bought steps.
class IEndlessOfferService {
public:
    virtual ~IEndlessOfferService() = default;

    /// After every step taken.
    Event<> EndlessOfferUpdated;

    virtual bool IsActivated() const = 0;
    /// False without a valid path: nothing of the offer is shown then.
    virtual bool HasWindow() const = 0;
    virtual int DisplayPriority() const = 0;
    virtual std::int64_t DisplayCooldown() const = 0;
    virtual int LobbyIconPosition() const = 0;
    virtual int LobbyIconPriority() const = 0;
    virtual EndlessOfferGraphics Graphics() const = 0;
    virtual bool HasUncollectedRewards() const = 0;

    virtual void Init() = 0;
    virtual bool CanDisplayInPlace(const std::string& place) const = 0;
    /// Six steps; none without a window.
    virtual std::optional<EndlessOfferPositionData> ExtractSteps() = 0;
    virtual void SetNextStartStep() = 0;
    /// Spends a key for the stored step. False when there was none; the stored step is dropped in both cases.
    virtual bool TrySpendKeyAndCollectRewards(const EndlessOfferPositionRewardData& rewardData) = 0;
    virtual void CollectRewards(const EndlessOfferPositionRewardData& rewardData) = 0;
    virtual bool IsTimerOver() const = 0;
    /// Keeps a bought step's rewards until its key is spent.
    virtual void SetRewardData(const RewardsList& rewards, const std::string& productPlace) = 0;
    virtual std::int64_t Keys() const = 0;
};

} // namespace Features::EndlessOffer
