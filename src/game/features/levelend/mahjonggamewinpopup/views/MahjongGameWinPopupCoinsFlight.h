#pragma once

#include "game/features/common/rewardanimations/views/RewardAnimationContainer.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"

namespace Features::MahjongGameWinPopup {

/// Flies the coins of a win to the popup's own counter, which holds them back until they land. It lies on the
/// popup's root, where a sub-popup finds it with `GetInParents`.
class MahjongGameWinPopupCoinsFlight : public RewardAnimations::RewardAnimationContainer,
                                       public Kestrel::Platform::PopupManager::IPopupViewInitComponent {
    Q_OBJECT
    FIELD(std::string, startSpot, m_StartSpot)
    FIELD(std::string, endSpot, m_EndSpot)
    /// The template of the coins' flight among `rewardBezierCurves`, made ahead.
    FIELD(SceneTemplate, preparedFlight, m_PreparedFlight)

public:
    Task<> InitAsync(ParamMap showParams) override;
    /// Has the flight of the coins made ahead, for `Fly` to bring to life: made then, it took a frame long enough to
    /// be seen. Nothing where no coins fly.
    Task<> PrepareFlight() const;
    /// Only the first call counts. The popup makes one when its queue has ended.
    void Fly();
    /// Ends when the coins have landed, or at once if none fly.
    Task<> Landed() const { return m_Flight; }

signals:
    void launched(const QString& amount);

private:
    /// Other flights are the screen's business.
    void OnCreate() override {}
    Ref<RewardAnimations::ISpot> GetEndPoint(const std::string&) const override { return FindSpot({m_EndSpot}); }
    std::string GetTransportSpotElementsName(const std::string&, const std::string&) const override { return {}; }
    void Count(const RewardsList& rewards);

    std::int64_t m_Coins = 0;
    Task<> m_Flight;
};

} // namespace Features::MahjongGameWinPopup
