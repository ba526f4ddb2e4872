#pragma once

namespace Features::GoldDominoesChest {

/// What the bag shows in the popups at a level's end.
class IGoldDominoesChestSystem {
public:
    virtual ~IGoldDominoesChestSystem() = default;
};

} // namespace Features::GoldDominoesChest
