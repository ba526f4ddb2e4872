#pragma once

#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRect>

#include <memory>
#include <vector>

namespace Engine {

/// How finely a glyph is placed on the screen, across and down: at the nearest quarter of a pixel.
constexpr int GlyphPlacesInAPixel = 4;

/// The glyphs of runs, placed in units that a scale makes screen pixels, painted on an image of those pixels as Qt's
/// antialiased fill of their outlines paints them. How much of each pixel a glyph covers is made once for its font,
/// size, scale and place within a pixel, and kept; the glyphs' coverages are added together and coloured as the fill
/// colours its coverage. Where a glyph stands on a quarter pixel and shares no pixel with another, that is the fill to
/// the pixel; elsewhere a glyph stands up to an eighth of a pixel from its place, and where two share a pixel, their
/// coverages add up as within one fill but for the rounding of each.
///
/// Planned on the thread that owns the runs' fonts, which reads them and the coverages kept; painted on any thread;
/// what the painting made is kept for others on the planning thread again.
class GlyphPainting {
public:
    struct Coverage;

    /// `pixels` are the screen pixels of the image, in the runs' units times `scale`.
    GlyphPainting(const QList<QGlyphRun>& runs, const QRect& pixels, qreal scale);
    ~GlyphPainting();

    /// On any thread, once.
    QImage Paint(const QColor& color);
    /// Keeps the coverages that the painting made, for those that paint the same glyphs.
    void Keep();

    /// How many glyphs' coverages have been made so far, in all threads.
    static long long Made();

private:
    struct Placed;

    std::vector<Placed> m_Glyphs;
    QRect m_Pixels;
    qreal m_Scale;
};

/// A painting planned, made and kept here.
QImage PaintGlyphs(const QList<QGlyphRun>& runs, const QColor& color, const QRect& pixels, qreal scale);

} // namespace Engine
