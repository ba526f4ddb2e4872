/*
 * Provides a revive for coins, for a watched ad or for nothing, and each way ends in Revive. The
 * price follows from the number of revives counted for the mode, continue type and id, and is 0
 * while a free use is pending. Neither way of paying raises that count: the caller does so through
 * UpdateContinueCount, and until then the next price is looked up with the old count.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionService.h"

#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionPopupConstants.h"

namespace Features::MahjongGameInterruptionPopup {

using namespace MahjongGameInterruptionPopupConstants;

MahjongGameInterruptionService::MahjongGameInterruptionService(BoosterMagnet::IBoosterMagnetService& magnet,
    CurrencyCoins::ICurrencyCoinsService& coins, Kestrel::Template::Advertising::IAdvertisingService& advertising,
    Levels::ILevelsService& levels, UserProgress::IUserProgressService& progress, MahjongGame::IMahjongService& board,
    ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& shopAdvertising,
    IMahjongGameInterruptionConfigs& configs, MahjongGameInterruptionUserModel& model)
    : m_Magnet(magnet),
      m_Coins(coins),
      m_Advertising(advertising),
      m_Levels(levels),
      m_Progress(progress),
      m_Board(board),
      m_ShopAdvertising(shopAdvertising),
      m_Configs(configs),
      m_Model(model)
{
}

void MahjongGameInterruptionService::Init()
{
    m_Levels.OnLevelStarted.Subscribe(this, [this] { m_IsNextUseFree = false; });
    // Shop displays are counted per progress level, so a change of level resets them.
    m_Progress.OnLevelChanged.Subscribe(
        this, [this] { m_ShopAdvertising.ResetShopPopupDisplayedCount(ShopAdvertisingFeatureId); });
    m_ShopAdvertising.RegisterFeature(ShopAdvertisingFeatureId, AdsContinue);
}

bool MahjongGameInterruptionService::CanUseAdsForRevive(
    const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const
{
    // A pending free use needs no ad.
    if (m_IsNextUseFree)
        return false;
    const int price = GetReviveCoinsPrice(gameMode, continueType, uniqId);
    return m_ShopAdvertising.CanUseAdsForBooster(ShopAdvertisingFeatureId, price, true);
}

Task<> MahjongGameInterruptionService::ReviveByAds(
    std::string gameMode, std::string continueType, std::string uniqId, std::function<void()> callback)
{
    // Copies the strings and the callback, so the handler does not depend on the caller's objects.
    // The service itself is captured by pointer and has to outlive the ad.
    const auto onReward = [=, this](const std::string& placeId, const auto&) {
        // Priced when the ad pays out, not when it starts. The revive comes before the callback,
        // so a callback that throws cannot prevent it.
        ReviveForWatchedAd(GetReviveCoinsPrice(gameMode, continueType, uniqId), placeId);
        try {
            // An empty callback is allowed. A standard exception from it is logged and does not
            // reach the advertising service.
            if (callback)
                callback();
        } catch (const std::exception&) {
            LogUnhandled(std::current_exception());
        }
    };
    co_await m_Advertising.ShowPlace(AdsContinue, onReward);
}

void MahjongGameInterruptionService::ReviveForWatchedAd(int price, const std::string& placeId)
{
    // The ad grants the price and the revive takes it again, so that the balance analytics see both.
    if (price > 0) {
        // Granted first, so that the charge is covered: a price of 100 gives +100, then -100. At
        // price 0 no coins move, and the revive still takes place.
        m_Coins.AddCoins(AdsAddReviveReason, price, placeId);
        m_Coins.TryChargeCoins(ReviveUsedReason, price, placeId);
    }
    Revive();
}

bool MahjongGameInterruptionService::ReviveByCoins(
    const std::string& gameMode, const std::string& continueType, const std::string& uniqId, const Json& extraParams)
{
    // A free use skips the price and the charge, and `extraParams` goes unused.
    if (!m_IsNextUseFree) {
        const int price = GetReviveCoinsPrice(gameMode, continueType, uniqId);
        // A configured price of 0 is refused here and does not make the revive free; that takes
        // SetNextUseFree. The price is tested first, so no charge of 0 is attempted.
        if (price < 1 || !m_Coins.TryChargeCoins(ReviveUsedReason, price, extraParams))
            return false;
    }
    Revive();
    return true;
}

void MahjongGameInterruptionService::Revive()
{
    // Spent here for coins and ads alike, so a free use covers one revive.
    m_IsNextUseFree = false;
    m_Magnet.UseMagnetRevive();
}

int MahjongGameInterruptionService::GetReviveCoinsPrice(
    const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const
{
    if (m_IsNextUseFree)
        return 0;
    // No stored count reads as 0: a first revive asks for the step of 0, and after two counted
    // ones for the step of 2.
    return m_Configs.GetReviveCoinsPrice(GetContinueCount(gameMode, continueType, uniqId).value_or(0));
}

int MahjongGameInterruptionService::GetPreviousReviveCoinsPrice(
    const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const
{
    // Zero as well, so that a free use does not come with an earlier price beside it.
    if (m_IsNextUseFree)
        return 0;
    return m_Configs.GetPreviousReviveCoinsPrice(GetContinueCount(gameMode, continueType, uniqId).value_or(0));
}

void MahjongGameInterruptionService::IncreaseShopPopupDisplayedCount()
{
    m_ShopAdvertising.IncreaseShopPopupDisplayedCount(ShopAdvertisingFeatureId);
}

} // namespace Features::MahjongGameInterruptionPopup
