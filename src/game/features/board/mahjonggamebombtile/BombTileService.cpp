/*
 * Runs the rules of the bomb tiles. Init hooks a postprocessor into map generation, which gives
 * each bomb an extension with its countdown; clicks, shuffles and the paid disarm then change that
 * extension. The state lives on the tiles, not in the service, and the countdown itself is not run
 * here. HasExplodedBombs reads the same extensions to tell whether a bomb has run out.
 */
#include "game/features/board/mahjonggamebombtile/BombTileService.h"

#include "game/features/board/mahjonggamebombtile/BombTileConstants.h"
#include "game/features/board/mahjonggamebombtile/BombTileFeatureExtension.h"
#include "game/features/board/mahjonggameboxtile/BoxTileExtension.h"

namespace Features::MahjongGameBombTile {
namespace {

using namespace BombTileConstants;
using namespace MahjongGame;
using namespace MahjongMapGenerator;

// Passed along when each bomb type is registered.
constexpr int BombsInSet = 3;

bool IsBombType(const std::string& type)
{
    return std::ranges::any_of(BombTilesTypes, [&](const char* bombType) { return type == bombType; });
}

// Carries the map from the generator to the service. It holds a plain reference, so the service
// has to outlive it.
class BombTileGeneratorPostprocessor final : public IGeneratorPostprocessor {
public:
    explicit BombTileGeneratorPostprocessor(const BombTileService& service) : m_Service(service) {}

    int Priority() const override { return BombPopupGenerationPriority; }
    // Leaves the random source alone, so arming bombs does not shift later draws.
    void Process(MahjongDominoMap& map, const MahjongMapGeneratorConfig&, Random&) override { m_Service.ArmBombs(map); }

private:
    const BombTileService& m_Service;
};

} // namespace

BombTileService::BombTileService(IMahjongService& mahjongService, IMahjongMapGeneratorService& generator,
    Kestrel::Template::Configs::IConfigService& config, BoosterShuffle::IBoosterShuffleService& shuffleService,
    Logger logger)
    : m_MahjongService(mahjongService),
      m_Generator(generator),
      m_Config(config),
      m_ShuffleService(shuffleService),
      m_Logger(std::move(logger))
{
    // Done in the constructor, so the bomb types are registered before Init is called.
    for (const char* type : {BlueBombTileName, YellowBombTileName, RedBombTileName})
        m_MahjongService.RegisterDominoType({type, BombsInSet});
}

void BombTileService::Init()
{
    m_Generator.AddPostprocessor(std::make_shared<BombTileGeneratorPostprocessor>(*this));
    m_MahjongService.OnBeforeClick.Subscribe(this, &BombTileService::DisarmBomb);
    // The timers are refilled after the shuffle, once the tiles have settled.
    m_ShuffleService.OnAfterShuffle.Subscribe(this, &BombTileService::UpdateTimers);
}

std::optional<BombTileTimersRemoteConfig> BombTileService::Timers() const
{
    // The optional tells a missing config from one whose times are all 0; ArmBombs depends on
    // that.
    return m_Config.GetDataOrDefault<std::optional<BombTileTimersRemoteConfig>>(BombTilesRemoteConfig);
}

int BombTileService::GetBombTileDuration(const std::string& dominoType) const
{
    // Other tiles skip the config and get 0, the same answer as for a missing config.
    const auto timers = IsBombType(dominoType) ? Timers() : std::nullopt;
    if (!timers)
        return 0;
    if (dominoType == BlueBombTileName)
        return timers->BlueBombDuration;
    // Yellow needs no test of its own: IsBombType has let only the three types through. A fourth
    // type would get yellow's duration here.
    return dominoType == RedBombTileName ? timers->RedBombDuration : timers->YellowBombDuration;
}

int BombTileService::GetBombTileTimeToPulse() const
{
    return Timers().value_or(BombTileTimersRemoteConfig()).TimeToPulsation;
}

void BombTileService::ArmBombs(const MahjongDominoMap& map) const
{
    DominoList bombs = MahjongGameBoxTile::BoxTileHelper::GetPlayableDominoes(map.Dominoes);
    std::erase_if(bombs, [](const DominoPtr& tile) { return !IsBombType(tile->Type); });
    // Reported only if the map has bombs. They then get no extension, so they cannot explode and
    // the other methods pass them over.
    if (!bombs.empty() && !Timers()) {
        m_Logger.Error("The bombs stay unarmed: \"{0}\" is missing", BombTilesRemoteConfig);
        return;
    }

    for (const DominoPtr& tile : bombs) {
        auto bomb = std::make_shared<BombTileFeatureExtension>();
        bomb->Duration = GetBombTileDuration(tile->Type);
        // The values are copied onto the tile, so a later config change does not reach armed
        // bombs. A duration of 60 starts with 60.0 left, and Duration keeps the 60 for refilling.
        bomb->TimeLeft = static_cast<float>(bomb->Duration);
        bomb->PulsatingTime = GetBombTileTimeToPulse();
        tile->FeatureExtensions.push_back(std::move(bomb));
    }
}

void BombTileService::DisarmBomb(const DominoPtr& tile)
{
    // Only the flag is set; the time left stays as it was, and HasExplodedBombs goes by the flag.
    if (const auto bomb = tile->TryGetExtension<BombTileFeatureExtension>(); bomb && IsBombType(tile->Type))
        bomb->BombDisarmed = true;
}

void BombTileService::UpdateTimers()
{
    for (const DominoPtr& tile : m_MahjongService.Dominoes()) {
        const auto bomb = tile->TryGetExtension<BombTileFeatureExtension>();
        // Refills only bombs that still run: with a duration of 60, 12.5 left becomes 60 again,
        // while 0 left stays 0. Without the test of TimeLeft, a shuffle would revive a bomb that
        // has already run out.
        if (bomb && !bomb->BombDisarmed && bomb->TimeLeft > 0 && !tile->Collected)
            bomb->TimeLeft = static_cast<float>(bomb->Duration);
    }
}

void BombTileService::DisarmBombs()
{
    // Sent before any flag changes, so listeners still see the bombs as they were.
    OnBeforeDisarm.SafeInvoke();
    for (const DominoPtr& tile : m_MahjongService.Dominoes()) {
        // Only unlocked bombs are disarmed, whether they have run out or not; locked ones keep
        // their countdown for later.
        if (const auto bomb = tile->TryGetExtension<BombTileFeatureExtension>(); bomb && tile->Unlocked)
            bomb->BombDisarmed = true;
    }
}

bool BombTileService::HasExplodedBombs() const
{
    return std::ranges::any_of(m_MahjongService.Dominoes(), [](const DominoPtr& tile) {
        const auto bomb = tile->TryGetExtension<BombTileFeatureExtension>();
        // Duration has to be above 0, because a bomb armed with 0 also has 0 left and would
        // otherwise explode at once. The same test leaves out defused bombs, whose duration is -1
        // or 0.
        return bomb && tile->Unlocked && bomb->TimeLeft <= 0 && bomb->Duration > 0 && !bomb->BombDisarmed;
    });
}

} // namespace Features::MahjongGameBombTile
