/*
 * Declares the daily task kinds and the contract they share. A caller runs Init, then
 * StartDailyTask, follows the events, claims with TryClaim and ends with DisposeDailyTask.
 * BaseDailyTask keeps the amounts and most flags private, so the kinds change progress through its
 * protected methods and differ by overriding Listen, StopListening and the level hooks.
 * CountingDailyTask covers the kinds that count raises of a single service event. Services are
 * held by reference, so they have to outlive the tasks.
 */
#pragma once

#include "game/features/board/golddominoeschest/IGoldDominoesChestService.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/boosters/boosterads/IBoosterAdsService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/boosters/boostershuffle/IBoosterShuffleService.h"
#include "game/features/boosters/boosterundo/IBoosterUndoService.h"
#include "game/features/events/dailytasks/DailyTasksTargetPicture.h"
#include "game/features/progress/levels/ILevelsService.h"
#include "kestrel/platform/localization/ILocalizationService.h"
#include "kestrel/template/rewardsservice/Reward.h"

namespace Features::DailyTasks {

/// Stored and configured by number.
enum class DailyTaskType {
    // Records in storage are found by these numbers, so renumbering would make a saved record
    // belong to another kind. New kinds need a new number and a case in DailyTaskFactory.
    PassXLevels = 0,
    PassXLevelsWithoutDefeats = 1,
    CollectCertainTileNTimes = 2,
    UseShuffleBoosterXTimes = 3,
    UseUndoBoosterXTimes = 4,
    UseMagnetBoosterXTimes = 5,
    UseGameChoiceBoosterXTimes = 6,
    CollectXGoldenTiles = 7,
};

/// One of the day's goals. Progress made in a level is temporary until the level is won; a level left or lost drops it.
class IDailyTask {
public:
    virtual ~IDailyTask() = default;

    // Raised after the last ProgressAmountChanged, when the task is already disposed and can be
    // claimed.
    Event<DailyTaskType> DailyTaskCompleted;
    Event<DailyTaskType> DailyTaskClaimed;
    // The target is reached but not committed; an interruption before the win takes it back, and
    // the event can then come again.
    Event<DailyTaskType> DailyTaskPreCompleted;
    /// The new committed amount.
    Event<DailyTaskType, int> ProgressAmountChanged;
    /// The new temporary amount.
    Event<DailyTaskType, int> TempProgressAmountChanged;
    // The tile task raises this from within StartDailyTask, even for an unchanged picture, so a
    // listener that stores the value has to subscribe before the start.
    Event<DailyTaskType, int> AdditionalConditionChanged;

    virtual DailyTaskType Type() const = 0;
    virtual int Id() const = 0;
    virtual bool IsCompleted() const = 0;
    // Stays true after the win that commits the progress; an interruption clears it.
    virtual bool IsPreCompleted() const = 0;
    virtual bool IsClaimed() const = 0;
    virtual const std::string& LocalizedDescriptionId() const = 0;
    virtual const std::string& Description() const = 0;
    virtual int TempAmount() const = 0;
    virtual int CurrentAmount() const = 0;
    // The committed amount before the latest commit: a win that moves 4 to 6 leaves 4 here. A
    // claim makes it equal to the current amount.
    virtual int LastCurrentAmount() const = 0;
    virtual int TargetAmount() const = 0;
    virtual const std::vector<Reward>& Rewards() const = 0;

    virtual void Init(DailyTaskType type, int id, bool isCompleted, bool isClaimed, std::string localizedDescriptionId,
        int target, int additionalCondition, std::vector<Reward> rewards, int progress) = 0;
    virtual void StartDailyTask() = 0;
    // Needed even for a task that was never started, as the constructor and Init already
    // subscribe.
    virtual void DisposeDailyTask() = 0;
    /// False unless completed and not claimed yet.
    virtual bool TryClaim() = 0;
    /// Counts from now on, for a task made while a level is being played.
    virtual void JoinLevelInPlay(const Levels::LevelServiceLoadMapsResult& level) = 0;
};

// Shortcuts that take a task through its normal level steps, so the usual events are raised on the
// way.
class IDailyTaskDebugger {
public:
    virtual ~IDailyTaskDebugger() = default;

