#pragma once

#include "engine/core/Core.h"

namespace Features::GoldDominoesChest {

/// Keeps the gold variants of the tile faces, and holds downloaded faces back until theirs have arrived too.
class IGoldDominoesChestGraphicsFactory {
public:
    virtual ~IGoldDominoesChestGraphicsFactory() = default;

    virtual Task<> Init() = 0;
    /// The asset key of the template that is shown over a gold tile with that face.
    virtual std::optional<std::string> GetIcon(int graphicsId) const = 0;
};

} // namespace Features::GoldDominoesChest
