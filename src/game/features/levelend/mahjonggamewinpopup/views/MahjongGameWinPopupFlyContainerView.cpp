/*
 * Makes fly groups that share this view's curves, spots and skip state, and keeps them by id until
 * they are released. `Construct` must run before `CreateFlyGroup`, which dereferences the spots.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyContainerView.h"

namespace Features::MahjongGameWinPopup {

REGISTER_QML_TYPE(MahjongGameWinPopupFlyContainerView)

void MahjongGameWinPopupFlyContainerView::Construct(Kestrel::Platform::SpotSystem::ISpotSystem& spots, Logger logger)
{
    m_Spots = &spots;
    m_Logger = std::move(logger);
}

FlyGroupPtr MahjongGameWinPopupFlyContainerView::CreateFlyGroup(float flyAnimTime)
{
    const MahjongGameWinPopupFlyContainerBezierCurvesProvider curves{m_CurveContainer, m_BezierCurves};
    const auto group =
        MakeShared<MahjongGameWinPopupFlyGroup>(m_Logger, *m_Spots, Object(), curves, flyAnimTime, m_IsSkip);
    m_FlyGroups.Add(group->Id(), group);
    return group;
}

void MahjongGameWinPopupFlyContainerView::SetSkip(bool isSkip)
{
    if (std::exchange(m_IsSkip, isSkip) == isSkip)
        return;
    // Walks a copy, because skipping completes flights, and whoever awaited one may release its
    // group from the map meanwhile.
    for (const auto& [id, group] : OrderedMap(m_FlyGroups))
        group->Skip(isSkip);
}

} // namespace Features::MahjongGameWinPopup
