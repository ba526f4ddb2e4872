/*
 * Declares two small systems that share no state. BombTileSystem acts once, in Init, to register
 * the look and feel of the bomb tiles. BombPopupSystem opens the popup and, when told that it has
 * closed, passes the result on to its listeners.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggamebombtile/IBombPopupSystem.h"
#include "game/features/board/mahjonggamebombtile/IBombTileSystem.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "game/features/economy/advertising/IAdvertisingSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::MahjongGameBombTile {

class BombTileSystem final : public IBombTileSystem {
public:
    BombTileSystem(MahjongGame::IMahjongGameSystem& gameSystem,
        MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrations)
        : m_GameSystem(gameSystem), m_Vibrations(vibrations)
    {
    }

    void Init() override;

private:
    MahjongGame::IMahjongGameSystem& m_GameSystem;
    MahjongGameVibration::IMahjongGameVibrationDominoSystem& m_Vibrations;
};

class BombPopupSystem final : public IBombPopupSystem {
public:
    BombPopupSystem(
        Kestrel::Platform::PopupManager::IPopupManager& popups, Advertising::IAdvertisingSystem& advertising)
        : m_Popups(popups), m_Advertising(advertising)
    {
    }

    void ShowBombPopup() override;
    // Only reports the outcome: the flag goes to the listeners as it came, and no bomb is disarmed
    // here. Paying and disarming belong to BombPopupService.
    void BombPopupClosed(bool isDisarmed) override { OnBombPopupClosed.SafeInvoke(isDisarmed); }

private:
    Kestrel::Platform::PopupManager::IPopupManager& m_Popups;
    Advertising::IAdvertisingSystem& m_Advertising;
};

} // namespace Features::MahjongGameBombTile
