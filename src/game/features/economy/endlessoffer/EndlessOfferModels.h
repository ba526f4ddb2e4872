#pragma once

#include "kestrel/platform/serializableusermodel/BaseSaveModel.h"
#include "kestrel/template/conditions/ConditionsList.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::EndlessOffer {

struct EndlessOfferGraphics {
    std::string Main;
    std::string Lobby;

    RECORD(Main, Lobby)
};

struct EndlessOfferSettingsRemoteConfig {
    Kestrel::Template::Conditions::ConditionsList AvailabilityConditions;
    EndlessOfferGraphics Graphics;
    int LobbyIconPosition = 0;
    int LobbyIconPriority = 0;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::LiveOpsAutomaticDisplayRemoteConfig
        AutomaticDisplaySettings;
    /// Seconds of one run.
    std::int64_t Duration = 0;
    /// Seconds between a run's end and the next start.
    std::int64_t RestartCooldown = 0;

    RECORD(AvailabilityConditions, Graphics, LobbyIconPosition, LobbyIconPriority, AutomaticDisplaySettings, Duration,
        RestartCooldown)
};

struct StepData {
    RewardsList Rewards;
    /// None or empty: the step is free.
    std::optional<std::string> ProductPlace;
    bool IsSpecialChest = false;

    bool IsFree() const { return !ProductPlace || ProductPlace->empty(); }

    RECORD(Rewards, ProductPlace, IsSpecialChest)
};

struct PathData {
    int PathId = 0;
    /// How many of the last steps repeat once the path is used up: 1 up to the number of steps.
    int RepeatLastSteps = 0;
    std::vector<StepData> Steps;

    /// Empty paths and repeats outside 1 to the number of steps have no window.
    bool IsValid() const
    {
        return !Steps.empty() && RepeatLastSteps >= 1 && RepeatLastSteps <= static_cast<int>(Steps.size());
    }

    RECORD(PathId, RepeatLastSteps, Steps)
};

struct PathConditionsData {
    int ConditionId = 0;
    Kestrel::Template::Conditions::ConditionsList Conditions;
    std::vector<PathData> Paths;

    RECORD(ConditionId, Conditions, Paths)
};

struct EndlessOfferProductsRemoteConfig {
    std::vector<PathConditionsData> PathConditionsData;

    RECORD(PathConditionsData)
};

/// The keys that pay for bought steps. Every change saves.
class CurrencyEndlessKeyUserModel : public BaseSaveModel<CurrencyEndlessKeyUserModel> {
public:
    SAVED_PROPERTY(std::int64_t, Amount, 0)

    RECORD(As("m_Amount", m_Amount))
};

/// A bought step whose rewards are not delivered yet.
struct EndlessOfferRewardData {
    std::optional<std::string> ProductPlace;
    RewardsList Rewards;

    RECORD(ProductPlace, Rewards)
};

/// The visible window of steps.
struct EndlessOfferPositionData {
    int PathId = 0;
    std::vector<StepData> StepsData;
};

struct EndlessOfferPositionRewardData {
    RewardsList CurrentRewards;
    int PathId = 0;
};

/// The run. Only `SaveData` saves.
class IEndlessOfferServiceStorage {
public:
    virtual ~IEndlessOfferServiceStorage() = default;

    int CurrentPathId = 0;
    /// Steps taken in this run.
    int CurrentActiveStepId = 0;
    /// The path's index of the window's first step.
    int CurrentStartStep = 0;
    /// The group pinned for the run; -1 for none.
    int ConditionDataId = -1;
    std::int64_t EndTime = 0;
    std::int64_t RestartCooldownEndTime = 0;
    EndlessOfferRewardData RewardData;

    virtual void SaveData() = 0;
};

class EndlessOfferServiceStorage final : public BaseSaveModel<EndlessOfferServiceStorage>,
                                         public IEndlessOfferServiceStorage {
public:
    void SaveData() override { Save(); }

    RECORD(CurrentPathId, CurrentActiveStepId, CurrentStartStep, ConditionDataId, EndTime, RestartCooldownEndTime,
        RewardData)
};

} // namespace Features::EndlessOffer
