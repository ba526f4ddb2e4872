#pragma once

#include <QPainter>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRenderNode>
#include <QTransform>

namespace Engine {

// Qt's raster engine hands a blend of more lines than this to a pool of threads. That costs two to three times the
// processor time of blending on the drawing thread, and on a busy machine more of the frame's time as well.
constexpr int LinesOnOneThread = 64;

// Paints something that covers `area` once for each band of lines, with the clip narrowed to the band, so that each
// blend stays on the drawing thread. The picture is the same as one paint of the whole. `area` and `clip` are in the
// painter's coordinates as it comes; `paint` sets its own transform.
template <typename Paint>
void PaintInBands(QPainter& painter, const QRegion& clip, const QRectF& area, qreal pixelRatio, Paint paint)
{
    const QTransform outside = painter.transform();
    const QRect reach = area.toAlignedRect() & clip.boundingRect();
    const int band = std::max(1, static_cast<int>(LinesOnOneThread / pixelRatio));
    for (int top = reach.top(); top <= reach.bottom(); top += band) {
        painter.setTransform(outside);
        painter.setClipRegion(clip & QRect(reach.left(), top, reach.width(), band));
        paint();
    }
}

// A node that draws with the software renderer's own painter, inside its rectangle.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& window) : m_Window(window) {}

    RenderingFlags flags() const override { return BoundedRectRendering; }

protected:
    QPainter& Painter() const
    {
        return *static_cast<QPainter*>(
            m_Window.rendererInterface()->getResource(&m_Window, QSGRendererInterface::PainterResource));
    }

    qreal PixelRatio() const { return m_Window.effectiveDevicePixelRatio(); }

private:
    QQuickWindow& m_Window;
};

} // namespace Engine
