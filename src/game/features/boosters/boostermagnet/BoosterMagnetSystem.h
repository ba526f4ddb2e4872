/*
 * Holds what the magnet's animation shares with other features: a flag for a running animation and
 * the list of preprocessors. The animation controller sets and clears the flag, and map loading
 * asks for it. `Init` does the registrations, which need the three references.
 */
#pragma once

#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetSystem.h"
#include "kestrel/template/rewardsservice/IRewardsSystem.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Features::BoosterMagnet {

class BoosterMagnetSystem final : public IBoosterMagnetSystem {
public:
    BoosterMagnetSystem(IRewardsSystem& rewards, MahjongGameVibration::IMahjongGameVibrationBoosterSystem& vibrations,
        Kestrel::Template::UserData::IUserModelData& user)
        : m_Rewards(rewards), m_Vibrations(vibrations), m_User(user)
    {
    }

    void Init() override;

    bool MagnetInProgress() const override { return m_MagnetInProgress; }
    void SetMagnetInProgress(bool inProgress) override { m_MagnetInProgress = inProgress; }

    // Returns a copy, so binding another one while a caller walks the list does not disturb that
    // walk.
    std::vector<IBoosterMagnetAnimationPreprocessor*> AnimationPreprocessors() const override
    {
        return m_Preprocessors;
    }
    void BindAnimationPostprocessor(IBoosterMagnetAnimationPreprocessor& preprocessor) override
    {
        // Duplicates are not filtered: one bound twice runs twice for each animation.
        m_Preprocessors.push_back(&preprocessor);
    }

private:
    IRewardsSystem& m_Rewards;
    MahjongGameVibration::IMahjongGameVibrationBoosterSystem& m_Vibrations;
    Kestrel::Template::UserData::IUserModelData& m_User;
    std::vector<IBoosterMagnetAnimationPreprocessor*> m_Preprocessors;
    bool m_MagnetInProgress = false;
};

} // namespace Features::BoosterMagnet
