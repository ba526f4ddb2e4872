#pragma once

#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyGroup.h"

namespace Features::MahjongGameWinPopup {

/// The layer of the win popup in which objects fly above the sub-popups.
class MahjongGameWinPopupFlyContainerView : public Component {
    Q_OBJECT
    FIELD(SceneObject, curveContainer, m_CurveContainer)
    FIELD(std::vector<MahjongGameWinPopupFlyContainerBezierCurve>, bezierCurves, m_BezierCurves)

public:
    void Construct(Kestrel::Platform::SpotSystem::ISpotSystem& spots, Logger logger);

    /// Null for an unknown id.
    FlyGroupPtr TryGetFlyGroup(const std::string& id) const { return m_FlyGroups.GetOr(id); }
    FlyGroupPtr CreateFlyGroup(float flyAnimTime);
    void ReleaseGroup(const std::string& id) { m_FlyGroups.erase(id); }
    /// Switching it off affects only the groups that are created afterwards.
    void SetSkip(bool isSkip);

private:
    Kestrel::Platform::SpotSystem::ISpotSystem* m_Spots = nullptr;
    Logger m_Logger;
    bool m_IsSkip = false;
    OrderedMap<std::string, FlyGroupPtr> m_FlyGroups;
};

} // namespace Features::MahjongGameWinPopup
