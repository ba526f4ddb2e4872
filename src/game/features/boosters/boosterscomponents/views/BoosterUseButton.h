/*
 * Declares the base of buttons that spend a booster, and a helper that plays its vibration. A
 * derived button supplies the booster through SetBooster and the two ways of using it through Use
 * and UseByAds. Both Construct and SetBooster must have run before OnStart, which uses their
 * pointers unchecked.
 */
#pragma once

#include "engine/scene/animation/Animator.h"
#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "game/features/boosters/boostersbyadvertising/IBoostersByAdvertisingService.h"
#include "game/features/boosters/boosterscomponents/BoosterSaveModel.h"
#include "game/features/boosters/boosterscomponents/views/BoosterButton.h"
#include "game/features/common/rewardanimations/views/RewardAnimationLabel.h"

namespace Features::BoostersComponents {

/// Shows a booster's count or, when that is empty, what a use costs; a tap uses it.
class BoosterUseButton : public BoosterButton {
    Q_OBJECT
    FIELD(Ref<TextLabel>, coinsPriceLabel, m_CoinsPriceLabel)
    FIELD(Ref<Features::RewardAnimations::RewardAnimationLabel>, leftLabel, m_LeftLabel)
    /// Takes the switches "useCoins" and "useAds".
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, lockIcon, m_LockIcon)
    FIELD(SceneObject, countLabel, m_CountLabel)

public:
    void Construct(BoostersByAdvertising::IBoostersByAdvertisingService& boostersByAds,
        MahjongGame::IMahjongService& board, MahjongGame::IMahjongGameSystem& gameSystem);

protected:
    /// For the `Construct` of each booster's button.
    void SetBooster(std::string rewardType, const IPaidBoosterService& booster, IBoosterCount& count);

    // An override has to call this one, or the button neither subscribes to changes nor gets its
    // first update.
    void OnStart() override;
    // Runs at start and on each request for a new game view. An override that leaves out the base
    // call loses the lock and count updates.
    virtual void UpdateAll();
    // Called for an open booster, also with a count of zero when ads can't be used.
    virtual void Use() = 0;
    // Called only when the count is zero and ads were usable at the last update.
    virtual void UseByAds() = 0;

private:
    bool TakesTaps() const override { return !m_Board->IsGameStopped(); }
    void UseBooster() override;
    void UpdateBoosterView();

    BoostersByAdvertising::IBoostersByAdvertisingService* m_BoostersByAds = nullptr;
    MahjongGame::IMahjongService* m_Board = nullptr;
    MahjongGame::IMahjongGameSystem* m_GameSystem = nullptr;
    std::string m_RewardType;
    // Not owned, like the other pointers here; what they point to has to outlive the button.
    const IPaidBoosterService* m_Booster = nullptr;
    IBoosterCount* m_Count = nullptr;
    // Written by UpdateBoosterView and read on a tap.
    bool m_IsCanUseAds = false;
};

/// Plays a booster's vibration when the booster acts.
class BoosterVibrationController : public Component {
    Q_OBJECT

public:
    void Construct(MahjongGameVibration::IMahjongGameVibrationBoosterSystem& vibrations) { m_Vibrations = &vibrations; }

protected:
    Task<> Vibrate(std::string boosterName, float delay = 0);

private:
    MahjongGameVibration::IMahjongGameVibrationBoosterSystem* m_Vibrations = nullptr;
};

} // namespace Features::BoostersComponents
