#include "engine/scene/pictures/GlyphOutlines.h"

#include "engine/core/Runtime.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <private/qfontengine_p.h>
#include <private/qrawfont_p.h>

#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>
#include <vector>

namespace Engine {

namespace {

/// A glyph's outline as Qt's font engine makes it, without the engine: for its outline the engine loads the glyph at
/// the font's design size with the font's hinting, whose programs run anew at each call (some 200,000 instructions a
/// glyph), and hinting at a size of one pixel a font unit moves no point. Read unhinted in font units here, it is
/// scaled and turned into curves as the engine does, to the same path; null where the engine's own is needed.
class UnhintedOutlines {
public:
    UnhintedOutlines() = default;
    UnhintedOutlines(const UnhintedOutlines&) = delete;
    UnhintedOutlines& operator=(const UnhintedOutlines&) = delete;
    ~UnhintedOutlines()
    {
        for (const auto& [file, face] : m_Faces) {
            if (face)
                FT_Done_Face(face);
        }
        if (m_Library)
            FT_Done_FreeType(m_Library);
    }

    std::optional<QPainterPath> Of(const QRawFont& font, quint32 glyph)
    {
        const QFontEngine* engine = QRawFontPrivate::get(font)->fontEngine;
        if (!engine || engine->type() != QFontEngine::Freetype || engine->synthesized() != 0)
            return std::nullopt;
        const QFontEngine::FaceId id = engine->faceId();
        const qreal size = engine->fontDef.pixelSize;
        if (id.filename.isEmpty() || size != std::floor(size) || size <= 0
            || (engine->fontDef.stretch != 0 && engine->fontDef.stretch != 100))
            return std::nullopt;
        FT_Face face = FaceOf(id.filename, id.index);
        if (!face || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0
            || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
            return std::nullopt;
        return PathOf(face, face->glyph->outline, static_cast<FT_Fixed>(size) * 64);
    }

private:
    FT_Face FaceOf(const QByteArray& file, int index)
    {
        const auto key = std::pair(file, index);
        if (const auto found = m_Faces.find(key); found != m_Faces.end())
            return found->second;
        FT_Face face = nullptr;
        if (!m_Library && FT_Init_FreeType(&m_Library) != 0)
            m_Library = nullptr;
        if (!m_Library || FT_New_Face(m_Library, file.constData(), index, &face) != 0 || !FT_IS_SCALABLE(face))
            face = nullptr;
        return m_Faces[key] = face;
    }

    /// Scaled from font units as the engine scales from its 64ths of a pixel at the design size, and each contour's
    /// quadratic and cubic pieces made cubic as it makes them.
    static QPainterPath PathOf(FT_Face face, const FT_Outline& outline, FT_Fixed size)
    {
        const FT_Fixed scale = FT_MulDiv(size, 1 << 10, face->units_per_EM);
        std::vector<QPointF> points(static_cast<std::size_t>(outline.n_points));
        for (int i = 0; i < outline.n_points; ++i) {
            const FT_Vector& point = outline.points[i];
            points[static_cast<std::size_t>(i)] =
                QPointF(FT_MulFix(point.x * 64, scale) / 64., -FT_MulFix(point.y * 64, scale) / 64.);
        }
        const auto tag = [&](int i) { return outline.tags[i] & 3; };
        const auto at = [&](int i) { return points[static_cast<std::size_t>(i)]; };

        QPainterPath path;
        int i = 0;
        for (int contour = 0; contour < outline.n_contours; ++contour) {
            const int last = outline.contours[contour];
            QPointF start = at(i);
            if (!(tag(i) & 1)) {
                start = tag(last) & 1 ? at(last) : (at(last) + start) / 2.0;
                --i; // the first point is a control point of the first piece
            }
            path.moveTo(start);
            QPointF c[4];
            c[0] = start;
            int n = 1;
            while (i < last) {
                ++i;
                c[n] = at(i);
                ++n;
                switch (tag(i)) {
                case 2: // cubic
                    if (n < 4)
                        continue;
                    c[3] = (c[3] + c[2]) / 2;
                    --i;
                    break;
                case 0: // quadratic
                    if (n < 3)
                        continue;
                    c[3] = (c[1] + c[2]) / 2;
                    c[2] = (2 * c[1] + c[3]) / 3;
                    c[1] = (2 * c[1] + c[0]) / 3;
                    --i;
                    break;
                default: // on the curve
                    if (n == 2) {
                        path.lineTo(c[1]);
                        c[0] = c[1];
                        n = 1;
                        continue;
                    }
                    if (n == 3) {
                        c[3] = c[2];
                        c[2] = (2 * c[1] + c[3]) / 3;
                        c[1] = (2 * c[1] + c[0]) / 3;
                    }
                    break;
                }
                path.cubicTo(c[1], c[2], c[3]);
                c[0] = c[3];
                n = 1;
            }
            if (n == 1) {
                path.closeSubpath();
            } else {
                c[3] = start;
                if (n == 2) {
                    c[2] = (2 * c[1] + c[3]) / 3;
                    c[1] = (2 * c[1] + c[0]) / 3;
                }
                path.cubicTo(c[1], c[2], c[3]);
            }
            ++i;
        }
        return path;
    }

    FT_Library m_Library = nullptr;
    std::map<std::pair<QByteArray, int>, FT_Face> m_Faces;
};

/// The outlines of the glyphs that labels have drawn, by font and glyph. The font library makes an outline anew at each
/// call, and a countdown draws the same few digits every second.
class GlyphOutlines {
public:
    QPainterPath Of(const QRawFont& font, quint32 glyph)
    {
        const std::scoped_lock lock(m_Mutex);
        Key key{font.familyName(), font.styleName(), font.pixelSize(), font.weight(), font.style(),
            font.hintingPreference(), glyph};
        if (const auto found = m_Outlines.find(key); found != m_Outlines.end())
            return found->second;
        // Enough for the letters of a few screens in a few sizes.
        if (m_Outlines.size() >= 8192)
            m_Outlines.clear();
        QPainterPath outline = m_Unhinted.Of(font, glyph).value_or(QPainterPath());
        if (outline.isEmpty())
            outline = font.pathForGlyph(glyph);
        return m_Outlines.emplace(std::move(key), std::move(outline)).first->second;
    }

private:
    using Key = std::tuple<QString, QString, qreal, int, int, int, quint32>;
    std::mutex m_Mutex;
    std::map<Key, QPainterPath> m_Outlines;
    UnhintedOutlines m_Unhinted;
};

} // namespace

QPainterPath GlyphOutline(const QRawFont& font, quint32 glyph)
{
    return Static<GlyphOutlines>().Of(font, glyph);
}

} // namespace Engine
