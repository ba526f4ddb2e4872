#include "engine/scene/pictures/TextLabel.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Registration.h"
#include "engine/scene/pictures/GlyphOutlines.h"
#include "engine/scene/pictures/GlyphRasters.h"
#include "engine/scene/pictures/Markup.h"
#include "engine/scene/pictures/RasterFiles.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QCache>
#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

namespace Engine {

REGISTER_QML_TYPE(TextLabel)

namespace {

constexpr qreal Unbounded = 1e6;

// As parts of the font size.
constexpr qreal OutlineWidth = 0.075;
constexpr qreal ShadowDrop = 0.06;
constexpr qreal Overhang = 0.2;

struct Letters {
    QPainterPath Shape;
    bool HasEmoji = false; // they are bitmaps, and so no part of the shape
};

bool IsEmoji(const QGlyphRun& run)
{
    return run.rawFont().familyName().contains(u"Emoji");
}

Letters LettersOf(const QList<QGlyphRun>& runs)
{
    Letters letters;
    letters.Shape.setFillRule(Qt::WindingFill);
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        if (IsEmoji(run)) {
            letters.HasEmoji = true;
            continue;
        }
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            letters.Shape.addPath(GlyphOutline(font, glyphs[i]).translated(positions[i]));
    }
    return letters;
}

/// Whether `run` places each glyph of `text` as the font maps its character, each one its own advance after the last:
/// nothing that shaping substitutes, joins or kerns.
bool IsPlain(const QGlyphRun& run, const QString& text)
{
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    if (glyphs != font.glyphIndexesForString(text) || positions.size() != glyphs.size())
        return false;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    for (qsizetype i = 0; i + 1 < glyphs.size(); ++i) {
        if (glyphs[i] == 0 || positions[i] + advances[i] != positions[i + 1])
            return false;
    }
    return glyphs.isEmpty() || glyphs.back() != 0;
}

/// Whether the font of `layout` sets every digit beside every other and beside each of `neighbours` plainly, so that
/// new digits, whatever their widths, can be put in one advance after another where the layout would put them. Found
/// once for each font and neighbours.
bool CountsPlainly(const QTextLayout& layout, const QString& neighbours)
{
    static std::map<std::pair<QString, QString>, bool> found;
    const auto key = std::pair(layout.font().key(), neighbours);
    if (const auto known = found.find(key); known != found.end())
        return known->second;

    // Every digit after every other, each pair once in 101 digits (each digit alone and then beside every greater one,
    // and the first again after the last), and between two of each neighbour.
    QString probe;
    for (char first = '0'; first <= '9'; ++first) {
        probe += QChar(first);
        for (char second = static_cast<char>(first + 1); second <= '9'; ++second)
            probe += QString(QChar(first)) + QChar(second);
    }
    probe += u'0';
    for (const QChar neighbour : neighbours) {
        for (char digit = '0'; digit <= '9'; ++digit)
            probe += QString(neighbour) + QChar(digit) + neighbour;
    }
    QTextLayout probing(probe, layout.font());
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::NoWrap);
    probing.setTextOption(option);
    probing.beginLayout();
    probing.createLine().setLineWidth(Unbounded);
    probing.endLayout();
    const QList<QGlyphRun> runs = probing.glyphRuns();
    return found[key] = runs.size() == 1 && IsPlain(runs.front(), probe);
}

/// The colours and sizes that a label is painted with.
struct Look {
    int FontSize = 0;
    QColor Color;
    QColor OutlineColor;
    QColor ShadowColor;
};

std::atomic<long long> PaintedSoFar = 0;

/// Paints the letters in their look, and `layout`, where it is given, in place of the letters' shape.
QImage Paint(const Letters& letters, const Look& look, const QRect& pixels, qreal scale, const QTextLayout* layout)
{
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    ++PaintedSoFar;
    image.fill(Qt::transparent);
    ImagePainter painter(image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-pixels.topLeft());
    painter.scale(scale, scale);

    QPainterPath outline;
    if (look.OutlineColor.alpha() > 0) {
        QPainterPathStroker stroker;
        stroker.setWidth(2 * look.FontSize * OutlineWidth);
        stroker.setJoinStyle(Qt::RoundJoin);
        outline = stroker.createStroke(letters.Shape);
    }
    if (look.ShadowColor.alpha() > 0) {
        const QPainterPath& caster = outline.isEmpty() ? letters.Shape : outline;
        painter.fillPath(caster.translated(0, look.FontSize * ShadowDrop), look.ShadowColor);
    }
    painter.fillPath(outline, look.OutlineColor);

    if (layout) {
        painter.setPen(look.Color);
        layout->draw(&painter, {});
    } else {
        painter.fillPath(letters.Shape, look.Color);
    }
    painter.end();
    return image;
}

