#include "engine/scene/effects/CoverageBlend.h"

#if defined(__x86_64__) && defined(__GNUC__)
#define BLENDS_EIGHT_AT_A_TIME 1
#include <immintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>

namespace Engine {

namespace {

/// Each of the four bytes of `pixel` times `share`, 0 to 255, as Qt's blends count it: about pixel * share / 255.
inline quint32 Times(quint32 pixel, quint32 share)
{
    quint32 redBlue = (pixel & 0xff00ff) * share;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 alphaGreen = ((pixel >> 8) & 0xff00ff) * share;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return redBlue | alphaGreen;
}

/// One pixel of the colour through its coverage, over `under`.
inline quint32 CoveredOver(quint32 under, quint32 colour, quint32 coverage, std::optional<quint32> alpha)
{
    quint32 pixel = Times(colour, coverage);
    if (alpha)
        pixel = Times(pixel, *alpha);
    else if (pixel >= 0xff000000)
        return pixel;
    return pixel + Times(under, 255 - (pixel >> 24));
}

#ifdef BLENDS_EIGHT_AT_A_TIME
/// Products of two bytes in 16-bit lanes, rounded as `Times` rounds them, in the high byte of each lane.
[[gnu::target("avx2")]] inline __m256i Rounded(__m256i products)
{
    return _mm256_add_epi16(_mm256_add_epi16(products, _mm256_srli_epi16(products, 8)), _mm256_set1_epi16(0x80));
}

/// Each byte of eight pixels times the share in both 16-bit halves of its pixel's lane, rounded as `Times` rounds.
[[gnu::target("avx2")]] inline __m256i TimesEach(__m256i pixels, __m256i shares)
{
    const __m256i lowBytes = _mm256_set1_epi32(0x00ff00ff);
    const __m256i alphaGreen = Rounded(_mm256_mullo_epi16(_mm256_srli_epi16(pixels, 8), shares));
    const __m256i redBlue = Rounded(_mm256_mullo_epi16(_mm256_and_si256(pixels, lowBytes), shares));
    return _mm256_or_si256(_mm256_andnot_si256(lowBytes, alphaGreen), _mm256_srli_epi16(redBlue, 8));
}

/// `CoveredOver` for eight pixels: `coverage` holds their eight bytes, and `lanes` the pixels that are written.
[[gnu::target("avx2")]] inline void CoveredOverEight(quint32* target, quint64 coverage, __m256i colour,
    std::optional<quint32> alpha, bool isOpaque, __m256i lanes, bool isWhole)
{
    if (coverage == 0)
        return;
    auto* to = reinterpret_cast<__m256i*>(target);
    if (!alpha && isOpaque && coverage == ~quint64(0)) {
        if (isWhole)
            _mm256_storeu_si256(to, colour);
        else
            _mm256_maskstore_epi32(reinterpret_cast<int*>(target), lanes, colour);
        return;
    }
    const __m256i shares = _mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(coverage)));
    __m256i pixels = TimesEach(colour, _mm256_or_si256(shares, _mm256_slli_epi32(shares, 16)));
    if (alpha)
        pixels = TimesEach(pixels, _mm256_set1_epi16(static_cast<short>(*alpha)));
    const __m256i pixelAlpha = _mm256_srli_epi32(pixels, 24);
    const __m256i through =
        _mm256_sub_epi16(_mm256_set1_epi16(0xff), _mm256_or_si256(pixelAlpha, _mm256_slli_epi32(pixelAlpha, 16)));
    if (isWhole) {
        _mm256_storeu_si256(to, _mm256_add_epi8(pixels, TimesEach(_mm256_loadu_si256(to), through)));
    } else {
        auto* words = reinterpret_cast<int*>(target);
        _mm256_maskstore_epi32(
            words, lanes, _mm256_add_epi8(pixels, TimesEach(_mm256_maskload_epi32(words, lanes), through)));
    }
}

