#include "kestrel/template/tutorial/views/TutorialOverlay.h"

#include <QLineF>
#include <QQuickItem>

#include <ranges>

namespace Kestrel::Template::Features::Tutorial {
namespace {

auto Carrying(const SceneObject& item)
{
    return [item](const Ref<TutorialOverlayCarrier>& carrier) {
        return carrier && carrier->Carried().Item() == item.Item();
    };
}

} // namespace

REGISTER_QML_TYPE(TutorialOverlayCarrier)
REGISTER_QML_TYPE(TutorialOverlay)

Ref<TutorialOverlayCarrier> TutorialOverlayCarrier::Lift(const SceneObject& item, const SceneObject& overlay)
{
    const SceneObject standIn = SceneObject::Create({}, item.Parent());
    standIn.SetSize(item.Size());
    standIn.SetActive(item.IsActiveSelf());
    standIn.SetSiblingIndex(item.SiblingIndex());

    const auto carrier = SceneObject::Create({}, overlay).Add<TutorialOverlayCarrier>();
    carrier->m_Carried = item;
    carrier->m_StandIn = standIn;
    // FollowParent places the carrier by the parent's mapped origin, so scaling and rotation have
    // to turn about that same corner.
    carrier->Item()->setTransformOrigin(QQuickItem::TopLeft);
    carrier->FollowParent();
    item.SetParent(carrier->Object(), Keep::LocalPosition);
    return carrier;
}

void TutorialOverlayCarrier::PutBack()
{
    // An item that was destroyed or has been given another parent since is left alone; just the
    // carrier goes.
    if (m_StandIn && m_Carried && m_Carried->parentItem() == Item()) {
        m_Carried.SetParent(m_StandIn.Parent(), Keep::LocalPosition);
        m_Carried.SetSiblingIndex(m_StandIn.SiblingIndex());
        m_StandIn.SetActive(false);
    }
    Object().Destroy();
}

void TutorialOverlayCarrier::OnUpdate()
{
    if (m_StandIn && m_Carried)
        FollowParent();
    else
        Object().Destroy();
}

void TutorialOverlayCarrier::FollowParent()
{
    const QQuickItem* parent = m_StandIn->parentItem();
    const QQuickItem* overlay = Item()->parentItem();
    // Maps one unit of the parent's x axis: if (0, 0) lands on (10, 20) and (1, 0) on (12, 20),
    // the position is (10, 20), the scale 2 and the rotation 0.
    const QLineF unit(parent->mapToItem(overlay, {0, 0}), parent->mapToItem(overlay, {1, 0}));
    Item()->setSize(parent->size());
    Item()->setPosition(unit.p1());
    Item()->setScale(unit.length());
    // QLineF counts angles counter-clockwise and QQuickItem turns clockwise, hence the minus.
    Item()->setRotation(-unit.angle());
}

void TutorialOverlay::MoveToOverlay(const std::string& overlayKey, const std::vector<SceneObject>& transforms)
{
    auto& carriers = m_ItemsInfo[overlayKey];
    for (const SceneObject& item : transforms) {
        const auto carrier = TutorialOverlayCarrier::Lift(item, Object());
        std::erase_if(carriers, std::logical_not());
        if (const auto earlier = std::ranges::find_if(carriers, Carrying(item)); earlier != carriers.end())
            *earlier = carrier;
        else
            carriers.push_back(carrier);
    }
}

void TutorialOverlay::MoveFromOverlay(const std::string& overlayKey)
{
    // The key is taken out before anything moves; an unknown key does nothing.
    const auto entry = m_ItemsInfo.extract(overlayKey);
    if (!entry)
        return;
    for (const Ref<TutorialOverlayCarrier>& carrier : entry.mapped() | std::views::reverse) {
        if (carrier)
            carrier->PutBack();
    }
}

bool TutorialOverlay::IsInOverlay(const std::string& overlayKey, const SceneObject& testedTransform) const
{
    const auto entry = m_ItemsInfo.find(overlayKey);
    return entry != m_ItemsInfo.end() && std::ranges::any_of(entry->second, Carrying(testedTransform));
}

void TutorialOverlay::BringToFront(const SceneObject& item)
{
    // A lifted item is the only thing in its carrier, so it is the carrier that must move among
    // its siblings.
    const SceneObject parent = item.Parent();
    (parent && parent.Get<TutorialOverlayCarrier>() ? parent : item).SetAsLastSibling();
}

} // namespace Kestrel::Template::Features::Tutorial
