/*
 * Reads a table of levels and tile faces once and hands it to the graphics factory inside a
 * processor. When the factory asks for faces, the processor looks up the player's current level in
 * that table. The service itself keeps no copy of the table.
 */
#include "game/features/board/mahjonggamegraphicsfactoryiconsoverrides/MahjongGameGraphicsFactoryIconsOverridesService.h"

#include "game/utils/LevelTable.h"

namespace Features::MahjongGameGraphicsFactoryIconsOverrides {

namespace {

class MahjongGameGraphicsFactoryIconsOverridesProcessor final
    : public MahjongGame::IMahjongGameGraphicsFactoryProcessor {
public:
    MahjongGameGraphicsFactoryIconsOverridesProcessor(
        UserProgress::IUserProgressService& progress, GraphicsFactoryIconsOverrideRemoteConfig config)
        : m_UserProgressService(progress), m_RemoteConfig(std::move(config))
    {
    }

    int Priority() const override { return 0; }

    std::optional<MahjongGame::GraphicsIds> GetUnlockedGraphicsIds() override
    {
        // The level is read on every request, so a level change needs no new processor. Table
        // entries are matched against the folded level, not the player's own.
        const int level = Game::Utils::FoldLevel(
            m_UserProgressService.GetLevel(), m_RemoteConfig.TotalLevelsCount, m_RemoteConfig.RepeatLast);
        for (const auto& entry : m_RemoteConfig.Overrides) {
            // The first entry that lists the level wins, even if its Icons are empty; later
            // entries are then not tried.
            if (entry.Levels.contains(level))
                return entry.Icons;
        }
        // No value means that this processor has no override for the level.
        return std::nullopt;
    }

private:
    UserProgress::IUserProgressService& m_UserProgressService;
    GraphicsFactoryIconsOverrideRemoteConfig m_RemoteConfig;
};

} // namespace

MahjongGameGraphicsFactoryIconsOverridesService::MahjongGameGraphicsFactoryIconsOverridesService(
    Kestrel::Template::Configs::IConfigService& configs, UserProgress::IUserProgressService& progress,
    MahjongGame::IMahjongGameGraphicsFactory& factory)
    : m_ConfigService(configs), m_UserProgressService(progress), m_MahjongGameGraphicsFactory(factory)
{
}

void MahjongGameGraphicsFactoryIconsOverridesService::Init()
{
    auto config = m_ConfigService.GetDataOrDefault<GraphicsFactoryIconsOverrideRemoteConfig>(
        MahjongGameGraphicsFactoryIconsOverridesConstants::RemoteConfigKey);
    // Every call adds one more processor. It keeps a reference to the progress service, which must
    // live as long as the processor does.
    m_MahjongGameGraphicsFactory.AddProcessor(
        MakeShared<MahjongGameGraphicsFactoryIconsOverridesProcessor>(m_UserProgressService, std::move(config)));
}

} // namespace Features::MahjongGameGraphicsFactoryIconsOverrides
