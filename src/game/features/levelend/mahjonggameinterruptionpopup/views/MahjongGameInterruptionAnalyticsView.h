/*
 * Declares the component that watches a popup and passes its pages and clicks to analytics.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/IMahjongGameInterruptionPopup.h"
#include "game/features/levelend/mahjonggameinterruptionpopup/analytics/IMahjongGameInterruptionAnalyticsService.h"

namespace Features::MahjongGameInterruptionPopup {

/// Reports the `IMahjongGameInterruptionPopup` on its own object, if there is one.
class MahjongGameInterruptionAnalyticsView : public Component {
    Q_OBJECT

public:
    // Has to run before the popup's first signal, because the reports use this pointer without
    // checking it.
    void Construct(IMahjongGameInterruptionAnalyticsService& analytics) { m_Analytics = &analytics; }

private:
    void OnCreate() override;
    void ReportPage();
    void ReportButton(const std::string& name);

    IMahjongGameInterruptionAnalyticsService* m_Analytics = nullptr;
    // Looked up once on creation and then used by every report.
    Ref<IMahjongGameInterruptionPopup> m_Popup;
};

} // namespace Features::MahjongGameInterruptionPopup
