/*
 * Declares the service that stands between the interruption popups and the coins, ads, booster and
 * price settings. Continue counts live in the user model and price steps in the configs; the
 * service itself holds just the free-use flag. The revive methods do not check the board, so a
 * caller asks IsCanUseReviveNow first, then revives, and counts the use afterwards.
 */
#pragma once

#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/boosters/boostermagnet/IBoosterMagnetService.h"
#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionConfigs.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/MahjongGameInterruptionUserModel.h"
#include "game/features/progress/userprogress/IUserProgressService.h"
#include "kestrel/template/advertising/IAdvertisingService.h"

namespace Features::MahjongGameInterruptionPopup {

class MahjongGameInterruptionService final : public IMahjongGameInterruptionService, public Owner {
public:
    MahjongGameInterruptionService(BoosterMagnet::IBoosterMagnetService& magnet,
        CurrencyCoins::ICurrencyCoinsService& coins, Kestrel::Template::Advertising::IAdvertisingService& advertising,
        Levels::ILevelsService& levels, UserProgress::IUserProgressService& progress,
        MahjongGame::IMahjongService& board,
        ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& shopAdvertising,
        IMahjongGameInterruptionConfigs& configs, MahjongGameInterruptionUserModel& model);

    bool IsCanUseReviveNow() const override { return !m_Board.IsBusy(); }
    void Init() override;
    // A flag and not a counter: two calls in a row still give one free revive.
    void SetNextUseFree() override { m_IsNextUseFree = true; }

    bool CanUseAdsForRevive(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const override;
    // The arguments are taken by value because the coroutine goes on after the call that started
    // it.
    Task<> ReviveByAds(
        std::string gameMode, std::string continueType, std::string uniqId, std::function<void()> callback) override;
    // True means that the revive was triggered; false leaves the free-use flag as it was.
    bool ReviveByCoins(const std::string& gameMode, const std::string& continueType, const std::string& uniqId,
        const Json& extraParams) override;

    int GetReviveCoinsPrice(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const override;
    int GetPreviousReviveCoinsPrice(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const override;
    int GetFieldCompletionWarningPercent() const override { return m_Configs.GetFieldCompletionWarningPercent(); }

    // Empty when the model has no count for these three values; the price getters read that as 0.
    std::optional<int> GetContinueCount(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const override
    {
        return m_Model.GetContinueCount(gameMode, continueType, uniqId);
    }
    // Meant for after a successful revive, since the price getters look up their step by this
    // count.
    void UpdateContinueCount(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) override
    {
        m_Model.UpdateContinueCount(gameMode, continueType, uniqId);
    }

    void IncreaseShopPopupDisplayedCount() override;

private:
    // The price is worked out once by the caller, so the amount granted and the amount charged are
    // equal.
    void ReviveForWatchedAd(int price, const std::string& placeId);
    // Takes no payment: the callers settle that first. Ends a pending free use, then triggers the
    // magnet's revive.
    void Revive();

    BoosterMagnet::IBoosterMagnetService& m_Magnet;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    Kestrel::Template::Advertising::IAdvertisingService& m_Advertising;
    Levels::ILevelsService& m_Levels;
    UserProgress::IUserProgressService& m_Progress;
    MahjongGame::IMahjongService& m_Board;
    ShopPopupRelatedAdvertising::IShopPopupRelatedAdvertisingService& m_ShopAdvertising;
    IMahjongGameInterruptionConfigs& m_Configs;
    // Holds the continue counts; the price itself is not stored but derived from them on each
    // request.
    MahjongGameInterruptionUserModel& m_Model;
    // Not part of the user model. Cleared by a revive and by a level start, whichever comes first.
    bool m_IsNextUseFree = false;
};

} // namespace Features::MahjongGameInterruptionPopup
