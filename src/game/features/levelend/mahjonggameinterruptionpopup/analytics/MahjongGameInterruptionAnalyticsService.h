/*
 * Defines the two analytics events of the popup and the service that fills and sends them. The
 * button event extends the page event, so a click carries the full description of the page it
 * happened on. The service holds references to the sources of lives, coins and revive counts,
 * which must outlive it.
 */
#pragma once

#include "game/features/economy/currencycoins/ICurrencyCoinsService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionService.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/analytics/IMahjongGameInterruptionAnalyticsService.h"
#include "game/features/progress/lives/ILivesService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"

namespace Features::MahjongGameInterruptionPopup {

// The fields fall into three groups: those set once for a popup, those given with each page, and
// the balances and revive count looked up when an event is sent.
struct MahjongGameInterruptionShowAnalyticsModel {
    static constexpr std::string_view EventName = "popup_opened";

    std::string PopupName = "DefeatPopup";
    std::string Reason;
    int StageNum = 0;
    /// Absent before a hint was shown.
    std::optional<std::string> StageMsg;
    int ProgressLvl = 0;
    int LivesStatus = 0;
    std::int64_t CoinsStatus = 0;
    // The optional fields keep "not known" apart from false or 0.
    std::optional<bool> ContinueForAds;
    std::optional<int> ContinuePrice;
    // Revives counted so far for this mode, reason and id; empty when none was counted.
    std::optional<int> ContinueUsedLvl;

    RECORD(As("popup_name", PopupName), As("def_reason", Reason), As("def_stage_num", StageNum),
        As("def_stage_msg", StageMsg), As("def_progr_lvl", ProgressLvl), As("def_lives_status", LivesStatus),
        As("def_coins_status", CoinsStatus), As("def_continue_for_ads", ContinueForAds),
        As("def_continue_price", ContinuePrice), As("def_continue_used_lvl", ContinueUsedLvl))
};

// Its EventName hides the inherited one, so the type of the object passed on decides which name is
// seen.
struct MahjongGameInterruptionButtonPressAnalyticsModel : MahjongGameInterruptionShowAnalyticsModel {
    static constexpr std::string_view EventName = "button_click";

    std::string ButtonName;

    // Lists the base as well, since the record would otherwise describe the button name alone.
    RECORD(As("button_name", ButtonName), Base<MahjongGameInterruptionShowAnalyticsModel>(this))
};

class MahjongGameInterruptionAnalyticsService final : public IMahjongGameInterruptionAnalyticsService {
public:
    MahjongGameInterruptionAnalyticsService(Kestrel::Platform::Analytics::IAnalyticsManager& analytics,
        Lives::ILivesService& lives, CurrencyCoins::ICurrencyCoinsService& coins,
        IMahjongGameInterruptionService& interruptions)
        : m_Analytics(analytics), m_Lives(lives), m_Coins(coins), m_Interruptions(interruptions)
    {
    }

    void SetCurrentInterruptionPopupData(std::string gameMode, std::string uniqId, std::string reason, int progressLvl,
        std::optional<int> continuePrice, std::optional<bool> continueByAds) override;
    void SendPopupOpenedEvent(int stageNum, const std::string& currentMsg) override;
    void SendButtonClickEvent(const std::string& buttonName, int stageNum, const std::string& currentMsg) override;

private:
    // Shared by both events, so that a page and a click on it are described alike.
    MahjongGameInterruptionShowAnalyticsModel DescribePage(int stageNum, const std::string& currentMsg) const;

    Kestrel::Platform::Analytics::IAnalyticsManager& m_Analytics;
    Lives::ILivesService& m_Lives;
    CurrencyCoins::ICurrencyCoinsService& m_Coins;
    IMahjongGameInterruptionService& m_Interruptions;

    // Mode and id are not sent themselves; they only serve to look up the revive count.
    std::string m_GameMode;
    std::string m_UniqId;
    /// What all pages of the popup last reported have in common.
    MahjongGameInterruptionShowAnalyticsModel m_Popup;
};

} // namespace Features::MahjongGameInterruptionPopup