/// A label changes its text more often than a picture does, as a countdown does every second: once it has, only a
/// raster of some size is worth a file. Until then any is: a button's word is outlined in a millisecond and read back
/// in a twentieth of that, and each start shows the same.
constexpr qsizetype WorthPixels = 64 * 64;

/// What decides every pixel of a label: its glyphs, where they are, their fonts down to the header of the font's file,
/// and its look. Null when a glyph is a bitmap of the colour emoji font.
QString IdentityOf(const QList<QGlyphRun>& runs, const QRect& pixels, qreal scale, std::initializer_list<qreal> look)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const auto add = [&hash](qreal value) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(&value), sizeof value));
    };
    for (const qreal value :
        {qreal(pixels.x()), qreal(pixels.y()), qreal(pixels.width()), qreal(pixels.height()), scale})
        add(value);
    for (const qreal value : look)
        add(value);
    for (const QGlyphRun& run : runs) {
        const QRawFont font = run.rawFont();
        if (font.familyName().contains(u"Emoji"))
            return {};
        hash.addData((font.familyName() + u'|' + font.styleName()).toUtf8());
        hash.addData(font.fontTable("head"));
        add(font.pixelSize());
        add(font.weight());
        for (const quint32 glyph : run.glyphIndexes())
            add(glyph);
        for (const QPointF& position : run.positions()) {
            add(position.x());
            add(position.y());
        }
    }
    return QStringLiteral("label ") + QString::fromLatin1(hash.result().toHex());
}

/// The rasters of labels whose text passes frame after frame, as a counter's or a level's percent, by their identity:
/// such a label goes through the same few texts again and again, each of which is painted once. Only the game's
/// thread reads or fills it.
QCache<QString, QImage>& PassingRasters()
{
    constexpr qsizetype Bytes = 2 * 1024 * 1024;
    static QCache<QString, QImage> rasters(Bytes);
    return rasters;
}

} // namespace

long long TextLabel::Painted()
{
    return PaintedSoFar;
}

TextLabel::TextLabel(QQuickItem* parent) : RasterItem(parent), m_Layout(std::make_unique<QTextLayout>())
{
    connect(this, &TextLabel::layoutChanged, this, &TextLabel::LayOut);
    connect(this, &TextLabel::lookChanged, this, &TextLabel::Invalidate);
}

TextLabel::~TextLabel() = default;

void TextLabel::SetText(const QString& text)
{
    if (text == m_Text)
        return;
    if (!CountTo(text)) {
        m_Text = text;
        LayOut();
    }
    emit textChanged();
}

