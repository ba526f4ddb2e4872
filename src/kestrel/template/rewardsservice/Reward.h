#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::RewardsService {

/// An amount of anything the player can be given. Written as {"Type": "Coins", "Amount": 100}; {"Coins": 100} is read
/// too.
struct Reward {
    std::string Type;
    std::int64_t Amount = 0;

    std::shared_ptr<Reward> Clone() const { return std::make_shared<Reward>(*this); }
    bool operator==(const Reward&) const = default;

    RECORD(Type, Amount)
    void FromJson(const Json& json);
};

/// Shared, because pre-processors change the amount and the one who granted the reward goes on to show it.
using RewardPtr = std::shared_ptr<Reward>;

/// `RewardsList{{"Coins", 100}, {"Undo", 1}}`. A copy shares its rewards; `Clone` does not. Written as an array;
/// {"Coins": 100, "Undo": 1} is read too.
struct RewardsList : std::vector<RewardPtr> {
    RewardsList() = default;
    RewardsList(std::initializer_list<Reward> rewards);

    void Add(Reward reward) { push_back(std::make_shared<Reward>(std::move(reward))); }
    RewardsList Clone() const;
    /// The first reward of that type; null when there is none.
    RewardPtr Find(std::string_view type) const;

    void FromJson(const Json& json);
};

/// One alternative of a weighted choice.
struct RewardWeightConfig {
    int Weight = 0;
    RewardsList Rewards;

    RECORD(Weight, Rewards)
};

namespace RewardsServiceUtils {

/// Draws from 0 to the sum of the weights, both included, so the first alternative can win with weight 0.
std::optional<RewardWeightConfig> SelectWeightedReward(const std::vector<RewardWeightConfig>& weightConfig);

} // namespace RewardsServiceUtils
} // namespace Kestrel::Template::Features::RewardsService

// Rewards are common currency: every layer names them without a prefix.
namespace Kestrel {
using Template::Features::RewardsService::Reward;
using Template::Features::RewardsService::RewardPtr;
using Template::Features::RewardsService::RewardsList;
using Template::Features::RewardsService::RewardWeightConfig;
} // namespace Kestrel

// clang-format off
namespace Template { using namespace Kestrel::Template::Features::RewardsService; }
namespace Features { using namespace Kestrel::Template::Features::RewardsService; }
namespace Game { using namespace Kestrel::Template::Features::RewardsService; }
namespace Testing { using namespace Kestrel::Template::Features::RewardsService; }
// clang-format on