    /// Completes and claims it.
    virtual void FinishTask() = 0;
    /// Completes it at the next win.
    virtual void AlmostFinishTask() = 0;
};

using DailyTaskPtr = std::shared_ptr<IDailyTask>;

// Passes itself as the key of its subscriptions, which is how DisposeDailyTask finds and removes
// them.
class BaseDailyTask : public IDailyTask, public IDailyTaskDebugger, public Owner {
public:
    BaseDailyTask(Levels::ILevelsService& levels, Kestrel::Platform::Localization::ILocalizationService& localization);

    DailyTaskType Type() const override { return m_Type; }
    int Id() const override { return m_Id; }
    bool IsCompleted() const override { return m_IsCompleted; }
    bool IsPreCompleted() const override { return m_IsPreCompleted; }
    bool IsClaimed() const override { return m_IsClaimed; }
    const std::string& LocalizedDescriptionId() const override { return m_LocalizedDescriptionId; }
    const std::string& Description() const override { return m_Description; }
    int TempAmount() const override { return m_TempAmount; }
    int CurrentAmount() const override { return m_CurrentAmount; }
    int LastCurrentAmount() const override { return m_LastCurrentAmount; }
    int TargetAmount() const override { return m_TargetAmount; }
    const std::vector<Reward>& Rewards() const override { return m_Rewards; }

    void Init(DailyTaskType type, int id, bool isCompleted, bool isClaimed, std::string localizedDescriptionId,
        int target, int additionalCondition, std::vector<Reward> rewards, int progress) override;
    void StartDailyTask() override;
    void DisposeDailyTask() override;
    bool TryClaim() override;
    // Takes the same path as a level start, so the gate opens and the tile task swaps its picture
    // into the running level.
    void JoinLevelInPlay(const Levels::LevelServiceLoadMapsResult& level) override { LevelStarted(level); }

    void FinishTask() override;
    void AlmostFinishTask() override;

protected:
    /// Subscribes to what the kind counts.
    virtual void Listen() {}
    // Also runs for a task whose Listen was never called, and a second time when a completed task
    // is disposed again, so an override has to cope with both.
    virtual void StopListening() {}
    virtual void LocalizeDescription();
    // The level is empty when AlmostFinishTask simulates a start. An override has to check for
    // that and still call the base, which opens the gate.
    virtual void LevelStarted(const std::optional<Levels::LevelServiceLoadMapsResult>& level);
    virtual void LevelInterrupted();
    // The base commits, so an override adds its steps before calling it.
    virtual void LevelWon();

    // Ignored while the gate is closed and once the temporary amount has reached the target; the
    // last step may overshoot it.
    void IncreaseProgress(int amount);
    void ModifyAdditionalCondition(int condition);
    void CompleteDailyTask();
    void ResetProgress();

    // Below zero means nothing is chosen yet; the tile task keeps its picture id here.
    int m_AdditionalCondition = -1;
    std::string m_Description;
    Levels::ILevelsService& m_Levels;
    Kestrel::Platform::Localization::ILocalizationService& m_Localization;

private:
    void Commit();

    DailyTaskType m_Type = DailyTaskType::PassXLevels;
    int m_Id = 0;
    int m_TargetAmount = 0;
    std::vector<Reward> m_Rewards;
    std::string m_LocalizedDescriptionId;
    int m_CurrentAmount = 0;
    // Runs ahead of m_CurrentAmount during a level. A win copies it there, an interruption copies
    // m_CurrentAmount back.
    int m_TempAmount = 0;
    int m_LastCurrentAmount = 0;
    bool m_IsPreCompleted = false;
    bool m_IsCompleted = false;
    bool m_IsClaimed = false;
    // The gate for IncreaseProgress, opened by a level start and closed by an interruption.
    bool m_CanIncreaseProgress = false;
    // Never cleared: a disposed task no longer translates its description when the language
    // changes.
    bool m_Disposed = false;
};

// Adds one step per win and commits it in the same call.
class PassXLevelsDailyTask : public BaseDailyTask {
public:
    using BaseDailyTask::BaseDailyTask;

protected:
    void LevelWon() override;
};

// Inherits the counting of wins, but an interruption also resets the committed streak, unless the
// task is completed.
class PassXLevelsWithoutDefeatsDailyTask : public PassXLevelsDailyTask {
public:
    using PassXLevelsDailyTask::PassXLevelsDailyTask;

protected:
    void LevelInterrupted() override;
};

// Counts cleared tiles that show one picture. The picture is settled at the start, registered with
// m_TargetPicture, written into the description and put on the rarest tile of a level.
class CollectCertainTileNTimesDailyTask : public BaseDailyTask {
public:
    CollectCertainTileNTimesDailyTask(Levels::ILevelsService& levels,
        Kestrel::Platform::Localization::ILocalizationService& localization,
        MahjongGame::IMahjongGameGraphicsFactory& graphics, MahjongGame::IMahjongService& mahjong,
        BoosterMagnet::IBoosterMagnetService& magnet, DailyTasksTargetPicture& targetPicture);