bool TextLabel::CountTo(const QString& text)
{
    if (!m_MayCount || m_IsLayingOut || text.size() != m_Text.size())
        return false;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QString neighbours;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == m_Text[i])
            continue;
        if (!isDigit(text[i]) || !isDigit(m_Text[i]))
            return false;
        for (const qsizetype beside : {i - 1, i + 1}) {
            if (beside >= 0 && beside < text.size() && !isDigit(text[beside]) && !neighbours.contains(text[beside]))
                neighbours += text[beside];
        }
    }
    // The runs of a count are plain as it placed them; only the layout's are looked at.
    const QList<QGlyphRun>& runs = Runs();
    if (runs.size() != 1 || runs.front().rawFont().familyName().contains(u"Emoji")
        || (!m_IsCounted && !IsPlain(runs.front(), m_Text)))
        return false;
    QGlyphRun run = runs.front();
    const QRawFont font = run.rawFont();
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    if (glyphs.size() != text.size() || glyphs.contains(0))
        return false;
    QString unknown;
    for (const QChar neighbour : neighbours) {
        if (!m_PlainNeighbours || !m_PlainNeighbours->contains(neighbour))
            unknown += neighbour;
    }
    if (!m_PlainNeighbours || !unknown.isEmpty()) {
        if (!CountsPlainly(*m_Layout, unknown))
            return false;
        m_PlainNeighbours = m_PlainNeighbours.value_or(QString()) + unknown;
    }
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    qreal natural = 0;
    for (const QPointF& advance : advances)
        natural += advance.x();
    // One that no longer fits shrinks.
    if (natural > width() + 1)
        return false;

    // As the layout places its line, at a whole 64th of a unit towards zero, and each glyph an advance after the last.
    const qreal across = m_HorizontalAlignment == Qt::AlignLeft ? 0 : m_HorizontalAlignment == Qt::AlignRight ? 1 : 0.5;
    qreal x = static_cast<int>((width() - natural) * across * 64) / qreal(64);
    QList<QPointF> positions = run.positions();
    for (qsizetype i = 0; i < positions.size(); ++i) {
        positions[i].setX(x);
        x += advances[i].x();
    }
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    m_Runs = {run};
    m_Text = text;
    m_IsCounted = true;
    m_TextArea.setWidth(natural);
    m_TextArea.moveLeft((width() - natural) * across);
    Invalidate();
    setImplicitWidth(std::ceil(natural));
    emit laidOut();
    return true;
}

const QList<QGlyphRun>& TextLabel::Runs()
{
    // The layout makes its glyphs' runs anew at each call.
    if (m_Runs.isEmpty())
        m_Runs = m_Layout->glyphRuns();
    return m_Runs;
}

void TextLabel::SetColor(const QColor& color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    Invalidate();
    emit colorChanged();
}

void TextLabel::componentComplete()
{
    RasterItem::componentComplete();
    LayOut();
}

void TextLabel::geometryChange(const QRectF& now, const QRectF& before)
{
    RasterItem::geometryChange(now, before);
    if (now.size() != before.size())
        LayOut();
}

void TextLabel::LayOut()
{
    if (!isComponentComplete() || m_IsLayingOut)
        return;
    m_IsLayingOut = true;

    Markup markup = m_IsRich ? Markup::Parse(m_Text) : Markup{m_Text, {}};
    m_Layout->setText(markup.Text.replace(u'\n', QChar::LineSeparator));
    m_Layout->setFormats(markup.Formats);
    const bool hasLinks =
        std::ranges::any_of(markup.Formats, [](const auto& range) { return !range.format.anchorHref().isEmpty(); });
    setAcceptedMouseButtons(hasLinks ? Qt::LeftButton : Qt::NoButton);

    // A template may answer the implicit width with a new width, so the order matters.
    QSizeF natural = BreakLines(m_Size, Unbounded);
    setImplicitWidth(std::ceil(natural.width()));
    const qreal lineWidth = m_Wraps && widthValid() ? width() : Unbounded;
    if (natural.width() > lineWidth)
        natural = BreakLines(m_Size, lineWidth);
    setImplicitHeight(std::ceil(natural.height()));

    // No text has nothing to fit, even in a box that has no width yet, as while its text is on its way.
    if (!m_Layout->text().isEmpty())
        ShrinkToFit(lineWidth);
    Align();
    m_Runs.clear();
    m_IsCounted = false;
    m_PlainNeighbours.reset();
    m_MayCount = !m_IsRich && !m_Wraps && m_HorizontalAlignment != Qt::AlignJustify && m_FittedSize == m_Size
        && m_Layout->lineCount() == 1 && m_Layout->text() == m_Text;
    Invalidate();
    m_IsLayingOut = false;
    emit laidOut();
}

