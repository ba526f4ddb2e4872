#include "engine/scene/pictures/GlyphRasters.h"

#include "engine/core/Runtime.h"
#include "engine/scene/pictures/GlyphOutlines.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QPainter>
#include <QRawFont>
#include <QRgba64>

#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <tuple>

namespace Engine {

/// How much of each pixel a glyph covers, from 0 to 255, row after row.
struct GlyphPainting::Coverage {
    QPoint Offset; // of its first pixel, from the whole pixel that the glyph stands on
    int Width = 0;
    int Height = 0;
    std::vector<uchar> Cover;
};

namespace {

using Coverage = GlyphPainting::Coverage;
// The glyph and its place within a pixel first, then its size, scale and font: most keys that a search meets differ in
// their glyph or place, which compare faster than the font's names.
using Key = std::tuple<quint32, int, int, qreal, qreal, int, int, int, QString, QString>;

std::atomic<long long> MadeSoFar = 0;

/// The coverages that labels have painted, by font, glyph, scale and place within a pixel: a count or a countdown
/// paints the same few digits again and again, and words share their letters. Only the thread of the labels reads or
/// fills it.
class Coverages {
public:
    std::shared_ptr<const Coverage> Find(const Key& key) const
    {
        const auto found = m_Kept.find(key);
        return found == m_Kept.end() ? nullptr : found->second;
    }

    void Keep(const Key& key, std::shared_ptr<const Coverage> coverage)
    {
        // Enough for the letters of a few screens in a few sizes.
        if (m_Bytes > MaxBytes) {
            m_Kept.clear();
            m_Bytes = 0;
        }
        const qsizetype bytes = static_cast<qsizetype>(coverage->Cover.size() + sizeof(Coverage));
        if (m_Kept.emplace(key, std::move(coverage)).second)
            m_Bytes += bytes;
    }

private:
    static constexpr qsizetype MaxBytes = 2 << 20;

    std::map<Key, std::shared_ptr<const Coverage>> m_Kept;
    qsizetype m_Bytes = 0;
};

/// Qt's fill of the outline in opaque white, at `place` within a pixel: its alpha is the coverage that it fills with.
Coverage Make(const QPainterPath& outline, qreal scale, QPoint place)
{
    ++MadeSoFar;
    Coverage coverage;
    if (outline.isEmpty())
        return coverage;
    const QPointF within = QPointF(place) / GlyphPlacesInAPixel;
    const QRectF reach = outline.controlPointRect();
    const QRect bounds =
        QRectF(reach.topLeft() * scale + within, reach.size() * scale).toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return coverage;
    image.fill(Qt::transparent);
    {
        ImagePainter painter(image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.translate(within - QPointF(bounds.topLeft()));
        painter.scale(scale, scale);
        painter.fillPath(outline, Qt::white);
    }
    coverage.Offset = bounds.topLeft();
    coverage.Width = bounds.width();
    coverage.Height = bounds.height();
    coverage.Cover.resize(static_cast<std::size_t>(bounds.width()) * static_cast<std::size_t>(bounds.height()));
    for (int y = 0; y < bounds.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < bounds.width(); ++x)
            coverage.Cover[static_cast<std::size_t>(y) * bounds.width() + x] = static_cast<uchar>(qAlpha(line[x]));
    }
    return coverage;
}

/// The whole pixel at or before `position`, nearest a place within a pixel, and that place.
std::pair<int, int> Split(qreal position)
{
    const auto places = static_cast<long long>(std::floor(position * GlyphPlacesInAPixel + 0.5));
    const auto whole = static_cast<long long>(std::floor(static_cast<double>(places) / GlyphPlacesInAPixel));
    return {static_cast<int>(whole), static_cast<int>(places - whole * GlyphPlacesInAPixel)};
}

/// Each channel of `x` times `a` in 255ths, rounded as Qt's drawing rounds it.
uint ByteMul(uint x, uint a)
{
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & 0x00ff00ff00ff00ffULL) * a;
    t = (t + ((t >> 8) & 0x00ff00ff00ff00ffULL) + 0x0080008000800080ULL) >> 8;
    t &= 0x00ff00ff00ff00ffULL;
    return uint(t) | uint(t >> 24);
}

} // namespace

struct GlyphPainting::Placed {
    Key Name;
    QPoint Pixel; // the whole pixel of the image that it stands on
    std::shared_ptr<const Coverage> Covers;
    QPainterPath Outline; // where it was not made before
    bool IsNew = false;
};

