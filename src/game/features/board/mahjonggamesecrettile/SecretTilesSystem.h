/*
 * Declares the system that ties secret tiles to the magnet and to vibration, and the preprocessor
 * it gives to the magnet. The system creates the preprocessor in its constructor but registers it
 * only in Init.
 */
#pragma once

#include "game/features/board/mahjonggamesecrettile/ISecretTilesService.h"
#include "game/features/board/mahjonggamesecrettile/ISecretTilesSystem.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"

namespace Features::MahjongGameSecretTile {

/// Reveals the secret tiles that the magnet pulls in.
class SecretTilesBoosterMagnetAnimationPreprocessor final : public BoosterMagnet::IBoosterMagnetAnimationPreprocessor,
                                                            public Owner {
public:
    explicit SecretTilesBoosterMagnetAnimationPreprocessor(ISecretTilesService& service) : m_SecretTilesService(service)
    {
    }

    // Completes once the revealed tiles have had time to fly, so a caller that awaits it continues
    // after that.
    Task<> Process(std::vector<Ref<MahjongGame::MahjongGameDominoButton>> buttons) override;

private:
    ISecretTilesService& m_SecretTilesService;
};

class SecretTilesSystem final : public ISecretTilesSystem {
public:
    // The service is not kept here but goes to the preprocessor, which holds a plain reference and
    // must not outlive it.
    SecretTilesSystem(BoosterMagnet::IBoosterMagnetSystem& magnetSystem, ISecretTilesService& service,
        MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrations);

    void Init() override;

private:
    BoosterMagnet::IBoosterMagnetSystem& m_BoosterMagnetSystem;
    MahjongGameVibration::IMahjongGameVibrationDominoSystem& m_VibrationDominoSystem;
    // Keeps the preprocessor alive while this system exists.
    std::shared_ptr<SecretTilesBoosterMagnetAnimationPreprocessor> m_MagnetPreprocessor;
};

} // namespace Features::MahjongGameSecretTile