    /// The tile picture it asks for.
    int Target() const { return m_AdditionalCondition; }

protected:
    void Listen() override;
    void StopListening() override;
    void LocalizeDescription() override;
    void LevelStarted(const std::optional<Levels::LevelServiceLoadMapsResult>& level) override;

private:
    void HandCleared(const MahjongGame::DominoList& tiles);
    void MagnetUsed(const MahjongGame::DominoList& board, const MahjongGame::DominoList& hand, bool revive);

    MahjongGame::IMahjongGameGraphicsFactory& m_Graphics;
    MahjongGame::IMahjongService& m_Mahjong;
    BoosterMagnet::IBoosterMagnetService& m_Magnet;
    DailyTasksTargetPicture& m_TargetPicture;
    // True between Want and Drop, so a wish is dropped once, however often the task is disposed.
    bool m_WantsPicture = false;
};

/// One step for each raise of an event of a game service.
template <class Service, auto Member>
class CountingDailyTask : public BaseDailyTask {
public:
    CountingDailyTask(Levels::ILevelsService& levels,
        Kestrel::Platform::Localization::ILocalizationService& localization, Service& service)
        : BaseDailyTask(levels, localization), m_Service(service)
    {
    }

protected:
    // The steps pass the gate in IncreaseProgress, so raises before a level has started do not
    // count.
    void Listen() override
    {
        (m_Service.*Member).Subscribe(this, [this] { IncreaseProgress(1); });
    }
    void StopListening() override { (m_Service.*Member).Unsubscribe(this); }

private:
    Service& m_Service;
};

using UseShuffleBoosterXTimesDailyTask =
    CountingDailyTask<BoosterShuffle::IBoosterShuffleService, &BoosterShuffle::IBoosterShuffleService::OnBeforeShuffle>;
using UseUndoBoosterXTimesDailyTask =
    CountingDailyTask<BoosterUndo::IBoosterUndoService, &BoosterUndo::IBoosterUndoService::OnBeforeUndo>;
using UseMagnetBoosterXTimesDailyTask =
    CountingDailyTask<BoosterMagnet::IBoosterMagnetService, &BoosterMagnet::IBoosterMagnetService::OnBeforeCollect>;
using UseGameChoiceBoosterXTimesDailyTask =
    CountingDailyTask<BoosterAds::IBoosterAdsService, &BoosterAds::IBoosterAdsService::OnRewardCollected>;
using CollectXGoldenTilesDailyTask = CountingDailyTask<GoldDominoesChest::IGoldDominoesChestService,
    &GoldDominoesChest::IGoldDominoesChestService::OnGoldDominoCollected>;

class IDailyTaskFactory {
public:
    virtual ~IDailyTaskFactory() = default;

    /// Null for a kind it does not know.
    virtual DailyTaskPtr CreateDailyTask(DailyTaskType type) = 0;
};

// Builds a new instance on each call, which still needs Init before it is started.
class DailyTaskFactory final : public IDailyTaskFactory {
public:
    explicit DailyTaskFactory(Container& container) : m_Container(container) {}

    DailyTaskPtr CreateDailyTask(DailyTaskType type) override;

private:
    Container& m_Container;
};

} // namespace Features::DailyTasks
