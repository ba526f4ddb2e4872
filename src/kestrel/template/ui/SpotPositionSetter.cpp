/*
 * Copies the world position and rotation of a spot to the object. The spot is looked up by name
 * and kept, and later updates use the kept one until `SetSpotName` looks again.
 */
#include "kestrel/template/ui/SpotPositionSetter.h"

#include <QLineF>
#include <QQuickItem>

namespace Kestrel::Template::UI {

REGISTER_QML_TYPE(SpotPositionSetter)

namespace {

double WorldRotation(const QQuickItem* item)
{
    // Sums the angles up to the root: 10 degrees inside a parent at 20 gives 30.
    return item ? item->rotation() + WorldRotation(item->parentItem()) : 0;
}

} // namespace

void SpotPositionSetter::SetSpotName(std::string spotName)
{
    m_SpotName = std::move(spotName);
    CacheSpot();
    // Moves at once, whatever the two update flags say.
    UpdatePosition();
}

void SpotPositionSetter::OnEnable()
{
    if (m_UpdatePositionWhenEnabled)
        UpdatePosition();
}

void SpotPositionSetter::OnUpdate()
{
    if (m_UpdatePositionEveryFrame)
        UpdatePosition();
}

void SpotPositionSetter::CacheSpot()
{
    const auto spot = m_SpotSystem->GetSpot(m_SpotName);
    // An unknown name leaves this empty, and the object then stays where it is.
    m_Spot = spot ? SceneObject(spot->Transform()) : SceneObject();
}

void SpotPositionSetter::UpdatePosition()
{
    if (!m_Spot)
        return;
    // Rounding errors must not make the screen repaint every frame.
    constexpr double Tolerance = 1e-5;
    // Only the difference is added, as the parents' share stays the same: for a spot at 45 and a
    // world angle of 30, an own 10 becomes 25.
    if (const double turn = WorldRotation(m_Spot) - WorldRotation(Item()); std::abs(turn) >= Tolerance)
        Item()->setRotation(Item()->rotation() + turn);
    if (QLineF(Object().WorldPosition(), m_Spot.WorldPosition()).length() >= Tolerance)
        Object().SetWorldPosition(m_Spot.WorldPosition());
}

} // namespace Kestrel::Template::UI
