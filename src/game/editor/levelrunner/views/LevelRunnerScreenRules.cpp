/*
 * Holds the runner screen's decisions as functions of their arguments alone, without controls or
 * stored state. They turn typed texts into numbers and clamped ranges, propose a free run name,
 * and say why a run may not be queued. An empty optional means "no range" in one case and "no
 * objection" in the other.
 */
#include "game/editor/levelrunner/views/LevelRunnerScreenRules.h"

namespace Features::LevelRunner {

int UniqRangeLowerBound(int maxLimit)
{
    // `std::clamp` needs a lower bound that is not above the upper one. A limit of 0 therefore
    // gives 0, not 1.
    return maxLimit < 1 ? maxLimit : 1;
}

std::optional<LevelRunnerRunUniqRange> ReadUniqRange(
    std::string_view min, std::string_view max, std::string_view step, int maxLimit)
{
    const auto minValue = Strings::TryParseInt(min);
    const auto maxValue = Strings::TryParseInt(max);
    const auto stepValue = Strings::TryParseInt(step);
    if (!minValue || !maxValue || !stepValue)
        return std::nullopt;
    const int lower = UniqRangeLowerBound(maxLimit);
    // With a limit of 120, the texts "0", "500" and "0" give Min 1, Max 120 and Step 1.
    return LevelRunnerRunUniqRange{.Min = std::clamp(*minValue, lower, maxLimit),
        .Max = std::clamp(*maxValue, lower, maxLimit),
        .Step = *stepValue > 1 ? *stepValue : 1};
}

std::string ProposedRunName(const std::vector<LevelBotRunConfig>& queue)
{
    // With BotRun1 and BotRun3 queued, the search starts at 3, finds it taken and returns BotRun4.
    // It ends because the queue is finite.
    for (std::size_t number = queue.size() + 1;; ++number) {
        std::string name = "BotRun" + std::to_string(number);
        if (std::ranges::none_of(queue, [&name](const auto& run) { return run.RunName == name; }))
            return name;
    }
}

std::optional<std::string> QueueRefusal(const std::vector<LevelBotRunConfig>& queue, const LevelBotRunConfig& run)
{
    if (!IsSafeRunName(run.RunName))
        return Format("Refused the run name \"{0}\": a run name may not be empty, \".\" or \"..\", nor hold \"/\", "
                      "\"\\\", a control character or \"###\"",
            run.RunName);
    if (std::ranges::any_of(queue, [&run](const auto& queued) { return queued.RunName == run.RunName; }))
        return Format("Refused the run \"{0}\": a queued run has that name", run.RunName);
    const auto& subLevels = run.LevelBotSublevelsConfigs;
    // Starting `j` after `i` compares each pair once and no sub-level with itself.
    for (std::size_t i = 0; i < subLevels.size(); ++i)
        for (std::size_t j = i + 1; j < subLevels.size(); ++j)
            if (subLevels[i].MapName == subLevels[j].MapName)
                return Format("Refused the run \"{0}\": two of its sub-levels are on the map \"{1}\"", run.RunName,
                    subLevels[i].MapName);
    return std::nullopt;
}

int ReadNumberOrMinusOne(std::string_view text)
{
    return Strings::TryParseInt(text).value_or(-1);
}

} // namespace Features::LevelRunner
