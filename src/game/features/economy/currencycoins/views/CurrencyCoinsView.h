/*
 * Shows the coin balance in a reward animation label and, once started, refreshes it whenever the
 * coins service reports a change.
 */
#pragma once

#include "game/features/common/rewardanimations/views/RewardAnimationLabel.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"

namespace Features::CurrencyCoins {

class CurrencyCoinsView : public Component {
    Q_OBJECT
    FIELD(Ref<RewardAnimations::RewardAnimationLabel>, rewardAnimationLabel, m_RewardAnimationLabel)

public:
    void Construct(ICurrencyCoinsService& coins) { m_Coins = &coins; }

private:
    void OnCreate() override;
    void OnStart() override;
    void UpdateView();

    // Set by Construct, which must run before OnCreate because UpdateView dereferences it
    // unchecked.
    ICurrencyCoinsService* m_Coins = nullptr;
};

} // namespace Features::CurrencyCoins
