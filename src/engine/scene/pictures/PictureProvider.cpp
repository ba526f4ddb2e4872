#include "engine/scene/pictures/PictureProvider.h"

#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/pictures/Fonts.h"
#include "engine/scene/pictures/RasterFiles.h"
#include "engine/scene/pictures/RasterJobs.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QCache>
#include <QCryptographicHash>

#include <QFile>
#include <QFont>
#include <QGlyphRun>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <atomic>
#include <unordered_map>

namespace Engine::PictureProvider {

namespace {

constexpr QStringView EmojiPrefix = u"emoji:";
/// What pictures that nothing shows may keep, for when they are shown again: about what a popup shows.
constexpr qsizetype KeptUnusedBytes = 4 << 20;
constexpr int MaxSide = 8192;
constexpr auto PixelFormat = QImage::Format_ARGB32_Premultiplied;

std::atomic<long long> MadeSoFar = 0;

struct Key {
    QString Source;
    QSize Pixels; // invalid for a bitmap at its own size
    QRect Part; // of the picture at that size; empty for the whole
    QRgb Color = 0xffffffff;
    bool IsGrey = false;

    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed)
{
    return qHashMulti(seed, key.Source, key.Pixels.width(), key.Pixels.height(), key.Part.x(), key.Part.y(),
        key.Part.width(), key.Part.height(), key.Color, key.IsGrey);
}

/// Every picture that is shown, once for each size and tint, so that all who show it share one image; and of those that
/// nothing shows any more, the most recently used, up to about `KeptUnusedBytes`. An image that only the cache holds is
/// unused.
class Cache {
public:
    const QImage* Find(const Key& key)
    {
        const auto found = m_Images.find(key);
        if (found == m_Images.end())
            return nullptr;
        found->second.LastUse = ++m_Uses;
        return &found->second.Image;
    }

    void Add(const Key& key, const QImage& image)
    {
        m_Images[key] = {image, ++m_Uses};
        CountMade(image.sizeInBytes());
    }

    // Looking for what is unused reads every entry, so it waits until a few pictures have come, whether this cache
    // keeps them or another: a screen whose pictures are kept elsewhere, as a board's tiles are, still lets go of those
    // of the screen before it.
    void CountMade(qsizetype bytes)
    {
        m_AddedBytes += bytes;
        if (m_AddedBytes >= TrimEveryBytes) {
            m_AddedBytes = 0;
            Trim();
        }
    }

    qsizetype UnusedBytes() const
    {
        qsizetype bytes = 0;
        for (const auto& [key, entry] : m_Images)
            bytes += entry.Image.isDetached() ? entry.Image.sizeInBytes() : 0;
        return bytes;
    }

    void ForgetUnused()
    {
        std::erase_if(m_Images, [](const auto& entry) { return entry.second.Image.isDetached(); });
        m_AddedBytes = 0;
    }

private:
    struct Entry {
        QImage Image;
        std::uint64_t LastUse = 0;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const { return qHash(key, 0); }
    };

    // Oldest first, until what nothing shows fits.
    void Trim()
    {
        qsizetype spare = UnusedBytes();
        if (spare <= KeptUnusedBytes)
            return;
        std::vector<std::pair<std::uint64_t, Key>> unused;
        for (const auto& [key, entry] : m_Images) {
            if (entry.Image.isDetached())
                unused.emplace_back(entry.LastUse, key);
        }
        std::ranges::sort(unused, {}, &std::pair<std::uint64_t, Key>::first);
        for (const auto& [lastUse, key] : unused) {
            if (spare <= KeptUnusedBytes)
                break;
            spare -= m_Images[key].Image.sizeInBytes();
            m_Images.erase(key);
        }
    }

    static constexpr qsizetype TrimEveryBytes = 2 << 20;

    std::unordered_map<Key, Entry, KeyHash> m_Images;
    std::uint64_t m_Uses = 0;
    qsizetype m_AddedBytes = 0;
};

Cache& Images()
{
    static Cache cache;
    return cache;
}

/// The rasters kept `Briefly`: each until it has not been asked for over a few frames, and no more than a bound in all,
/// the least recently used going first.
class PassingCache {
public:
    const QImage* Find(const Key& key)
    {
        Expire();
        const auto found = m_Images.find(key);
        if (found == m_Images.end())
            return nullptr;
        found->second.LastFrame = FrameNow();
        return &found->second.Image;
    }

