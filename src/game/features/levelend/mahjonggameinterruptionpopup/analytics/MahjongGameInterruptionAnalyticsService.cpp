/*
 * Builds the popup's events from two sources: data stored once for the whole popup, and values
 * read afresh for each event. The popup data has to be set before an event is sent, or the event
 * carries defaults or the data of the popup before.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/analytics/MahjongGameInterruptionAnalyticsService.h"

namespace Features::MahjongGameInterruptionPopup {

void MahjongGameInterruptionAnalyticsService::SetCurrentInterruptionPopupData(std::string gameMode, std::string uniqId,
    std::string reason, int progressLvl, std::optional<int> continuePrice, std::optional<bool> continueByAds)
{
    m_GameMode = std::move(gameMode);
    m_UniqId = std::move(uniqId);
    m_Popup.Reason = std::move(reason);
    m_Popup.ProgressLvl = progressLvl;
    m_Popup.ContinuePrice = continuePrice;
    m_Popup.ContinueForAds = continueByAds;
}

void MahjongGameInterruptionAnalyticsService::SendPopupOpenedEvent(int stageNum, const std::string& currentMsg)
{
    m_Analytics.Send(DescribePage(stageNum, currentMsg));
}

void MahjongGameInterruptionAnalyticsService::SendButtonClickEvent(
    const std::string& buttonName, int stageNum, const std::string& currentMsg)
{
    m_Analytics.Send(MahjongGameInterruptionButtonPressAnalyticsModel{DescribePage(stageNum, currentMsg), buttonName});
}

MahjongGameInterruptionShowAnalyticsModel MahjongGameInterruptionAnalyticsService::DescribePage(
    int stageNum, const std::string& currentMsg) const
{
    // Works on a copy, so the stage and message of one page never leak into the next event.
    auto page = m_Popup;
    page.StageNum = stageNum;
    if (!currentMsg.empty())
        page.StageMsg = currentMsg;
    page.LivesStatus = m_Lives.LivesCount();
    page.CoinsStatus = m_Coins.CoinsAmount();
    // The defeat reason serves as the continue type here, so both must use the same strings for
    // the count to be found.
    page.ContinueUsedLvl = m_Interruptions.GetContinueCount(m_GameMode, m_Popup.Reason, m_UniqId);
    return page;
}

} // namespace Features::MahjongGameInterruptionPopup