GlyphPainting::GlyphPainting(const QList<QGlyphRun>& runs, const QRect& pixels, qreal scale)
    : m_Pixels(pixels), m_Scale(scale)
{
    const Coverages& kept = Static<Coverages>();
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        const QString family = font.familyName();
        const QString style = font.styleName();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QPointF at = positions[i] * scale - QPointF(pixels.topLeft());
            const auto [left, across] = Split(at.x());
            const auto [top, down] = Split(at.y());
            Placed glyph{{glyphs[i], across, down, font.pixelSize(), scale, font.weight(), font.style(),
                             font.hintingPreference(), family, style},
                {left, top}};
            glyph.Covers = kept.Find(glyph.Name);
            if (!glyph.Covers)
                glyph.Outline = GlyphOutline(font, glyphs[i]);
            m_Glyphs.push_back(std::move(glyph));
        }
    }
}

GlyphPainting::~GlyphPainting() = default;

QImage GlyphPainting::Paint(const QColor& color)
{
    QImage image(m_Pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const int width = m_Pixels.width();
    const int height = m_Pixels.height();
    std::vector<uchar> cover(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // The pixels that any glyph's coverage reaches: the rest, the label's margins, stay clear.
    QRect inked;
    for (std::size_t i = 0; i < m_Glyphs.size(); ++i) {
        Placed& glyph = m_Glyphs[i];
        if (!glyph.Covers) {
            // Made once where the painting has the same glyph at the same place twice.
            for (std::size_t before = 0; before < i && !glyph.Covers; ++before) {
                if (m_Glyphs[before].Name == glyph.Name)
                    glyph.Covers = m_Glyphs[before].Covers;
            }
            if (!glyph.Covers) {
                glyph.Covers = std::make_shared<const Coverage>(
                    Make(glyph.Outline, m_Scale, {std::get<1>(glyph.Name), std::get<2>(glyph.Name)}));
                glyph.IsNew = true;
            }
        }
        const Coverage& covers = *glyph.Covers;
        const int x0 = glyph.Pixel.x() + covers.Offset.x();
        const int y0 = glyph.Pixel.y() + covers.Offset.y();
        const int from = std::max(0, -x0);
        const int to = std::min(covers.Width, width - x0);
        const int first = std::max(0, -y0);
        const int last = std::min(covers.Height, height - y0);
        if (from >= to || first >= last)
            continue;
        inked |= QRect(x0 + from, y0 + first, to - from, last - first);
        for (int y = first; y < last; ++y) {
            const uchar* source = covers.Cover.data() + static_cast<std::ptrdiff_t>(y) * covers.Width;
            uchar* target = cover.data() + static_cast<std::ptrdiff_t>(y0 + y) * width + x0;
            for (int x = from; x < to; ++x) {
                const unsigned sum = unsigned(target[x]) + source[x];
                target[x] = static_cast<uchar>(sum > 255 ? 255 : sum);
            }
        }
    }
    image.fill(Qt::transparent);
    if (inked.isEmpty())
        return image;
    // As the fill colours what it covers of a transparent pixel, each of the 256 coverages coloured once: a label
    // colours a few thousand pixels.
    const uint premultiplied = qPremultiply(color.rgba64()).toArgb32();
    std::array<uint, 256> shades;
    shades[0] = 0;
    for (uint covered = 1; covered < 255; ++covered)
        shades[covered] = ByteMul(premultiplied, covered);
    shades[255] = premultiplied;
    uchar* bits = image.bits();
    for (int y = inked.top(); y <= inked.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(bits + static_cast<std::ptrdiff_t>(y) * image.bytesPerLine());
        const uchar* covered = cover.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = inked.left(); x <= inked.right(); ++x)
            line[x] = shades[covered[x]];
    }
    return image;
}

void GlyphPainting::Keep()
{
    auto& kept = Static<Coverages>();
    for (Placed& glyph : m_Glyphs) {
        if (std::exchange(glyph.IsNew, false))
            kept.Keep(glyph.Name, glyph.Covers);
    }
}

long long GlyphPainting::Made()
{
    return MadeSoFar;
}

QImage PaintGlyphs(const QList<QGlyphRun>& runs, const QColor& color, const QRect& pixels, qreal scale)
{
    GlyphPainting painting(runs, pixels, scale);
    QImage image = painting.Paint(color);
    painting.Keep();
    return image;
}

} // namespace Engine