    void Add(const Key& key, const QImage& image)
    {
        Expire();
        if (image.sizeInBytes() > MaxBytes)
            return;
        if (const auto known = m_Images.find(key); known != m_Images.end())
            m_Bytes -= known->second.Image.sizeInBytes();
        m_Images[key] = {image, FrameNow()};
        m_Bytes += image.sizeInBytes();
        Images().CountMade(image.sizeInBytes());
        while (m_Bytes > MaxBytes) {
            const auto oldest =
                std::ranges::min_element(m_Images, {}, [](const auto& entry) { return entry.second.LastFrame; });
            m_Bytes -= oldest->second.Image.sizeInBytes();
            m_Images.erase(oldest);
        }
    }

    void Clear()
    {
        m_Images.clear();
        m_Bytes = 0;
    }

private:
    struct Entry {
        QImage Image;
        long long LastFrame = 0;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const { return qHash(key, 0); }
    };

    /// A tile's fade changes its shade every frame or two.
    static constexpr long long KeptFrames = 8;
    static constexpr qsizetype MaxBytes = 4 << 20;

    /// Pictures are also drawn where no frames run, as by the build's tool.
    static long long FrameNow() { return Runtime::Exists() ? Time::FrameCount() : 0; }

    void Expire()
    {
        const long long frame = FrameNow();
        if (std::exchange(m_Expired, frame) == frame)
            return;
        std::erase_if(m_Images, [&](const auto& entry) {
            const bool isOld = entry.second.LastFrame < frame - KeptFrames;
            m_Bytes -= isOld ? entry.second.Image.sizeInBytes() : 0;
            return isOld;
        });
    }

