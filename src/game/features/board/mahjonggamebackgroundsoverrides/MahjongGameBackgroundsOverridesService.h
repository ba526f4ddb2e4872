/*
 * Declares the override table as it comes from the remote config and the service that puts it to
 * use. The service keeps only references: the table itself moves into the processor that Init adds
 * to the backgrounds service. Init is meant to run once, as each call adds another processor.
 */
#pragma once

#include "game/features/board/mahjonggamebackgrounds/IMahjongGameBackgroundsService.h"
#include "kestrel/template/configs/IConfigService.h"

#include <set>

namespace Features::MahjongGameBackgroundsOverrides {

namespace MahjongGameBackgroundsOverridesConstants {
inline constexpr char RemoteConfigKey[] = "MahjongGameBackgroundsOverride";
} // namespace MahjongGameBackgroundsOverridesConstants

struct MahjongGameBackgroundsLevelsOverride {
    // Level numbers after folding, so a number above TotalLevelsCount would not be met once levels
    // repeat.
    std::set<int> Levels;
    std::string Background;

    RECORD(Levels, Background)
};

struct MahjongGameBackgroundsOverrideRemoteConfig {
    int TotalLevelsCount = 0;
    // How many levels at the end of the total come round again. With a total of 100 and 100 here,
    // 101 becomes 1.
    int RepeatLast = 0;
    std::vector<MahjongGameBackgroundsLevelsOverride> Overrides;

    RECORD(TotalLevelsCount, RepeatLast, Overrides)
};

/// Gives single levels a background of their own.
class IMahjongGameBackgroundsOverridesService {
public:
    virtual ~IMahjongGameBackgroundsOverridesService() = default;

    /// Reads the table, which then holds for the whole run.
    virtual void Init() = 0;
};

class MahjongGameBackgroundsOverridesService final : public IMahjongGameBackgroundsOverridesService {
public:
    MahjongGameBackgroundsOverridesService(MahjongGameBackgrounds::IMahjongGameBackgroundsService& backgrounds,
        Kestrel::Template::Configs::IConfigService& configs);

    void Init() override;

private:
    MahjongGameBackgrounds::IMahjongGameBackgroundsService& m_BackgroundsService;
    Kestrel::Template::Configs::IConfigService& m_ConfigService;
};

} // namespace Features::MahjongGameBackgroundsOverrides
