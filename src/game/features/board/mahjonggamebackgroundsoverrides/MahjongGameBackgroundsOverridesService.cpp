/*
 * Lets a remote table replace the background of single levels. Init reads the table once and hands
 * it to a processor, which the backgrounds service then asks for names.
 */
#include "game/features/board/mahjonggamebackgroundsoverrides/MahjongGameBackgroundsOverridesService.h"

#include "game/utils/LevelTable.h"

namespace Features::MahjongGameBackgroundsOverrides {

namespace {

using Config = MahjongGameBackgroundsOverrideRemoteConfig;

class MahjongGameBackgroundsOverridesProcessor final : public MahjongGameBackgrounds::IMahjongGameBackgroundsProcessor {
public:
    explicit MahjongGameBackgroundsOverridesProcessor(Config config) : m_Config(std::move(config)) {}

    int Priority() const override { return 0; }

    std::string GetBackground(int level) const override
    {
        // Folding comes before the lookup, so an override repeats with its level: with 100 levels
        // in all and the last 100 repeating, 107 is looked up as 7.
        level = Game::Utils::FoldLevel(level, m_Config.TotalLevelsCount, m_Config.RepeatLast);
        for (const auto& entry : m_Config.Overrides) {
            // The first entry that lists the level wins.
            if (entry.Levels.contains(level))
                return entry.Background;
        }
        // An empty name means no override, and the level keeps its background from the table.
        return {};
    }

    std::vector<std::string> GetAllBackgrounds() const override
    {
        std::vector<std::string> names;
        for (const auto& entry : m_Config.Overrides)
            names.push_back(entry.Background);
        return names;
    }

private:
    Config m_Config;
};

} // namespace

MahjongGameBackgroundsOverridesService::MahjongGameBackgroundsOverridesService(
    MahjongGameBackgrounds::IMahjongGameBackgroundsService& backgrounds,
    Kestrel::Template::Configs::IConfigService& configs)
    : m_BackgroundsService(backgrounds), m_ConfigService(configs)
{
}

void MahjongGameBackgroundsOverridesService::Init()
{
    // Without a config the list of overrides is empty, and the processor then changes no level.
    auto config = m_ConfigService.GetDataOrDefault<Config>(MahjongGameBackgroundsOverridesConstants::RemoteConfigKey);
    m_BackgroundsService.AddProcessor(MakeShared<MahjongGameBackgroundsOverridesProcessor>(std::move(config)));
}

} // namespace Features::MahjongGameBackgroundsOverrides
