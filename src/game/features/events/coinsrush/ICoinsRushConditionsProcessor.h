#pragma once

namespace Features::CoinsRush {

/// The states of the coins rush that other features may ask about.
enum class CoinsRushConditionType {
    CoinsRushInEventStateWinGameCondition, ///< The event is in its won state.
};

/// What other features ask of the coins rush's conditions.
class ICoinsRushConditionsProcessor {
public:
    virtual ~ICoinsRushConditionsProcessor() = default;

    virtual bool CheckCondition(CoinsRushConditionType condition) const = 0;
};

/// No condition holds.
class EmptyCoinsRushConditionsProcessor : public ICoinsRushConditionsProcessor {
public:
    bool CheckCondition(CoinsRushConditionType) const override { return false; }
};

} // namespace Features::CoinsRush
