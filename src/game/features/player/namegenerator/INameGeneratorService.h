#pragma once

#include "engine/core/Core.h"

namespace Features::NameGenerator {

/// Human-looking names for simulated participants, from a list that ships with the game.
class INameGeneratorService {
public:
    virtual ~INameGeneratorService() = default;

    /// Reads the names once; later calls do nothing.
    virtual Task<> Init() = 0;
    /// At most `count` names in a new random order, as stored: a name stored twice can come twice. Empty when
    /// the list could not be read.
    virtual std::vector<std::string> GetNames(int count) = 0;
};

} // namespace Features::NameGenerator
