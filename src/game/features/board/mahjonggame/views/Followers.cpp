/*
 * Makes scene objects follow others by checking them at each update and writing only when
 * something differs.
 */
#include "game/features/board/mahjonggame/views/Followers.h"

namespace Features::MahjongGame {

REGISTER_QML_TYPE(RectSizeAdaptor)
REGISTER_QML_TYPE(MahjongGameHandAutoPosition)

void RectSizeAdaptor::OnUpdate()
{
    constexpr qreal tolerance = 0.01;
    // Measured against the size last adapted to, so small drifts add up until they pass the
    // tolerance.
    const QSizeF change = m_Source.Size() - m_LastSourceSize;
    if (std::abs(change.width()) > tolerance || std::abs(change.height()) > tolerance)
        Adapt();
}

void RectSizeAdaptor::Adapt()
{
    m_LastSourceSize = m_Source.Size();
    // A source designed at 200x100 and now 300x100 turns a 40x20 target into 60x20. Neither design
    // side may be zero.
    const qreal across = m_LastSourceSize.width() / m_AnchorSourceSize.width();
    const qreal down = m_LastSourceSize.height() / m_AnchorSourceSize.height();
    Object().SetSize({across * m_AnchorTargetSize.width(), down * m_AnchorTargetSize.height()});
    Object().SetPosition({across * m_AnchorTargetAnchoredPosition.x(), down * m_AnchorTargetAnchoredPosition.y()});
}

void MahjongGameHandAutoPosition::OnUpdate()
{
    if (const QPointF target = m_Target.WorldPosition(); target != Object().WorldPosition())
        Object().SetWorldPosition(target);
}

} // namespace Features::MahjongGame
