/*
 * Stands in for a working eight-cell service: the booster is never available, its count stays
 * zero, and whatever is added is dropped.
 */
#pragma once

#include "game/features/boostereightcell/IBoosterEightCellService.h"

namespace Features::BoosterEightCell {

class EmptyBoosterEightCellService final : public IBoosterEightCellService {
public:
    void Init() override {}
    bool Available() const override { return false; }
    int GetMinLevel() const override { return 0; }
    int EightCellCount() const override { return 0; }
    void AddBooster(const std::string&, std::int64_t, const Json&) override {}
};

} // namespace Features::BoosterEightCell
