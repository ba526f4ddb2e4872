#pragma once

#include "engine/core/Core.h"

namespace Features::Lives {

struct InfinityLivesChangesModel {
    std::string Reason;
    std::string EventModel;
    /// Whole seconds left, before and after.
    std::int64_t PrevValue = 0;
    std::int64_t NewValue = 0;
    Json ExtraParams;
};

/// Starting a level takes a life and winning gives it back. Lost lives return one at a time, one per cooldown.
/// Times are seconds of the application clock.
class ILivesService {
public:
    virtual ~ILivesService() = default;

    Event<InfinityLivesChangesModel> InfinityLivesChanged;
    /// After every save that changed something.
    Event<> OnLivesUserDataChanged;

    virtual void Init() = 0;

    /// At least 1 until their end has been noticed, then 0.
    virtual int InfinityLivesSecondsLeft() const = 0;
    virtual int LivesCount() const = 0;
    virtual int MaxLivesCount() const = 0;
    virtual int LivesCooldownSeconds() const = 0;
    /// When the next and the last missing life return; 0 when none is missing.
    virtual double SmallestTimeToNewLife() const = 0;
    virtual double LifeLooseTime() const = 0;
    virtual double TimeWhenInfinityLivesEnd() const = 0;

    /// Refills for coins. False when coins are short or there is nothing to refill.
    virtual bool PurchaseLives() = 0;
    virtual int GetRefillCoinsPrice() const = 0;

    virtual void AddInfinityLivesSeconds(
        const std::string& reason, std::int64_t seconds, const Json& extraParams = {}) = 0;
    virtual void AddLives(const std::string& reason, std::int64_t lives, const Json& extraParams = {}) = 0;
    virtual void AddMaxLives(const std::string& reason, std::int64_t maxLives, const Json& extraParams = {}) = 0;

    bool HasInfinityLives() const { return InfinityLivesSecondsLeft() > 0; }
    bool CanStartLevel() const { return LivesCount() > 0 || HasInfinityLives(); }
};

} // namespace Features::Lives
