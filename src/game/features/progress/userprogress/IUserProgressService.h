#pragma once

#include "engine/core/Core.h"

namespace Features::UserProgress {

namespace UserProgressConstants {
inline constexpr const char* RewardAddLevelName = "AddLevel";
inline constexpr const char* RewardSetLevelName = "SetLevel";
inline constexpr int MinLevel = 1;
/// The attempt of a level that has not been started yet.
inline constexpr int NoAttempt = -1;
} // namespace UserProgressConstants

/// The player's level and attempt. A `reason` only documents the caller.
class IUserProgressService {
public:
    virtual ~IUserProgressService() = default;

    Event<int> OnLevelChanged;
    Event<> OnLevelChangedByReward;
    Event<int> OnAttemptChanged;

    virtual void Init() = 0;
    virtual int GetLevel() const = 0;
    /// 0 during the first try of a level, -1 before it.
    virtual int GetAttempt() const = 0;
    virtual void ChangeLevel(std::string_view reason, int newLevel) = 0;
    virtual void ChangeAttempt(std::string_view reason, int newAttempt) = 0;

    /// Stays at the level just won until the next screen or level is entered.
    virtual int GetDisplayedLevel() = 0;
    virtual void ActualizeDisplayedLevel() = 0;
};

} // namespace Features::UserProgress
