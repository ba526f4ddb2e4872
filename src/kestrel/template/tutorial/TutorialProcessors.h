/*
 * Holds the default rules for matching a tutorial to the player's level and for deciding whether a
 * trigger finishes a stage. The generic processor sorts out condition and trigger types by cast,
 * so its subclasses judge only pairs that already fit. The service asks its processors in turn
 * until one gives something other than NoReaction, so a processor must stay silent on conditions
 * that are not its own.
 */
#pragma once

#include "kestrel/template/tutorial/ITutorialService.h"

namespace Kestrel::Template::Features::Tutorial {

class CommonTutorialServiceLevelComparer : public ITutorialServiceLevelComparer {
public:
    static constexpr std::string_view ConstAnyLevelMatchId = "*";

    bool IsLevelsMatched(const std::string& gameLevelId, const std::string& tutorialActivationLevel) override
    {
        // The wildcard still needs a known place: "*" matches "level_3" but not an empty id. Any
        // other activation level must equal the id exactly.
        if (tutorialActivationLevel == ConstAnyLevelMatchId)
            return !gameLevelId.empty();
        return gameLevelId == tutorialActivationLevel;
    }
};

/// Answers for the stages with one kind of condition. A trigger of another kind than it expects fails them.
template <class Condition, class Trigger>
class GenericTutorialStageFinishProcessor : public ITutorialStageFinishProcessor {
public:
    TutorialStageTriggerProcessorResult ProcessFinishTrigger(const ITutorialLevel& level,
        const ITutorialLevelStage& stage, const ITutorialStageFinishCondition& condition,
        const ITutorialStageFinishTrigger& trigger) final
    {
        const auto* ownCondition = condition.Cast<Condition>();
        if (!ownCondition)
            return ResultFrom(TutorialStageTriggerReaction::NoReaction);
        const auto* ownTrigger = trigger.Cast<Trigger>();
        // The condition has shown that this stage is the processor's to judge, so a click on a
        // stage with a time condition is Failed, which also ends the service's search.
        if (!ownTrigger)
            return ResultFrom(TutorialStageTriggerReaction::Failed);
        return ProcessCastedFinishTrigger(level, stage, *ownCondition, *ownTrigger);
    }

protected:
    using Level = ITutorialLevel;
    using Stage = ITutorialLevelStage;
    using Result = TutorialStageTriggerProcessorResult;

    virtual Result ProcessCastedFinishTrigger(
        const Level& level, const Stage& stage, const Condition& condition, const Trigger& trigger) = 0;

    static Result ResultFrom(TutorialStageTriggerReaction reaction, int selectedRoute = 0)
    {
        return {reaction, selectedRoute};
    }

    static Result FinishedIf(bool isMet)
    {
        return ResultFrom(isMet ? TutorialStageTriggerReaction::Finished : TutorialStageTriggerReaction::Failed);
    }
};

class TutorialStageAnyClickFinishProcessor
    : public GenericTutorialStageFinishProcessor<TutorialStageAnyClickFinishCondition,
          TutorialStageAnyClickFinishTrigger> {
    Result ProcessCastedFinishTrigger(const Level&, const Stage&, const TutorialStageAnyClickFinishCondition&,
        const TutorialStageAnyClickFinishTrigger&) override
    {
        // Both casts have succeeded by now, and a click carries nothing more to check.
        return ResultFrom(TutorialStageTriggerReaction::Finished);
    }
};

class TutorialStageTimeFinishProcessor
    : public GenericTutorialStageFinishProcessor<TutorialStageTimeFinishCondition, TutorialStageTimeFinishTrigger> {
    Result ProcessCastedFinishTrigger(const Level&, const Stage&, const TutorialStageTimeFinishCondition& condition,
        const TutorialStageTimeFinishTrigger& trigger) override
    {
        // With a Time of 3, a trigger of 2.5 fails and one of 3 finishes. Nothing is summed
        // between triggers, so each must carry the full time passed.
        return FinishedIf(trigger.PassedTime >= condition.Time);
    }
};

} // namespace Kestrel::Template::Features::Tutorial
