#pragma once

#include "game/editor/levelrunner/LevelBotRunConfig.h"

/// What the runner screen decides without its controls.
namespace Features::LevelRunner {

/// The lowest count that a range may start from: 1, or the largest when that is below 1.
int UniqRangeLowerBound(int maxLimit);

/// The range that three typed texts give, each clamped to [lower bound, largest] and a step below 2 read as 1; none
/// when a text is not a whole number. `Min` may end above `Max`.
std::optional<LevelRunnerRunUniqRange> ReadUniqRange(
    std::string_view min, std::string_view max, std::string_view step, int maxLimit);

/// "BotRun" and the queue's length and one, or the next number that no queued run has.
std::string ProposedRunName(const std::vector<LevelBotRunConfig>& queue);

/// Why the run may not join the queue, or none: a name that would leave its folder or that a queued run has, so
/// that two runs would share one file of preloaded data, or two sub-levels on one map, whose variants one level
/// file cannot tell apart.
std::optional<std::string> QueueRefusal(const std::vector<LevelBotRunConfig>& queue, const LevelBotRunConfig& run);

/// A text field's whole number, or -1.
int ReadNumberOrMinusOne(std::string_view text);

} // namespace Features::LevelRunner