QSizeF TextLabel::BreakLines(int fontSize, qreal lineWidth)
{
    QFont font;
    font.setFamilies({m_Family, QStringLiteral("Noto Color Emoji")});
    font.setPixelSize(std::max(fontSize, 1));
    font.setWeight(m_IsBold ? QFont::Bold : QFont::Medium);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    m_Layout->setFont(font);

    // A long word is broken only when shrinking can do no more.
    QTextOption option;
    option.setUseDesignMetrics(true);
    if (m_HorizontalAlignment == Qt::AlignJustify)
        option.setAlignment(Qt::AlignJustify);
    option.setWrapMode(fontSize > m_MinimumSize ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_Layout->setTextOption(option);

    QSizeF room(0, 0);
    m_Layout->beginLayout();
    for (QTextLine line = m_Layout->createLine(); line.isValid(); line = m_Layout->createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition({0, room.height()});
        room = {std::max(room.width(), line.naturalTextWidth()), room.height() + line.height()};
    }
    m_Layout->endLayout();

    m_FittedSize = fontSize;
    m_TextArea = {QPointF(), room};
    return room;
}

void TextLabel::ShrinkToFit(qreal lineWidth)
{
    const auto isTooWide = [this] { return m_TextArea.width() > width() + 1; };
    // One line may stand out of a low box: its letters are much lower than the line.
    const auto isTooHigh = [this] { return m_Layout->lineCount() > 1 && m_TextArea.height() > height() + 1; };

    // Each size is a step of a sixteenth below the last; the largest that fits is found by halving, since each size
    // tried costs a font of its own.
    if ((isTooWide() || isTooHigh()) && m_FittedSize > m_MinimumSize) {
        std::vector<int> sizes{m_FittedSize};
        while (sizes.back() > m_MinimumSize)
            sizes.push_back(std::max(sizes.back() - std::max(sizes.back() / 16, 1), m_MinimumSize));
        std::size_t fitting = sizes.size() - 1;
        // In a box that has no width yet, as while a screen is laid out, every size is too large.
        for (std::size_t tooLarge = width() <= 0 ? fitting : 0; fitting - tooLarge > 1;) {
            const std::size_t middle = (tooLarge + fitting) / 2;
            BreakLines(sizes[middle], lineWidth);
            (isTooWide() || isTooHigh() ? tooLarge : fitting) = middle;
        }
        if (m_FittedSize != sizes[fitting])
            BreakLines(sizes[fitting], lineWidth);
    }

    if (isTooWide() && m_Layout->lineCount() == 1) {
        m_Layout->setText(QFontMetricsF(m_Layout->font()).elidedText(m_Layout->text(), Qt::ElideRight, width()));
        BreakLines(m_FittedSize, Unbounded);
    }
}

void TextLabel::Align()
{
    const auto share = [](int alignment, int start, int end) {
        return alignment == start ? 0 : alignment == end ? 1 : 0.5;
    };
    const bool isJustified = m_HorizontalAlignment == Qt::AlignJustify;
    if (isJustified)
        m_TextArea.setWidth(width());
    const qreal across = isJustified ? 0 : share(m_HorizontalAlignment, Qt::AlignLeft, Qt::AlignRight);
    const qreal down = share(m_VerticalAlignment, Qt::AlignTop, Qt::AlignBottom);

    m_TextArea.moveTo((width() - m_TextArea.width()) * across, (height() - m_TextArea.height()) * down);
    for (int i = 0; i < m_Layout->lineCount(); ++i) {
        QTextLine line = m_Layout->lineAt(i);
        line.setPosition({(width() - line.naturalTextWidth()) * across, m_TextArea.top() + line.y()});
    }
}

std::optional<QRectF> TextLabel::CharacterBox(int index) const
{
    if (index < 0 || index >= m_Layout->text().size())
        return std::nullopt;
    const QTextLine line = m_Layout->lineForTextPosition(index);
    if (!line.isValid())
        return std::nullopt;
    // A count placed its glyphs itself, one for each character.
    if (m_IsCounted) {
        const QGlyphRun& run = m_Runs.front();
        const qreal advance =
            run.rawFont().advancesForGlyphIndexes({run.glyphIndexes()[index]}, QRawFont::UseDesignMetrics).front().x();
        return QRectF(run.positions()[index].x(), line.y(), advance, line.height());
    }
    const qreal left = line.cursorToX(index, QTextLine::Leading);
    const qreal right = line.cursorToX(index, QTextLine::Trailing);
    return QRectF(left, line.y(), right - left, line.height()).normalized();
}

std::optional<std::string> TextLabel::LinkAt(QPointF point) const
{
    for (const auto& range : m_Layout->formats()) {
        const QString address = range.format.anchorHref();
        for (int i = range.start; !address.isEmpty() && i < range.start + range.length; ++i) {
            if (CharacterBox(i).value_or(QRectF()).contains(point))
                return address.toStdString();
        }
    }
    return std::nullopt;
}

void TextLabel::mousePressEvent(QMouseEvent* event)
{
    m_PressedLink = LinkAt(event->position());
    event->setAccepted(m_PressedLink.has_value());
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const auto pressed = std::exchange(m_PressedLink, std::nullopt);
    if (pressed && pressed == LinkAt(event->position()))
        emit linkActivated(QString::fromStdString(*pressed));
}

RasterItem::Plan TextLabel::PlanRaster(qreal scale)
{
    if (m_Text.isEmpty())
        return {};

    const qreal margin = m_FittedSize * Overhang;
    const QRectF padded = m_TextArea.adjusted(-margin, -margin, margin, margin);
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(padded).toAlignedRect();
    if (pixels.isEmpty())
        return {};
    const QRectF area = QTransform::fromScale(1 / scale, 1 / scale).mapRect(QRectF(pixels));

    // A title takes longer to outline than to read back from the last run.
    if (!m_FirstRasterisedText)
        m_FirstRasterisedText = m_Text;
    const bool isWorthKeeping = !IsPassing() && m_Layout->formats().isEmpty()
        && (m_Text == *m_FirstRasterisedText
            || static_cast<qsizetype>(pixels.width()) * pixels.height() >= WorthPixels);
    const bool isPassing = IsPassing() && m_Layout->formats().isEmpty();
    // Made again as it holds still on a text that it passed with: a painting now would be the raster that it has.
    if (!isWorthKeeping && !IsPassing()) {
        if (const QImage* same = RasterOfThisContent(scale))
            return {area, *same};
    }
    const QList<QGlyphRun> runs = Runs();
    const QString identity = isWorthKeeping || isPassing
        ? IdentityOf(runs, pixels, scale,
              {qreal(m_FittedSize), qreal(m_Color.rgba()), qreal(m_OutlineColor.rgba()), qreal(m_ShadowColor.rgba())})
        : QString();
    // What was kept is read here, as it is read faster than the letters are outlined. The stamp tells how they were
    // painted: by Qt's version, and with glyphs placed at quarter pixels.
    const QByteArray stamp = QByteArray(qVersion()) + " glyphs at quarter pixels";
    if (isWorthKeeping && !identity.isEmpty()) {
        if (QImage kept = RasterFiles::Read(identity, stamp); kept.size() == pixels.size())
            return {area, kept};
    }
    if (isPassing && !identity.isEmpty()) {
        if (const QImage* kept = PassingRasters().object(identity))
            return {area, *kept};
    }
    const Look look{m_FittedSize, m_Color, m_OutlineColor, m_ShadowColor};
    // Qt's own glyphs snap to whole pixels, which spaces small text unevenly; but emoji and styled parts are drawn by
    // the layout, which only this thread may use.
    if (std::ranges::any_of(runs, IsEmoji) || !m_Layout->formats().isEmpty())
        return {area, Paint(LettersOf(runs), look, pixels, scale, m_Layout.get())};
    // Letters with neither an outline nor a shadow are put together from their glyphs' coverages, where each painting
    // filled their outlines again: a count paints the same few digits.
    const bool isLettersAlone = look.OutlineColor.alpha() == 0 && look.ShadowColor.alpha() == 0;
    const auto glyphs = isLettersAlone ? std::make_shared<GlyphPainting>(runs, pixels, scale) : nullptr;
    const Letters letters = isLettersAlone ? Letters{} : LettersOf(runs);
    auto made = std::make_shared<QImage>();
    const QString file = isWorthKeeping ? identity : QString();
    return {area, {},
        [made, glyphs, letters, look, pixels, scale, file, stamp,
            places = file.isEmpty() ? RasterFiles::Places{} : RasterFiles::PlacesNow()] {
            if (glyphs) {
                ++PaintedSoFar;
                *made = glyphs->Paint(look.Color);
            } else {
                *made = Paint(letters, look, pixels, scale, nullptr);
            }
            if (!file.isEmpty())
                RasterFiles::Write(places, file, stamp, *made);
            return *made;
        },
        [made, glyphs, passing = isPassing ? identity : QString()] {
            if (glyphs)
                glyphs->Keep();
            if (!passing.isEmpty() && !made->isNull())
                PassingRasters().insert(passing, new QImage(*made), made->sizeInBytes());
        }};
}

} // namespace Engine