/// The lines of a piece, eight pixels at a time, the last few of each line as far as they go: the mask is read eight
/// bytes at a time.
[[gnu::target("avx2")]] void CoveredOverEights(quint32* target, qsizetype targetStride, const uchar* mask,
    qsizetype maskStride, QSize size, quint32 colour, std::optional<quint32> alpha)
{
    const __m256i colours = _mm256_set1_epi32(static_cast<int>(colour));
    const bool isOpaque = colour >= 0xff000000;
    const __m256i all = _mm256_set1_epi32(-1);
    const int whole = size.width() & ~7;
    const int left = size.width() - whole;
    const quint64 leftBytes = (quint64(1) << (8 * left)) - 1;
    const __m256i leftLanes = _mm256_cmpgt_epi32(_mm256_set1_epi32(left), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    for (int y = 0; y < size.height(); ++y, target += targetStride, mask += maskStride) {
        quint64 coverage = 0;
        for (int x = 0; x < whole; x += 8) {
            std::memcpy(&coverage, mask + x, sizeof coverage);
            CoveredOverEight(target + x, coverage, colours, alpha, isOpaque, all, true);
        }
        if (left > 0) {
            std::memcpy(&coverage, mask + whole, sizeof coverage);
            CoveredOverEight(target + whole, coverage & leftBytes, colours, alpha, isOpaque, leftLanes, false);
        }
    }
}
#endif

void CoveredOverLines(quint32* target, qsizetype targetStride, const uchar* mask, qsizetype maskStride, QSize size,
    quint32 colour, std::optional<quint32> alpha)
{
#ifdef BLENDS_EIGHT_AT_A_TIME
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (hasAvx2)
        return CoveredOverEights(target, targetStride, mask, maskStride, size, colour, alpha);
#endif
    for (int y = 0; y < size.height(); ++y, target += targetStride, mask += maskStride) {
        for (int x = 0; x < size.width(); ++x) {
            if (mask[x] != 0)
                target[x] = CoveredOver(target[x], colour, mask[x], alpha);
        }
    }
}

} // namespace

void BlendCoverage(const QImage& window, const QImage& mask, const QRect& from, QPoint to, const QRect& part,
    QRgb colour, qreal opacity)
{
    // As the painter counts an opacity: in 256ths, cut down, and from there in 255ths.
    const int share = static_cast<int>(std::clamp(opacity, 0.0, 1.0) * 256);
    const QPoint corner = to - from.topLeft();
    const QRect piece = part & window.rect() & QRect(to, from.size()) & QRect(corner, mask.size());
    if (share == 0 || piece.isEmpty() || mask.format() != QImage::Format_Alpha8
        || (window.format() != QImage::Format_RGB32 && window.format() != QImage::Format_ARGB32_Premultiplied))
        return;
    const std::optional<quint32> alpha =
        share == 256 ? std::nullopt : std::optional(static_cast<quint32>(share * 255) >> 8);
    // The painter writes through the same pointer: a detaching `bits()` would copy the window's pixels away.
    auto* pixels = reinterpret_cast<quint32*>(const_cast<uchar*>(window.constBits()));
    const qsizetype stride = window.bytesPerLine() / 4;
    CoveredOverLines(pixels + piece.top() * stride + piece.left(), stride,
        mask.constBits() + (piece.top() - corner.y()) * mask.bytesPerLine() + (piece.left() - corner.x()),
        mask.bytesPerLine(), piece.size(), colour, alpha);
}

namespace {

/// Narrows `from` and `to`, the first x and the one after the last, to those where `start + x * step` lies from `low`
/// to `high`.
void Narrow(qint64 start, qint64 step, qint64 low, qint64 high, int& from, int& to)
{
    if (step == 0) {
        if (start < low || start > high)
            to = from;
        return;
    }
    if (step < 0) {
        std::tie(start, step, low, high) = std::tuple(-start, -step, -high, -low);
    }
    // The whole numbers of steps, upwards from the first and downwards from the last.
    const auto up = [](qint64 over, qint64 by) { return over >= 0 ? (over + by - 1) / by : -(-over / by); };
    const auto down = [](qint64 over, qint64 by) { return over >= 0 ? over / by : -((-over + by - 1) / by); };
    from = static_cast<int>(std::max<qint64>(from, up(low - start, step)));
    to = static_cast<int>(std::min<qint64>(to, down(high - start, step) + 1));
}

} // namespace

