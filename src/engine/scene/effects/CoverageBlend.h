#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QRgb>
#include <QTransform>

namespace Engine {

/// Blends `colour`, premultiplied, through the coverage in `from` of `mask`, an 8-bit image whose corner of `from` lies
/// at `to` on `window`, over the window's 32-bit pixels inside `part`, at `opacity`: each pixel is the colour times its
/// coverage, as a painter fills a shape of one colour, blended by the formula of Qt's own blend of a picture over
/// others. A sprite of one colour kept as its coverage alone is a quarter of its pixels' bytes, and one for all
/// colours. The mask's bytes go on for at least 7 past the end of the last line of `from`: its lines are read eight
/// bytes at a time.
void BlendCoverage(const QImage& window, const QImage& mask, const QRect& from, QPoint to, const QRect& part,
    QRgb colour, qreal opacity);

/// Blends `colour`, premultiplied, through the coverage of `mask`, an 8-bit image drawn through `toWindow` (from its
/// pixels to the window's, any turn, scale or squash), over the window's 32-bit pixels inside `clip`, at `opacity`:
/// each pixel's coverage is sampled smoothly where its middle falls, as a painter samples a turned picture, and
/// counted nothing outside the mask, whose edges must be clear. Within a few 255ths of the painter's drawing of the
/// colour's own pixels, where the painter's general path for turned pictures cost some 18,000 instructions for each
/// scrap of confetti. False where it draws nothing and the painter must: a transform that cannot be turned back.
bool SampleCoverage(const QImage& window, const QImage& mask, const QTransform& toWindow, const QRegion& clip,
    QRgb colour, qreal opacity);

/// The pixels of `colour`, premultiplied, through the coverage in `from` of `mask`: what `BlendCoverage` blends.
QImage ColourThrough(const QImage& mask, const QRect& from, QRgb colour);

} // namespace Engine
