/*
 * Declares the view that connects the coins service with a counter's animated label.
 */
#pragma once

#include "game/features/currencycoins/ICurrencyCoinsService.h"
#include "game/features/rewardanimations/views/RewardAnimationLabel.h"

namespace Features::CurrencyCoins {

class CurrencyCoinsView : public Component {
    Q_OBJECT
    FIELD(Ref<RewardAnimations::RewardAnimationLabel>, rewardAnimationLabel, m_RewardAnimationLabel)

public:
    void Construct(ICurrencyCoinsService& coins) { m_Coins = &coins; }

private:
    void OnStart() override;
    void UpdateView();

    // Borrowed from the caller of Construct, and null until that has run.
    ICurrencyCoinsService* m_Coins = nullptr;
};

} // namespace Features::CurrencyCoins
