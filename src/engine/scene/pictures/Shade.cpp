/*
 * Fills an item's rectangle with one colour, through a node that paints itself under the software
 * renderer and through Qt's own rectangle node elsewhere. A new colour or size only requests an
 * update; the node takes both over when the scene graph is next synchronised.
 */
#include "engine/scene/pictures/Shade.h"

#include "engine/scene/Registration.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace Engine {

REGISTER_QML_TYPE(Shade)

namespace {

class FillNode final : public PainterNode {
public:
    using PainterNode::PainterNode;

    void Show(const QRectF& area, const QColor& color)
    {
        m_Area = area;
        m_Color = color;
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return m_Area; }

    void render(const RenderState* state) override
    {
        const QRegion& clip = ClipOf(*state);
        if (clip.isEmpty())
            return;
        QPainter& painter = Painter();
        // A render node has to apply the opacity of the items above it by itself.
        painter.setOpacity(inheritedOpacity());
        // The bands are given the area as transformed, while the fill below stays in the item's
        // coordinates.
        const QTransform transform = matrix()->toTransform();
        // Antialiased, a rectangle off the whole pixels has soft edges.
        PaintInBands(
            painter, clip, transform.mapRect(m_Area), PixelRatio(),
            [&] {
                painter.setTransform(transform);
                painter.fillRect(m_Area, m_Color);
            },
            SpansOfAnEdgedLine);
    }

private:
    QRectF m_Area;
    QColor m_Color;
};

} // namespace

Shade::Shade(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick would not call `updatePaintNode`.
    setFlag(ItemHasContents);
}

void Shade::SetColor(const QColor& color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    update();
    emit colorChanged();
}

void Shade::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    // A mere move needs no new node content, as the rectangle is kept in the item's own
    // coordinates.
    if (now.size() != before.size())
        update();
}

QSGNode* Shade::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // With null returned, the next visible state starts from a new node.
    if (width() <= 0 || height() <= 0 || m_Color.alpha() == 0) {
        delete node;
        return nullptr;
    }
    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        auto* fill = node ? static_cast<FillNode*>(node) : new FillNode(*window());
        fill->Show(boundingRect(), m_Color);
        return fill;
    }
    auto* rectangle = node ? static_cast<QSGRectangleNode*>(node) : window()->createRectangleNode();
    rectangle->setRect(boundingRect());
    rectangle->setColor(m_Color);
    return rectangle;
}

} // namespace Engine