    std::unordered_map<Key, Entry, KeyHash> m_Images;
    qsizetype m_Bytes = 0;
    long long m_Expired = -1;
};

PassingCache& PassingImages()
{
    static PassingCache cache;
    return cache;
}

/// What is known of a picture: kept for good, or else briefly, in which case one that is to be kept for good is kept
/// so from now on.
const QImage* Known(const Key& key, Keep keep)
{
    if (const QImage* kept = Images().Find(key))
        return kept;
    const QImage* passing = PassingImages().Find(key);
    if (passing && keep == Keep::Yes) {
        Images().Add(key, *passing);
        return Images().Find(key);
    }
    return passing;
}

// Failures are not remembered: a file that is missing now may be downloaded later. A picture that is only passing
// through, such as a frame of an animation, is made without being kept.
template <typename Make>
QImage Cached(const Key& key, Keep keep, Make make)
{
    if (const QImage* known = Images().Find(key))
        return *known;
    QImage image = make();
    if (!image.isNull() && keep == Keep::Yes)
        Images().Add(key, image);
    return image;
}

QImage Blank(QSize pixels)
{
    QImage image(pixels, PixelFormat);
    image.fill(Qt::transparent);
    return image;
}

bool IsInline(const QString& source)
{
    return source.startsWith(u"<svg");
}

QString PathOf(const QString& source)
{
    if (source.startsWith(u'/'))
        return source;
    for (const char* suffix : {".svg", ".png", ""}) {
        if (const auto path = Resources::Locate(source.toStdString() + suffix))
            return QString::fromStdString(path->string());
    }
    return {};
}

bool IsVector(const QString& source)
{
    return IsInline(source) || PathOf(source).endsWith(u".svg");
}

bool Load(QSvgRenderer& renderer, const QString& source)
{
    return IsInline(source) ? renderer.load(source.toUtf8()) : renderer.load(PathOf(source));
}

/// The size in the viewBox of the document's root, read without parsing the whole document. Empty when there is none.
QSizeF ViewBoxSize(const QString& source)
{
    QByteArray document;
    if (IsInline(source))
        document = source.toUtf8();
    else if (QFile file(PathOf(source)); file.open(QIODevice::ReadOnly))
        document = file.readAll();

    const qsizetype root = document.indexOf("<svg");
    const qsizetype attribute = root < 0 ? -1 : document.indexOf(" viewBox=\"", root);
    if (attribute < 0 || attribute > document.indexOf('>', root))
        return {};
    const qsizetype start = attribute + 10;
    const auto numbers =
        document.mid(start, document.indexOf('"', start) - start).replace(',', ' ').simplified().split(' ');
    bool isWidth = false;
    bool isHeight = false;
    const QSizeF size =
        numbers.size() == 4 ? QSizeF(numbers[2].toDouble(&isWidth), numbers[3].toDouble(&isHeight)) : QSizeF();
    return isWidth && isHeight ? size : QSizeF();
}

QRect InkedArea(const QImage& image)
{
    const int width = image.width();
    int left = width;
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(row[x]) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage TrimmedToInk(const QImage& image)
{
    const QRect inked = InkedArea(image);
    return inked.isEmpty() ? QImage() : image.copy(inked.adjusted(-1, -1, 1, 1));
}

// Trimmed, so that all emoji fill their box alike. An emoji of one glyph is taken from the font as its bitmap: drawn
// with a painter, every emoji would stay in the raster engine's glyph cache for good, some 8 MB once a long game has
// shown them all. The pixels are the same either way. One of one character is read from the font file itself: the
// text engine's layout decodes the bitmap again for each of its steps.
QImage DrawEmoji(const QString& glyph)
{
    if (const QImage bitmap = Fonts::EmojiBitmap(glyph); !bitmap.isNull())
        return TrimmedToInk(bitmap);

    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(Fonts::EmojiStrike);
    // The font has every emoji, so Qt need not ask the system for others that might.
    font.setStyleStrategy(QFont::NoFontMerging);

    QTextLayout layout(glyph, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    if (const QList<QGlyphRun> runs = layout.glyphRuns(); runs.size() == 1 && runs[0].glyphIndexes().size() == 1) {
        const QImage bitmap = runs[0].rawFont().alphaMapForGlyph(runs[0].glyphIndexes()[0]);
        if (bitmap.format() != QImage::Format_Alpha8 && bitmap.format() != QImage::Format_Indexed8)
            return TrimmedToInk(bitmap.convertToFormat(PixelFormat));
    }

    QImage image = Blank({160, 160});
    ImagePainter painter(image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, glyph);
    painter.end();
    return TrimmedToInk(image);
}

/// Where a raster is kept between runs. Empty for one that is not worth a file: one that passes through an animation, a
/// tiny one, or one whose source has no file to follow, such as an emoji. A template's own drawing is named by its
/// document.
struct FileKey {
    QString Identity;
    QByteArray Stamp;
};

template <typename Make>
QImage ThroughFile(const FileKey& key, Make make, const RasterFiles::Places& places = RasterFiles::PlacesNow())
{
    if (key.Stamp.isEmpty())
        return make();
    if (QImage kept = RasterFiles::Read(places, key.Identity, key.Stamp); !kept.isNull())
        return kept;
    QImage image = make();
    RasterFiles::Write(places, key.Identity, key.Stamp, image);
    return image;
}

QImage Bitmap(const QString& source)
{
    return Cached({source, QSize()}, Keep::Yes, [&] {
        // An emoji is read from its font, scaled and trimmed to its ink, which takes longer than reading it back.
        if (source.startsWith(EmojiPrefix)) {
            const QString glyph = source.mid(EmojiPrefix.size());
            return ThroughFile(
                {QStringLiteral("emoji ") + glyph, Fonts::EmojiFontStamp()}, [&] { return DrawEmoji(glyph); });
        }
        const QString path = PathOf(source);
        if (path.isEmpty())
            return QImage();
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        return reader.read().convertToFormat(PixelFormat);
    });
}

/// `document` is the source itself where it is inline, else the path of its file. Into `image` from its top line on,
/// which shows `part`; false when the document can't be read.
bool DrawInto(QImage& image, const QString& document, QSize pixels, const QRect& part)
{
    QSvgRenderer renderer;
    if (!(IsInline(document) ? renderer.load(document.toUtf8()) : renderer.load(document)))
        return false;
    ImagePainter painter(image);
    painter.translate(-part.topLeft());
    renderer.render(&painter, QRectF(QPointF(), pixels));
    painter.end();
    return true;
}

/// A drawing this large, such as a background or the sunbeams behind a prize, is drawn in bands beside each other where
/// it is made beside the frames, each band the lines of one paint of the whole. A frame that draws one itself does not
/// wait for other threads, which on a busy machine takes longer.
constexpr qsizetype BandedPixels = 256 * 256;
constexpr int Bands = 3;

QImage Drawn(const QString& document, QSize pixels, const QRect& part)
{
    QImage image = Blank(part.size());
    if (static_cast<qsizetype>(part.width()) * part.height() < BandedPixels || !RasterJobs::IsBeside()) {
        if (!DrawInto(image, document, pixels, part))
            return {};
        return image;
    }
    // Each band paints into the lines of the image that are its own, through an image that shares their memory.
    const int band = (part.height() + Bands - 1) / Bands;
    std::array<bool, Bands> isDrawn{};
    const auto drawBand = [&](int index) {
        const int top = index * band;
        const int lines = std::min(band, part.height() - top);
        if (lines <= 0) {
            isDrawn[index] = true;
            return;
        }
        QImage mine(image.scanLine(top), image.width(), lines, image.bytesPerLine(), image.format());
        isDrawn[index] = DrawInto(mine, document, pixels, part.adjusted(0, top, 0, 0));
    };
    std::vector<std::shared_ptr<RasterJobs::Job>> others;
    for (int index = 1; index < Bands; ++index)
        others.push_back(RasterJobs::Start([&drawBand, index] { drawBand(index); }));
    drawBand(0);
    for (const auto& other : others)
        other->Finish();
    if (!std::ranges::all_of(isDrawn, std::identity()))
        return {};
    return image;
}

/// How a picture is drawn at a size: what only this thread may read, read now, and then the drawing from that alone.
std::function<QImage()> DrawingOf(const QString& source, QSize pixels, const QRect& part)
{
    if (!IsVector(source)) {
        return [bitmap = Bitmap(source), pixels, part] {
            if (bitmap.isNull())
                return bitmap;
            const QImage scaled = bitmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            return part.size() == pixels ? scaled : scaled.copy(part);
        };
    }
    return
        [document = IsInline(source) ? source : PathOf(source), pixels, part] { return Drawn(document, pixels, part); };
}

QImage Tinted(QImage image, const Tint& tint)
{
    const QRgb factor = qPremultiply(tint.Color.rgba());
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            QRgb pixel = row[x];
            if (tint.IsGrey)
                pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
            row[x] = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        }
    }
    return image;
}

FileKey FileKeyOf(const QString& source, QSize pixels, const QRect& part, const Tint& tint, Keep keep)
{
    if (keep != Keep::Yes || static_cast<qsizetype>(part.width()) * part.height() < RasterFiles::WorthPixels)
        return {};
    const bool isInline = IsInline(source);
    const QString path = isInline ? QString() : PathOf(source);
    const QByteArray stamp = isInline ? QByteArray(qVersion())
        : path.isEmpty()              ? QByteArray()
                                      : RasterFiles::StampOf(path);
    if (stamp.isEmpty())
        return {};
    const QString name = isInline ? QStringLiteral("drawing ")
            + QString::fromLatin1(QCryptographicHash::hash(source.toUtf8(), QCryptographicHash::Sha1).toHex())
                                  : source;
    // Put together in one pass: a start names some hundred rasters, and a chain of nine arguments reads the pattern
    // and copies the text at each. The names are those of the files that earlier runs wrote.
    QString identity;
    identity.reserve(name.size() + 64);
    identity.append(name);
    const std::array<std::pair<QChar, int>, 6> numbers{{{u' ', pixels.width()}, {u'x', pixels.height()},
        {u' ', part.x()}, {u',', part.y()}, {u' ', part.width()}, {u'x', part.height()}}};
    for (const auto& [separator, value] : numbers) {
        identity.append(separator);
        identity.append(QString::number(value));
    }
    identity.append(u' ');
    identity.append(QString::number(tint.Color.rgba(), 16).rightJustified(8, u'0'));
    if (tint.IsGrey)
        identity.append(QStringLiteral(" grey"));
    return {identity, stamp};
}

} // namespace

QSizeF NaturalSize(const QString& source)
{
    static QCache<QString, QSizeF> sizes(4096);
    if (const QSizeF* known = sizes.object(source))
        return *known;

    QSizeF size;
    if (!IsVector(source))
        size = Bitmap(source).size();
    else if (size = ViewBoxSize(source); size.isEmpty()) {
        if (QSvgRenderer renderer; Load(renderer, source))
            size = renderer.viewBoxF().size();
    }

    if (!size.isEmpty())
        sizes.insert(source, new QSizeF(size));
    return size;
}

Request Ask(const QString& source, QSize pixels, const Tint& tint, Keep keep, QRect part)
{
    if (pixels.isEmpty())
        return {};
    pixels = pixels.boundedTo({MaxSide, MaxSide});
    part = part.isEmpty() ? QRect(QPoint(), pixels) : part & QRect(QPoint(), pixels);
    if (part.isEmpty())
        return {};
    // The whole picture is kept under no part, so that those who show it whole share it.
    const QRect kept = part == QRect(QPoint(), pixels) ? QRect() : part;
    const Key plainKey{source, pixels, kept};
    const bool isTinted = tint.Color.rgba() != 0xffffffff || tint.IsGrey;
    const Key key = isTinted ? Key{source, pixels, kept, tint.Color.rgba(), tint.IsGrey} : plainKey;
    if (const QImage* known = Known(key, keep))
        return {*known};

    // Failures are not remembered: a file that is missing now may be downloaded later. A picture that is only passing
    // through, such as a frame of an animation, is made without being kept. A tinted picture read from its file needs
    // no plain one.
    const QImage* knownPlain = isTinted ? Known(plainKey, keep) : nullptr;
    auto plain = std::make_shared<QImage>(knownPlain ? *knownPlain : QImage());
    const bool isPlainKnown = knownPlain != nullptr;
    auto make = [plain, isPlainKnown, isTinted, tint, places = RasterFiles::PlacesNow(),
                    drawing = isPlainKnown ? std::function<QImage()>() : DrawingOf(source, pixels, part),
                    fileKey = FileKeyOf(source, pixels, part, tint, keep),
                    plainFileKey = isTinted && !isPlainKnown ? FileKeyOf(source, pixels, part, {}, keep) : FileKey{}] {
        MadeSoFar.fetch_add(1, std::memory_order_relaxed);
        // A plain picture's file is its own: it is looked for and written once.
        if (!isTinted)
            return ThroughFile(fileKey, drawing, places);
        const auto drawPlain = [&] { return ThroughFile(plainFileKey, drawing, places); };
        return ThroughFile(
            fileKey,
            [&] {
                if (!isPlainKnown)
                    *plain = drawPlain();
                return Tinted(*plain, tint);
            },
            places);
    };
    auto keepIt = [plain, isPlainKnown, isTinted, key, plainKey, keep](const QImage& image) {
        if (keep == Keep::No)
            return;
        const auto add = [keep](const Key& key, const QImage& image) {
            if (keep == Keep::Yes)
                Images().Add(key, image);
            else
                PassingImages().Add(key, image);
        };
        if (isTinted && !isPlainKnown && !plain->isNull())
            add(plainKey, *plain);
        if (!image.isNull())
            add(key, image);
    };
    return {{}, std::move(make), std::move(keepIt)};
}

QImage Get(const QString& source, QSize pixels, const Tint& tint, Keep keep, QRect part)
{
    Request request = Ask(source, pixels, tint, keep, part);
    if (!request.Make)
        return request.Image;
    const QImage image = request.Make();
    request.Keep(image);
    return image;
}

long long Made()
{
    return MadeSoFar.load(std::memory_order_relaxed);
}

void CountMade(qsizetype bytes)
{
    Images().CountMade(bytes);
}

qsizetype UnusedBytes()
{
    return Images().UnusedBytes();
}

void ForgetUnused()
{
    Images().ForgetUnused();
    PassingImages().Clear();
}

} // namespace Engine::PictureProvider
