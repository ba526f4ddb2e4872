#pragma once

#include "engine/core/Core.h"

namespace Features::MahjongGameInterruptionPopup {

/// Prices, counts and performs revives. They are counted for each game mode and continue type, under the unique id
/// (the level) that was last revived.
class IMahjongGameInterruptionService {
public:
    virtual ~IMahjongGameInterruptionService() = default;

    /// The board is not busy.
    virtual bool IsCanUseReviveNow() const = 0;
    virtual void Init() = 0;
    /// Until it is used or a level starts.
    virtual void SetNextUseFree() = 0;

    virtual bool CanUseAdsForRevive(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const = 0;
    /// Revives and calls back when the ad pays out, even if the caller has gone. Ends when the ad is over.
    virtual Task<> ReviveByAds(
        std::string gameMode, std::string continueType, std::string uniqId, std::function<void()> callback) = 0;
    /// False when the coins are short. The caller counts the use.
    virtual bool ReviveByCoins(const std::string& gameMode, const std::string& continueType, const std::string& uniqId,
        const Json& extraParams = {}) = 0;

    virtual int GetReviveCoinsPrice(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const = 0;
    virtual int GetPreviousReviveCoinsPrice(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const = 0;
    virtual int GetFieldCompletionWarningPercent() const = 0;

    virtual std::optional<int> GetContinueCount(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) const = 0;
    virtual void UpdateContinueCount(
        const std::string& gameMode, const std::string& continueType, const std::string& uniqId) = 0;

    virtual void IncreaseShopPopupDisplayedCount() = 0;
};

} // namespace Features::MahjongGameInterruptionPopup
