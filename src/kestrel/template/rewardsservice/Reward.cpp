/*
 * Reads rewards from JSON, copies and searches lists of them, and draws one alternative by weight.
 */
#include "kestrel/template/rewardsservice/Reward.h"

#include "engine/core/Random.h"
#include "engine/core/TypeAmounts.h"

namespace Kestrel::Template::Features::RewardsService {

void Reward::FromJson(const Json& json)
{
    ReadTypeAmount(json, *this);
}

RewardsList::RewardsList(std::initializer_list<Reward> rewards)
{
    for (const auto& reward : rewards)
        Add(reward);
}

// Adds each reward by value, which makes a new shared object, so changing an amount in the copy
// leaves this list alone.
RewardsList RewardsList::Clone() const
{
    RewardsList copy;
    for (const auto& reward : *this)
        copy.Add(*reward);
    return copy;
}

RewardPtr RewardsList::Find(std::string_view type) const
{
    // The projection reads through each pointer, so the list must not hold a null one.
    const auto found = std::ranges::find(*this, type, &Reward::Type);
    return found == end() ? nullptr : *found;
}

void RewardsList::FromJson(const Json& json)
{
    clear();
    ReadTypeAmounts<Reward>(json, [this](Reward reward) { Add(std::move(reward)); });
}

std::optional<RewardWeightConfig> RewardsServiceUtils::SelectWeightedReward(
    const std::vector<RewardWeightConfig>& weightConfig)
{
    std::int64_t total = 0;
    for (const auto& alternative : weightConfig)
        total += alternative.Weight;

    // With weights 1 and 3 the total is 4 and the draw gives 0 to 4: 0 and 1 pick the first, 2 to
    // 4 the second. After the first alternative, a weight of 0 can't win, as it doesn't raise the
    // running sum.
    const auto drawn = static_cast<std::int64_t>(Random::Shared().NextDouble() * static_cast<double>(total + 1));
    std::int64_t reached = 0;
    for (const auto& alternative : weightConfig) {
        reached += alternative.Weight;
        if (reached >= drawn)
            return alternative;
    }
    return std::nullopt;
}

} // namespace Kestrel::Template::Features::RewardsService
