#pragma once

#include "game/features/board/mahjonggame/graphics/MahjongGameGraphicsRecords.h"

namespace Features::MahjongGameGraphicsFactoryUnlockIcons {

namespace MahjongGameGraphicsFactoryUnlockIconsConstants {
inline constexpr char RemoteConfigKey[] = "GraphicsFactoryIcons";
inline constexpr char InitialAmountReason[] = "InitialAmount_reward";
inline constexpr char RestoreReason[] = "Restore_reward";
inline constexpr int WeightsProcessingPriority = 10;
} // namespace MahjongGameGraphicsFactoryUnlockIconsConstants

struct MahjongGameGraphicsFactoryRemoteConfig {
    /// Every player's from the start, the special tiles' faces included. Absent: the whole catalogue.
    std::optional<MahjongGame::GraphicsIds> InitialIcons;
    /// By the level whose win unlocks them.
    OrderedMap<int, MahjongGame::GraphicsIds> UnlockAfterLevel;

    RECORD(InitialIcons, UnlockAfterLevel)
};

/// Unlocks tile faces as the player gets on, and favours the new ones for a few levels.
class IMahjongGameGraphicsFactoryUnlockIconsService {
public:
    virtual ~IMahjongGameGraphicsFactoryUnlockIconsService() = default;
    virtual Task<> Init() = 0;
};

} // namespace Features::MahjongGameGraphicsFactoryUnlockIcons
