#pragma once

#include "engine/core/Time.h"

#include <filesystem>

namespace Testing {

/// Goes on from the time at which the last run on a data folder ended, so that a player never sees time run backwards
/// from one start of the game to the next, a kill included.
class KeptClock {
public:
    KeptClock(ManualClock& clock, const std::filesystem::path& dataDir);

    /// Reaches the disk before it returns.
    void Save() const;

private:
    struct Times {
        DateTime Utc = ManualClock().Utc;
        double SinceBoot = ManualClock().BootSeconds;
        RECORD(Utc, SinceBoot)
    };

    ManualClock& m_Clock;
    std::filesystem::path m_File;
    Times m_Saved;
};

} // namespace Testing