bool SampleCoverage(const QImage& window, const QImage& mask, const QTransform& toWindow, const QRegion& clip,
    QRgb colour, qreal opacity)
{
    // Samples are placed in 65536ths of the mask's pixels, as the painter places them.
    constexpr int One = 1 << 16;
    bool isInvertible = false;
    const QTransform toMask = toWindow.inverted(&isInvertible);
    if (!isInvertible || !toWindow.isAffine() || mask.format() != QImage::Format_Alpha8
        || (window.format() != QImage::Format_RGB32 && window.format() != QImage::Format_ARGB32_Premultiplied))
        return false;
    const int share = static_cast<int>(std::clamp(opacity, 0.0, 1.0) * 256);
    const QRect reach = window.rect() & toWindow.mapRect(QRectF(mask.rect())).toAlignedRect();
    if (share == 0 || reach.isEmpty())
        return true;
    const std::optional<quint32> alpha =
        share == 256 ? std::nullopt : std::optional(static_cast<quint32>(share * 255) >> 8);
    const qsizetype maskStride = mask.bytesPerLine();
    const uchar* coverage = mask.constBits();
    // Where the four pixels that a sample blends all lie inside the mask; its edges are clear, so the rest blend
    // nothing.
    const qint64 lastU = (qint64(mask.width() - 1) << 16) - 1;
    const qint64 lastV = (qint64(mask.height() - 1) << 16) - 1;
    // A mask shrunk to nearly nothing steps farther than the sums below hold: the painter draws it.
    constexpr qreal Farthest = 1 << 28;
    const qreal stepU = toMask.m11() * One;
    const qreal stepV = toMask.m12() * One;
    if (!(std::abs(stepU) < Farthest) || !(std::abs(stepV) < Farthest))
        return false;
    const auto acrossU = static_cast<int>(stepU);
    const auto acrossV = static_cast<int>(stepV);
    auto* pixels = reinterpret_cast<quint32*>(const_cast<uchar*>(window.constBits()));
    const qsizetype stride = window.bytesPerLine() / 4;
    for (const QRect& part : clip) {
        const QRect piece = part & reach;
        for (int y = piece.top(); y <= piece.bottom(); ++y) {
            // The first pixel's middle in the mask, less half a pixel: the corner of the four that it blends.
            const QPointF first = toMask.map(QPointF(piece.left() + 0.5, y + 0.5));
            const int startU = static_cast<int>(first.x() * One) - One / 2;
            const int startV = static_cast<int>(first.y() * One) - One / 2;
            int from = 0;
            int to = piece.width();
            Narrow(startU, acrossU, 0, lastU, from, to);
            Narrow(startV, acrossV, 0, lastV, from, to);
            // A line that misses the mask may be narrowed to a first pixel far beyond its last.
            if (from >= to)
                continue;
            quint32* target = pixels + y * stride + piece.left();
            auto u = static_cast<int>(startU + qint64(from) * acrossU);
            auto v = static_cast<int>(startV + qint64(from) * acrossV);
            for (int x = from; x < to; ++x, u += acrossU, v += acrossV) {
                const uchar* top = coverage + (v >> 16) * maskStride + (u >> 16);
                const uchar* bottom = top + maskStride;
                if ((top[0] | top[1] | bottom[0] | bottom[1]) == 0)
                    continue;
                const quint32 right = (static_cast<quint32>(u) & 0xffff) >> 8;
                const quint32 down = (static_cast<quint32>(v) & 0xffff) >> 8;
                const quint32 upper = (top[0] * (256 - right) + top[1] * right) >> 8;
                const quint32 lower = (bottom[0] * (256 - right) + bottom[1] * right) >> 8;
                const quint32 covered = (upper * (256 - down) + lower * down) >> 8;
                if (covered != 0)
                    target[x] = CoveredOver(target[x], colour, covered, alpha);
            }
        }
    }
    return true;
}

QImage ColourThrough(const QImage& mask, const QRect& from, QRgb colour)
{
    QImage pixels(from.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < from.height(); ++y) {
        const uchar* coverage = mask.constScanLine(from.top() + y) + from.left();
        auto* line = reinterpret_cast<quint32*>(pixels.scanLine(y));
        for (int x = 0; x < from.width(); ++x)
            line[x] = Times(colour, coverage[x]);
    }
    return pixels;
}

} // namespace Engine
