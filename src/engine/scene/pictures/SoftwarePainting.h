#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRenderNode>
#include <QTransform>

namespace Engine {

namespace Detail {
/// The pixels of an image, seen through an image of their own that a painter may be given.
class PixelsOf {
protected:
    explicit PixelsOf(QImage& image)
        : m_Pixels(image.bits(), image.width(), image.height(), image.bytesPerLine(), image.format())
    {
        m_Pixels.setDevicePixelRatio(image.devicePixelRatio());
    }

    QImage m_Pixels;
};
} // namespace Detail

// A painter of an image that leaves nothing behind on it once it ends. A painter of the image itself gives it a paint
// engine of its own, which the image keeps, with the buffers of every outline and span it filled, for as long as it
// lives: some 17 KB for each of the rasters that the pictures' and the labels' caches hold, hundreds of them, where
// this painter's engine goes with it. For an image that is painted once, as a raster is.
class ImagePainter : private Detail::PixelsOf, public QPainter {
public:
    explicit ImagePainter(QImage& image) : PixelsOf(image), QPainter(&m_Pixels) {}
};

// Qt's raster engine hands a blend of more lines than this to a pool of threads. That costs two to three times the
// processor time of blending on the drawing thread, and on a busy machine more of the frame's time as well.
constexpr int LinesOnOneThread = 64;

// An antialiased fill of a rectangle off the whole pixels makes up to three spans of each line: its edges and its
// middle.
constexpr int SpansOfAnEdgedLine = 3;

// Paints something that covers `area` once for each rectangle of `clip`, and band of lines in it, with the clip set to
// that piece alone. A clip of one rectangle keeps Qt on its fast paths, where a clip of several makes it go through the
// picture span by span, and hand more than about 96 spans to its threads; a band of lines keeps a blend that has no
// fast path on the drawing thread as well. The picture is the same as one paint of the whole. `area` and `clip` are in
// the painter's coordinates as it comes; `paint` sets its own transform. `spansOfALine`: how many spans the paint makes
// of each line at most.
template <typename Paint>
void PaintInBands(
    QPainter& painter, const QRegion& clip, const QRectF& area, qreal pixelRatio, Paint paint, int spansOfALine = 1)
{
    const QTransform outside = painter.transform();
    const QRect reach = area.toAlignedRect();
    const int band = std::max(1, static_cast<int>(LinesOnOneThread / spansOfALine / pixelRatio));
    for (const QRect& part : clip) {
        const QRect piece = part & reach;
        for (int top = piece.top(); top <= piece.bottom(); top += band) {
            painter.setTransform(outside);
            painter.setClipRect(QRect(piece.left(), top, piece.width(), std::min(band, piece.bottom() + 1 - top)));
            paint();
        }
    }
}

// Qt's software renderer sends the display the whole rectangle of each node like these that paints anything, so that a
// tile that moves over the background sent the whole window to the X server at every frame. A window that this is
// called for sends only what its renderer painted in each frame: the dirty regions of what it drew.
void SendOnlyWhatIsPainted(QQuickWindow& window);
// What the window's last frame sent the display; none where it is not drawn in software.
QRegion SentToTheDisplay(const QQuickWindow& window);

// A node that draws with the software renderer's own painter, inside its rectangle.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& window) : m_Window(window) {}

    RenderingFlags flags() const override { return BoundedRectRendering; }

protected:
    // Where this node is to paint in this frame. Every node calls it before it paints.
    const QRegion& ClipOf(const RenderState& state) const;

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
