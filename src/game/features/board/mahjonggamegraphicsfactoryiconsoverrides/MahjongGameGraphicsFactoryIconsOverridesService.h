/*
 * Defines the override table as it is read from the configuration, and the service that registers
 * it with the graphics factory. The table has a list of entries, each pairing a set of levels with
 * the faces to show there, and two numbers for folding the player's level into the table's range.
 */
#pragma once

#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Features::MahjongGameGraphicsFactoryIconsOverrides {

namespace MahjongGameGraphicsFactoryIconsOverridesConstants {
inline constexpr char RemoteConfigKey[] = "GraphicsFactoryIconsOverride";
} // namespace MahjongGameGraphicsFactoryIconsOverridesConstants

struct GraphicsFactoryIconsLevelsOverride {
    // Holds folded levels. If two entries share a level, the earlier entry applies.
    std::set<int> Levels;
    // Left empty, the entry gives its levels no override, and it also hides later entries for
    // them.
    std::optional<MahjongGame::GraphicsIds> Icons;

    RECORD(Levels, Icons)
};

struct GraphicsFactoryIconsOverrideRemoteConfig {
    // Passed to FoldLevel together with RepeatLast before any entry is searched.
    int TotalLevelsCount = 0;
    int RepeatLast = 0;
    std::vector<GraphicsFactoryIconsLevelsOverride> Overrides;

    RECORD(TotalLevelsCount, RepeatLast, Overrides)
};

/// Gives listed levels a fixed set of tile faces in place of the unlocked ones.
class IMahjongGameGraphicsFactoryIconsOverridesService {
public:
    virtual ~IMahjongGameGraphicsFactoryIconsOverridesService() = default;

    /// Reads the table, which then holds for the whole run.
    virtual void Init() = 0;
};

class MahjongGameGraphicsFactoryIconsOverridesService final : public IMahjongGameGraphicsFactoryIconsOverridesService {
public:
    MahjongGameGraphicsFactoryIconsOverridesService(Kestrel::Template::Configs::IConfigService& configs,
        UserProgress::IUserProgressService& progress, MahjongGame::IMahjongGameGraphicsFactory& factory);

    void Init() override;

private:
    // The three services are borrowed and have to outlive this one.
    Kestrel::Template::Configs::IConfigService& m_ConfigService;
    UserProgress::IUserProgressService& m_UserProgressService;
    MahjongGame::IMahjongGameGraphicsFactory& m_MahjongGameGraphicsFactory;
};

} // namespace Features::MahjongGameGraphicsFactoryIconsOverrides
