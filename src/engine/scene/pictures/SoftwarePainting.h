#pragma once

#include <QImage>
#include <QPainter>
#include <QQuickWindow>
#include <QRegion>
#include <QSGRenderNode>
#include <QTransform>

#include <optional>

class QSGSoftwareRenderer;

namespace Engine {

namespace Detail {
struct Hiding;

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

// The image that `painter` paints on, where it paints straight onto 32-bit pixels, one to a unit and untransformed,
// blending over what is there: what a copy or a blend may write into itself, for the painter would do no more. Null
// elsewhere.
const QImage* StraightPixels(QPainter& painter);

// Blends the premultiplied pixels of `source` in `from`, with their corner at `to` on `window`, over the window's
// inside `part`, at `opacity`: the same pixels as Qt's painter blends for an untransformed picture, where each of its
// drawings costs some thousands of instructions before its first pixel, more than the pixels of a sprite or of a piece
// of a picture. `window` is what `StraightPixels` gave.
void BlendOver(
    const QImage& window, const QImage& source, const QRect& from, QPoint to, const QRect& part, qreal opacity);

// `BlendOver` of the whole of `source` at full opacity, where every pixel of `opaque`, in the source's pixels, has full
// alpha: those lines of it that `part` lets through are copied, as a blend would leave them, and only what lies around
// them is blended. The hand's rack, blended over its whole clip at each tile that lands on it, is opaque but for its
// rim.
void CopyOverOpaque(const QImage& window, const QImage& source, QPoint to, const QRect& opaque, const QRect& part);

// Blends `source`, drawn in `area` through `transform` (a scale and a move, upright, from the picture's units to the
// window's pixels), over the window's pixels inside `part`, at `opacity`: the same pixels as Qt's painter draws with
// smooth sampling, by the same counts, where it takes some twenty instructions a pixel on its general path for
// transformed pictures. False where it draws nothing and the painter must: another transform, a picture shrunk to less
// than half its pixels across, or other formats. `window` is what `StraightPixels` gave.
bool ScaleOver(const QImage& window, const QImage& source, const QTransform& transform, const QRectF& area,
    const QRect& part, qreal opacity);

// Qt's software renderer sends the display the whole rectangle of each node like these that paints anything, so that a
// tile that moves over the background sent the whole window to the X server at every frame. A window that this is
// called for sends only what its renderer painted in each frame: the dirty regions of what it drew.
void SendOnlyWhatIsPainted(QQuickWindow& window);
// What the window's last frame sent the display; none where it is not drawn in software.
QRegion SentToTheDisplay(const QQuickWindow& window);

// Whether every pixel of `part` lies in `region`, read without a region of what is left.
bool Covers(const QRegion& region, const QRegion& part);

// Qt's software renderer takes a node as changed, and paints again all that lies under and over its whole rectangle,
// whenever it moves, even by a fraction of a pixel that leaves its copy on the same pixels, as in the last steps of a
// glide that eases out, or is shown again as it was. A window that this is called for asks its painter nodes, before
// each frame is drawn, whether they paint anything other than at their last painting.
void PaintOnlyWhatChanges(QQuickWindow& window);

// A node that draws with the software renderer's own painter, inside its rectangle.
class PainterNode : public QSGRenderNode {
public:
    explicit PainterNode(QQuickWindow& window) : m_Window(window) {}

    RenderingFlags flags() const override { return BoundedRectRendering; }

    // For a node that Qt takes as changed, before the frame is drawn: whether, shown through `toWindow` at `opacity`
    // and inside `clip`, it paints the same pixels in the same places as when it last painted.
    bool IsShownAsLast(const QTransform& toWindow, qreal opacity, const QRegion& clip);

    // The window's pixels that it paints opaque wherever it paints, shown through `toWindow` at `opacity`: none where
    // it cannot tell. Where it paints in the same frame as a node under it, that node leaves those pixels unpainted.
    virtual QRect OpaqueInside(const QTransform& /*toWindow*/, qreal /*opacity*/) const { return {}; }

protected:
    // Whether it paints the same pixels in the same places as it did when it last painted; false where it cannot
    // tell. Where it does not, Qt paints again what lies under it.
    virtual bool LooksAsShown(const QTransform& /*toWindow*/, qreal /*opacity*/) { return false; }

    // Where this node is to paint in this frame: less what a node over it paints opaque in the same frame. Every node
    // calls it before it paints.
    const QRegion& ClipOf(const RenderState& state) const;

    QPainter& Painter() const
    {
        return *static_cast<QPainter*>(
            m_Window.rendererInterface()->getResource(&m_Window, QSGRendererInterface::PainterResource));
    }

    // The window's, as the frame being drawn began.
    qreal PixelRatio() const;

private:
    // The clip that Qt gives it, noted as painted.
    const QRegion& NoteClip(const RenderState& state) const;
    // Tells each painter node that paints in the frame `renderer` draws under others that paint opaque where those do,
    // before the first of them paints: Qt's list knows each one's rectangle only until it has painted.
    static void NoteWhatHides(const QSGSoftwareRenderer& renderer, quint64 frame);
    // What the frames of its window note for their nodes; none where the window paints all that changes.
    Detail::Hiding* WindowsFrame() const;

    QQuickWindow& m_Window;
    // What the window's frames note for its nodes, once found.
    mutable Detail::Hiding* m_Hiding = nullptr;
    // It has painted since Qt last took it as changed, inside this clip of its own.
    mutable bool m_IsShown = false;
    QRegion m_LastClip;
    // Where the nodes over it paint opaque in the frame counted `m_HiddenFrame`, and what it paints itself there.
    mutable QRegion m_Hidden;
    mutable quint64 m_HiddenFrame = 0;
    mutable QRegion m_Unhidden;
};

} // namespace Engine
