#include "engine/scene/effects/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Registration.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/scene/effects/CoverageBlend.h"
#include "engine/scene/pictures/RasterJobs.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace Engine {

REGISTER_QML_TYPE(ParticleEffect)
REGISTER_QML_TYPE(Burst)
REGISTER_QML_TYPE(Confetti)
REGISTER_QML_TYPE(Trail)

namespace {

constexpr std::size_t MaxParticles = 200;
constexpr int SpriteSize = 48;

// A particle is born at this share of the effect's size or more, and all but a paper loses this share of its own size
// as it goes.
constexpr float SmallestAtBirth = 0.55f;
constexpr double ShrinksOverItsLife = 0.8;
/// A longer step is a jump to a new place, which leaves no trail.
constexpr double LongestTrailStep = 600;

/// Effects have their own chance, so that they never change what the rules draw.
struct EffectRandom {
    Random Source{1};
};

double Between(float min, float max)
{
    return Static<EffectRandom>().Source.Range(min, max);
}

QPainterPath StarPath(int points, double innerRadius)
{
    QPolygonF corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double angle = corner * M_PI / points;
        corners.append(QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 == 0 ? 0.88 : innerRadius));
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QImage DrawSprite(ParticleEffect::Shape shape, const QColor& color)
{
    QImage image(SpriteSize, SpriteSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    ImagePainter painter(image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWindow(-1, -1, 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);

    switch (shape) {
    case ParticleEffect::Glow: {
        QRadialGradient fade(0, 0, 1);
        fade.setStops({{0.2, color}, {1, QColor(color.red(), color.green(), color.blue(), 0)}});
        painter.setBrush(fade);
        [[fallthrough]];
    }
    case ParticleEffect::Dot: painter.drawEllipse(QPointF(), 0.95, 0.95); break;
    case ParticleEffect::Star:
        painter.setPen(QPen(color, 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(StarPath(5, 0.44));
        break;
    case ParticleEffect::Sparkle:
        painter.setPen(QPen(color, 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(StarPath(4, 0.26));
        break;
    case ParticleEffect::Paper: painter.drawRoundedRect(QRectF(-0.9, -0.55, 1.8, 1.1), 0.15, 0.15); break;
    }
    return image;
}

/// Drawn once for each shape and colour: a trail or a burst comes with every tap on a tile.
const QImage& SpriteOf(ParticleEffect::Shape shape, const QColor& color)
{
    static QMutex guard;
    static std::map<std::pair<ParticleEffect::Shape, QRgb>, QImage> drawn;
    const QMutexLocker lock(&guard);
    auto [found, isNew] = drawn.try_emplace({shape, color.rgba()});
    if (isNew)
        found->second = DrawSprite(shape, color);
    return found->second;
}

/// The coverage of a shape, its sprite's alpha as far as it holds ink, with a clear pixel about it: what the sprite
/// drawn turned or squashed blends its colour through.
struct Coverage {
    QImage Pixels;
    QPoint Corner; // in the sprite's pixels
};

const Coverage& CoverageOf(ParticleEffect::Shape shape)
{
    static QMutex guard;
    static std::map<ParticleEffect::Shape, Coverage> made;
    const QMutexLocker lock(&guard);
    auto [found, isNew] = made.try_emplace(shape);
    if (isNew) {
        const QImage& sprite = SpriteOf(shape, Qt::white);
        const auto alphaAt = [&](int x, int y) {
            return static_cast<uchar>(qAlpha(reinterpret_cast<const QRgb*>(sprite.constScanLine(y))[x]));
        };
        QRect ink;
        for (int y = 0; y < SpriteSize; ++y) {
            for (int x = 0; x < SpriteSize; ++x) {
                if (alphaAt(x, y) != 0)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QRect kept = ink.adjusted(-1, -1, 1, 1);
        QImage pixels(kept.size(), QImage::Format_Alpha8);
        pixels.fill(0);
        for (int y = ink.top(); y <= ink.bottom(); ++y) {
            for (int x = ink.left(); x <= ink.right(); ++x)
                pixels.scanLine(y - kept.top())[x - kept.left()] = alphaAt(x, y);
        }
        found->second = {pixels, kept.topLeft()};
    }
    return found->second;
}

/// One particle on screen, for a renderer on the graphics card.
class SpriteNode : public QSGOpacityNode {
public:
    explicit SpriteNode(QQuickWindow& window) : m_Image(window.createImageNode())
    {
        m_Image->setRect(-0.5 * SpriteSize, -0.5 * SpriteSize, SpriteSize, SpriteSize);
        m_Image->setSourceRect(0, 0, SpriteSize, SpriteSize);
        m_Image->setFiltering(QSGTexture::Linear);
        m_Transform->appendChildNode(m_Image);
        appendChildNode(m_Transform);
    }

    void Show(QSGTexture& texture, const QTransform& transform, double opacity)
    {
        if (m_Image->texture() != &texture)
            m_Image->setTexture(&texture);
        m_Transform->setMatrix(transform);
        setOpacity(opacity);
    }

private:
    QSGTransformNode* m_Transform = new QSGTransformNode;
    QSGImageNode* m_Image;
};

/// Under a plain node, the software renderer would draw new sprites without the transforms above it.
struct EffectNode : QSGTransformNode {
    std::vector<std::unique_ptr<QSGTexture>> Textures; // on the graphics card
    // In software: each colour's sprite, the colours premultiplied, and the shape in white, whose poses all colours
    // share, and its coverage.
    std::vector<QImage> Sprites;
    std::vector<QRgb> Colours;
    const QImage* White = nullptr;
    const Coverage* Covered = nullptr;
};

struct Sprite {
    const QImage* Image;
    const QImage* White; // the shape's sprite in white, whose alpha is its coverage
    const Coverage* Covered; // that alpha, where it holds ink
    QRgb Colour; // premultiplied
    QTransform Transform; // from the sprite's square to the canvas
    QRectF Reach; // on the canvas
    double Opacity;
    /// A turn of it every so many degrees looks the same; 0 where it has no turns of its own (paper squashed).
    double Symmetry;
};

constexpr QRectF SpriteSquare(-0.5 * SpriteSize, -0.5 * SpriteSize, SpriteSize, SpriteSize);

double SymmetryOf(ParticleEffect::Shape shape)
{
    switch (shape) {
    case ParticleEffect::Dot:
    case ParticleEffect::Glow: return 360;
    case ParticleEffect::Star: return 72;
    case ParticleEffect::Sparkle: return 90;
    case ParticleEffect::Paper: break;
    }
    return 0;
}

/// How many poses of a turn are drawn for every `symmetry` degrees: one every 6 degrees, about what one frame of the
/// fastest spin turns a sprite by.
int TurnsOf(double symmetry)
{
    return symmetry >= 360 ? 1 : static_cast<int>(std::lround(symmetry / 6));
}

/// Sprite sizes, in pixels of the screen, by whole pixels up to 14 and then by steps of 8 %: a sprite that shrinks
/// keeps a size for a few frames and then loses a pixel or two.
constexpr double FirstStretchedSize = 14;
constexpr double SizeStep = 1.08;

int SizeIndexOf(double pixels)
{
    if (pixels < FirstStretchedSize)
        return std::max(1, static_cast<int>(std::lround(pixels)));
    return static_cast<int>(FirstStretchedSize)
        + static_cast<int>(std::lround(std::log(pixels / FirstStretchedSize) / std::log(SizeStep)));
}

double SizeOfIndex(int index)
{
    if (index <= FirstStretchedSize)
        return index;
    return FirstStretchedSize * std::pow(SizeStep, index - FirstStretchedSize);
}

/// A shape's poses, each drawn smoothly once, at one of a set of sizes and turns, and then blended to the screen in the
/// sprite's colour without turning or scaling: a turned and scaled drawing samples every pixel of the square's reach
/// anew, which cost a hand's match sparks some 29,600 instructions a sprite, where the blend costs a few thousand. A
/// pose keeps the shape's coverage alone, a byte a pixel, for all its colours: the sparks of level 1 in three colours
/// drew each pose three times, and kept and read four bytes a pixel of each.
class SpritePoses {
public:
    /// The most that the poses may hold; those used longest ago go first. Level 1's sparks take 105 KB in a
    /// window where the hand's stars are up to 45 pixels wide, and all the poses of every shape some 750 KB.
    static constexpr qsizetype MostBytes = 512 << 10;
    /// A larger sprite is drawn at its own size and turn, a star of more than 48 pixels or a dot of more than 170: the
    /// few large stars of the win popup, at up to 60 pixels, would stand out a step off.
    static constexpr qsizetype MostBytesOfARow = 28 << 10;

    static SpritePoses& Shared()
    {
        static SpritePoses poses;
        return poses;
    }

    /// The pose nearest to one given by `pixels`, the side of the sprite's square on the screen, and `degrees`, of the
    /// shape whose coverage `sprite` holds in its alpha: a column of poses and the cell in it, their coverage in 8
    /// bits, or none for a sprite too large to keep. The column keeps its pixels while it is held.
    std::pair<QImage, QRect> Find(const QImage& sprite, double symmetry, double pixels, double degrees)
    {
        const QMutexLocker lock(&m_Guard);
        const int turns = TurnsOf(symmetry);
        const int sizeIndex = SizeIndexOf(pixels);
        const double size = SizeOfIndex(sizeIndex);
        if (qsizetype(turns) * SideOf(size) * SideOf(size) > MostBytesOfARow)
            return {};
        auto [found, isNew] = m_Rows.try_emplace({sprite.cacheKey(), turns, sizeIndex});
        Row& row = found->second;
        if (isNew) {
            row = Draw(sprite, symmetry, turns, size);
            m_Bytes += row.Cells.sizeInBytes();
            Trim(found->first);
        }
        row.LastUse = ++m_Uses;
        const double share = std::fmod(std::fmod(degrees, symmetry) + symmetry, symmetry) / symmetry;
        const int turn = static_cast<int>(std::lround(share * turns)) % turns;
        return {row.Cells, QRect(0, turn * row.Side, row.Side, row.Side)};
    }

    /// Draws the rows that `Find` would draw for a sprite shown from `largest` pixels down to `smallest`, the largest
    /// first, each under the lock by itself, so that a frame that asks for a pose meanwhile waits for one row at most.
    void DrawAhead(const QImage& sprite, double symmetry, double smallest, double largest)
    {
        const int turns = TurnsOf(symmetry);
        for (int sizeIndex = SizeIndexOf(largest); sizeIndex >= SizeIndexOf(smallest); --sizeIndex) {
            const QMutexLocker lock(&m_Guard);
            const double size = SizeOfIndex(sizeIndex);
            if (qsizetype(turns) * SideOf(size) * SideOf(size) > MostBytesOfARow)
                continue;
            auto [found, isNew] = m_Rows.try_emplace({sprite.cacheKey(), turns, sizeIndex});
            if (!isNew)
                continue;
            found->second = Draw(sprite, symmetry, turns, size);
            found->second.LastUse = ++m_Uses;
            m_Bytes += found->second.Cells.sizeInBytes();
            Trim(found->first);
        }
    }

    /// Whether the rows of a shape over a range of sizes are yet to be asked for ahead, as they are now.
    bool AskAhead(ParticleEffect::Shape shape, double smallest, double largest)
    {
        const QMutexLocker lock(&m_Guard);
        return m_Asked.emplace(shape, SizeIndexOf(smallest), SizeIndexOf(largest)).second;
    }

    qsizetype Bytes() const
    {
        const QMutexLocker lock(&m_Guard);
        return m_Bytes;
    }

    void Forget()
    {
        const QMutexLocker lock(&m_Guard);
        m_Rows.clear();
        m_Asked.clear();
        m_Bytes = 0;
    }

private:
    /// The poses of one sprite at one size: its turns one under another, each in a square cell, so that each pose's
    /// bytes lie together.
    struct Row {
        QImage Cells;
        int Side = 0;
        long long LastUse = 0;
    };

    using Key = std::tuple<qint64, int, int>; // the sprite's pixels, its turns and its size

    /// Whatever its turn, each shape stays inside a circle of 0.96 of its square; a pixel more each side for smoothing.
    static int SideOf(double pixels) { return static_cast<int>(std::ceil(0.96 * pixels)) + 2; }

    /// All the turns at once: a painter made for each pose cost a quarter as much as its pixels.
    static Row Draw(const QImage& sprite, double symmetry, int turns, double pixels)
    {
        const int side = SideOf(pixels);
        QImage drawn(side, side * turns, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            ImagePainter painter(drawn);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const double scale = pixels / SpriteSize;
            for (int turn = 0; turn < turns; ++turn) {
                painter.setTransform(QTransform()
                        .translate(0.5 * side, (turn + 0.5) * side)
                        .rotate(symmetry * turn / turns)
                        .scale(scale, scale));
                painter.drawImage(SpriteSquare, sprite);
            }
        }
        // The blend reads eight bytes of coverage at a time, up to seven past a line's end: lines to spare below.
        const int spare = (7 + side - 1) / side;
        Row row{.Cells = QImage(side, side * turns + spare, QImage::Format_Alpha8), .Side = side};
        row.Cells.fill(0);
        for (int y = 0; y < drawn.height(); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
            uchar* to = row.Cells.scanLine(y);
            for (int x = 0; x < side; ++x)
                to[x] = static_cast<uchar>(qAlpha(from[x]));
        }
        return row;
    }

    /// Lets the rows used longest ago go, all but `kept`, until the rest fit.
    void Trim(const Key& kept)
    {
        while (m_Bytes > MostBytes && m_Rows.size() > 1) {
            auto oldest = m_Rows.end();
            for (auto row = m_Rows.begin(); row != m_Rows.end(); ++row) {
                if (row->first != kept && (oldest == m_Rows.end() || row->second.LastUse < oldest->second.LastUse))
                    oldest = row;
            }
            m_Bytes -= oldest->second.Cells.sizeInBytes();
            m_Rows.erase(oldest);
        }
    }

    mutable QMutex m_Guard;
    std::map<Key, Row> m_Rows;
    /// The shapes and ranges of sizes, by their first and last index, asked for ahead.
    std::set<std::tuple<ParticleEffect::Shape, int, int>> m_Asked;
    qsizetype m_Bytes = 0;
    long long m_Uses = 0;
};

/// All the particles of an effect, drawn in their order by the software renderer's painter. That renderer draws again
/// what lies under each node that changes: with a node for each particle, as for the other renderer, the region of a
/// hundred scraps of paper grew so ragged that working it out and drawing in its pieces cost more than the pixels.
class SpritesNode final : public PainterNode {
public:
    explicit SpritesNode(QQuickWindow& window) : PainterNode(window) {}

    // The sprites to show, to be filled anew and then shown: the list keeps its room from frame to frame.
    std::vector<Sprite>& ToShow()
    {
        m_Sprites.clear();
        return m_Sprites;
    }

    void Show()
    {
        m_Reach = {};
        for (const Sprite& sprite : m_Sprites)
            m_Reach |= sprite.Reach;
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return m_Reach; }

    void render(const RenderState* state) override
    {
        const QRegion& clip = ClipOf(*state);
        if (clip.isEmpty())
            return;
        QPainter& painter = Painter();
        const QTransform outside = painter.transform();
        const QTransform toPainter = matrix()->toTransform();
        const qreal ratio = PixelRatio();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal opacity = inheritedOpacity();
        // A sprite taller than a band is drawn in bands, as a picture, so that Qt blends on this thread. A pose is
        // copied, which Qt does on this thread whatever its height. Each sprite's pose is found once, for all the
        // rectangles of the clip: they do not meet, so that sprite by sprite paints what rectangle by rectangle did.
        const int band = std::max(1, static_cast<int>(LinesOnOneThread / ratio));
        const QTransform toPixels = QTransform::fromScale(1 / ratio, 1 / ratio);
        const QRect bounds = clip.boundingRect();
        // Where the painter would only blend a pose into the window's pixels, it is blended there without it.
        const QImage* window = ratio == 1 ? StraightPixels(painter) : nullptr;
        for (const Sprite& sprite : m_Sprites) {
            if (!bounds.intersects(toPainter.mapRect(sprite.Reach).toAlignedRect()))
                continue;
            const Drawing drawing = DrawingOf(sprite, toPainter, ratio);
            if (window && !drawing.Poses.isNull()) {
                for (const QRect& part : clip) {
                    BlendCoverage(*window, drawing.Poses, drawing.Cell, drawing.At, part, sprite.Colour,
                        opacity * sprite.Opacity);
                }
                continue;
            }
            if (window && drawing.Poses.isNull()) {
                const QPoint corner = sprite.Covered->Corner;
                const QTransform toWindow =
                    QTransform::fromTranslate(corner.x() - 0.5 * SpriteSize, corner.y() - 0.5 * SpriteSize)
                    * sprite.Transform * toPainter;
                if (SampleCoverage(
                        *window, sprite.Covered->Pixels, toWindow, clip, sprite.Colour, opacity * sprite.Opacity))
                    continue;
            }
            // The painter is given the pose's pixels in the sprite's colour.
            const QImage pose =
                drawing.Poses.isNull() ? QImage() : ColourThrough(drawing.Poses, drawing.Cell, sprite.Colour);
            for (const QRect& part : clip) {
                const QRect piece = part & drawing.Reach;
                const int lines = drawing.Poses.isNull() ? band : piece.height();
                for (int top = piece.top(); top <= piece.bottom(); top += lines) {
                    painter.setTransform(outside);
                    painter.setClipRect(
                        QRect(piece.left(), top, piece.width(), std::min(lines, piece.bottom() + 1 - top)));
                    painter.setOpacity(opacity * sprite.Opacity);
                    if (drawing.Poses.isNull()) {
                        painter.setTransform(sprite.Transform * toPainter);
                        painter.drawImage(SpriteSquare, *sprite.Image);
                    } else {
                        painter.setTransform(toPixels);
                        painter.drawImage(drawing.At, pose);
                    }
                }
            }
        }
    }

private:
    /// How a sprite is drawn in this frame: as a copy of a pose, or where it has none, turned and scaled.
    struct Drawing {
        QRect Reach; // in the painter's coordinates
        QImage Poses; // the coverage of its poses
        QRect Cell; // its pose in them
        QPoint At; // in pixels
    };

    static Drawing DrawingOf(const Sprite& sprite, const QTransform& toPainter, qreal ratio)
    {
        const QTransform toPixels = sprite.Transform * toPainter * QTransform::fromScale(ratio, ratio);
        const double scale = std::hypot(toPixels.m11(), toPixels.m12());
        // Only a turn and an even scale have poses: a sprite squashed or sheared is drawn as it is.
        const bool isPose = sprite.Symmetry > 0 && scale > 0 && std::abs(toPixels.m11() - toPixels.m22()) < 1e-3 * scale
            && std::abs(toPixels.m12() + toPixels.m21()) < 1e-3 * scale;
        const Drawing asItIs{.Reach = toPainter.mapRect(sprite.Reach).toAlignedRect()};
        if (!isPose)
            return asItIs;
        Drawing drawing;
        const double degrees = qRadiansToDegrees(std::atan2(toPixels.m12(), toPixels.m11()));
        std::tie(drawing.Poses, drawing.Cell) =
            SpritePoses::Shared().Find(*sprite.White, sprite.Symmetry, scale * SpriteSize, degrees);
        if (drawing.Poses.isNull())
            return asItIs;
        const QPointF middle = toPixels.map(QPointF());
        drawing.At = QPoint(static_cast<int>(std::lround(middle.x() - 0.5 * drawing.Cell.width())),
            static_cast<int>(std::lround(middle.y() - 0.5 * drawing.Cell.height())));
        drawing.Reach = QRectF(QPointF(drawing.At) / ratio, QSizeF(drawing.Cell.size()) / ratio).toAlignedRect();
        return drawing;
    }

    QRectF m_Reach; // on the canvas
    std::vector<Sprite> m_Sprites;
};

QTransform CanvasToItem(QQuickItem& item)
{
    // Each of the two items' transforms to the window made once, where a point mapped makes both again.
    return Stage::Current().Canvas().itemTransform(&item, nullptr);
}

} // namespace

ParticleEffect::ParticleEffect()
{
    setFlag(ItemHasContents);
}

qsizetype ParticleEffect::PoseBytes()
{
    return SpritePoses::Shared().Bytes();
}

void ParticleEffect::ForgetPoses()
{
    SpritePoses::Shared().Forget();
}

qsizetype ParticleEffect::MostPoseBytes()
{
    return SpritePoses::MostBytes;
}

void ParticleEffect::Play()
{
    if (!isVisible())
        return;
    DrawPosesAhead();
    // The first particles wait for the frame loop: whoever has just made the effect has yet to place it.
    m_IsEmitting = true;
    m_IsStarting = true;
    if (!m_Ticker) {
        m_Ticker = std::make_unique<Owner>();
        Runtime::Current().OnFrameEnd.Subscribe(m_Ticker.get(), [this] { Tick(); });
    }
}

void ParticleEffect::DrawPosesAhead() const
{
    // Only the software renderer draws poses, and only where the game spreads its work over frames do the rasters'
    // threads draw them ahead: elsewhere, as in tests, each frame draws those that it needs, as each run does alike.
    const double symmetry = SymmetryOf(m_Shape);
    if (symmetry <= 0 || !window() || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software
        || !Stage::Current().Incubator().SharesFrames())
        return;
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    const double screen = std::hypot(toWindow.m11(), toWindow.m12()) * window()->effectiveDevicePixelRatio();
    const double largest = m_Size * screen;
    const double smallest = SmallestAtBirth * (1 - ShrinksOverItsLife) * largest;
    // Each shape and range once: a trail or a burst plays at every tap.
    if (!SpritePoses::Shared().AskAhead(m_Shape, smallest, largest))
        return;
    RasterJobs::Start([white = SpriteOf(m_Shape, Qt::white), symmetry, smallest, largest] {
        SpritePoses::Shared().DrawAhead(white, symmetry, smallest, largest);
    });
}

void ParticleEffect::componentComplete()
{
    QQuickItem::componentComplete();
    if (m_AutoPlay)
        Play();
}

void ParticleEffect::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged && isComponentComplete() && data.boolValue && m_AutoPlay)
        Play();
    else if (change == ItemVisibleHasChanged && !data.boolValue)
        Rest();
}

void ParticleEffect::Tick()
{
    if (!window())
        return Rest();

    const double seconds = Time::Delta();
    for (Particle& particle : m_Particles) {
        particle.Velocity = particle.Velocity * std::exp(-m_Drag * seconds) + QPointF(0, m_Gravity * seconds);
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    if (m_IsEmitting)
        Emit(seconds);
    const long long step =
        m_DrawRate > 0 ? static_cast<long long>(std::floor(Time::Now() * m_DrawRate)) : Time::FrameCount();
    if (std::exchange(m_DrawnStep, step) != step)
        update();

    if (!IsPlaying()) {
        Rest();
        emit finished();
    } else {
        Runtime::RequestFrame();
    }
}

void ParticleEffect::Emit(double seconds)
{
    const QPointF corner = SceneObject(this).ToWorld({});
    if (std::exchange(m_IsStarting, false)) {
        m_Elapsed = 0;
        m_Owed = m_Count;
        m_LastCorner = corner;
        if (!m_Points.empty()) {
            const SceneObject self(this);
            for (const QVariant& point : std::as_const(m_Points)) {
                for (int index = 0; index < m_Count && m_Particles.size() < MaxParticles; ++index)
                    Spawn(self.ToWorld(point.toPointF()));
            }
            m_Owed = 0;
        }
    }

    const QPointF last = std::exchange(m_LastCorner, corner);
    const double moved = QLineF(last, corner).length();
    const bool leavesTrail = m_Spacing > 0 && moved < LongestTrailStep;
    m_Owed = std::min<double>(m_Owed + m_Rate * seconds + (leavesTrail ? moved / m_Spacing : 0), MaxParticles);
    const int due = static_cast<int>(m_Owed);
    m_Owed -= due;
    for (int index = 0; index < due && m_Particles.size() < MaxParticles; ++index)
        Spawn(leavesTrail ? corner + (last - corner) * index / due : corner);

    m_Elapsed += seconds;
    m_IsEmitting = (m_Rate > 0 || m_Spacing > 0) && (m_Duration < 0 || m_Elapsed * 1000 < m_Duration);
}

void ParticleEffect::Spawn(QPointF corner)
{
    const double heading = qDegreesToRadians(m_Direction + m_Spread * Between(-0.5f, 0.5f));
    m_Particles.push_back({
        .Position = corner + QPointF(width() * Between(0, 1), height() * Between(0, 1)),
        .Velocity = QPointF(std::cos(heading), std::sin(heading)) * m_Speed * Between(0.35f, 1),
        .Size = m_Size * Between(SmallestAtBirth, 1),
        .Angle = Between(0, 360),
        .Spin = Between(-300, 300),
        .Life = m_Life / 1000 * Between(0.7f, 1),
        .Age = 0,
        .ColorIndex = Static<EffectRandom>().Source.Next(),
    });
}

void ParticleEffect::Rest()
{
    m_IsEmitting = false;
    m_Particles.clear();
    m_Ticker.reset();
    update();
}

QTransform ParticleEffect::TransformOf(const Particle& particle) const
{
    const double scale = particle.Size / SpriteSize;
    QTransform transform;
    transform.translate(particle.Position.x(), particle.Position.y()).rotate(particle.Angle);
    if (m_Shape == Paper) {
        const double tumble = std::abs(std::cos(particle.Age * 7 + particle.Spin));
        return transform.scale(scale, scale * (0.2 + 0.8 * tumble));
    }
    const double shrunk = scale * (1 - ShrinksOverItsLife * std::pow(particle.Age / particle.Life, 2));
    return transform.scale(shrunk, shrunk);
}

double ParticleEffect::OpacityOf(const Particle& particle)
{
    return std::min(1.0, 4 * (1 - particle.Age / particle.Life));
}

QSGNode* ParticleEffect::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    std::unique_ptr<EffectNode> root(static_cast<EffectNode*>(oldNode));
    if (m_Particles.empty() || m_Colors.empty())
        return nullptr;
    const bool isSoftware = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (!root) {
        root = std::make_unique<EffectNode>();
        for (const QVariant& color : std::as_const(m_Colors)) {
            const QImage& sprite = SpriteOf(m_Shape, color.value<QColor>());
            if (isSoftware) {
                root->Sprites.push_back(sprite);
                root->Colours.push_back(qPremultiply(color.value<QColor>().rgba()));
            } else {
                root->Textures.emplace_back(window()->createTextureFromImage(sprite));
            }
        }
        if (isSoftware) {
            root->White = &SpriteOf(m_Shape, Qt::white);
            root->Covered = &CoverageOf(m_Shape);
        }
    }

    // Qt takes a matrix set as changed, and looks again at all under it, though it is the same: an effect that stays
    // where it is keeps it.
    if (const QMatrix4x4 toItem(CanvasToItem(*this)); toItem != root->matrix())
        root->setMatrix(toItem);
    if (isSoftware) {
        ShowSprites(*root);
        return root.release();
    }
    QSGNode* next = root->firstChild();
    for (const Particle& particle : m_Particles) {
        auto* sprite = next ? static_cast<SpriteNode*>(next) : new SpriteNode(*window());
        sprite->Show(
            *root->Textures[particle.ColorIndex % root->Textures.size()], TransformOf(particle), OpacityOf(particle));
        if (!next)
            root->appendChildNode(sprite);
        next = sprite->nextSibling();
    }
    while (next)
        delete std::exchange(next, next->nextSibling());
    return root.release();
}

void ParticleEffect::ShowSprites(QSGNode& root) const
{
    auto& effect = static_cast<EffectNode&>(root);
    if (!effect.firstChild())
        effect.appendChildNode(new SpritesNode(*window()));
    auto& node = static_cast<SpritesNode&>(*effect.firstChild());
    std::vector<Sprite>& sprites = node.ToShow();
    sprites.reserve(m_Particles.size());
    for (const Particle& particle : m_Particles) {
        const QTransform transform = TransformOf(particle);
        // Smoothing reaches a pixel beyond the square.
        const std::size_t colour = particle.ColorIndex % effect.Sprites.size();
        sprites.push_back({&effect.Sprites[colour], effect.White, effect.Covered, effect.Colours[colour], transform,
            transform.mapRect(SpriteSquare).adjusted(-2, -2, 2, 2), OpacityOf(particle), SymmetryOf(m_Shape)});
    }
    node.Show();
}

Burst::Burst()
{
    m_Shape = Star;
    m_Colors = {QColor(0xffd95a), QColor(0xffffff), QColor(0xffa726)};
    m_Count = 14;
    m_Life = 650;
    m_Size = 60;
    m_Speed = 1100;
    m_Gravity = 900;
    m_Drag = 4;
}

Confetti::Confetti()
{
    m_Shape = Paper;
    m_Colors = {QColor(0xffd95a), QColor(0xff7d70), QColor(0x5cc4ff), QColor(0x8be04e), QColor(0xc78bff)};
    m_Rate = 40;
    m_Duration = 2000;
    m_Life = 3200;
    m_Size = 44;
    m_Speed = 700;
    m_Direction = 90;
    m_Spread = 100;
    m_Gravity = 800;
    m_Drag = 1.4;
    // It rains over the whole window, and each of its frames draws again all that lies under the paper.
    m_DrawRate = 30;
}

Trail::Trail()
{
    m_Shape = Sparkle;
    m_Colors = {QColor(0xffffff), QColor(0xffe98a)};
    m_Spacing = 26;
    m_Life = 450;
    m_Size = 54;
    m_Speed = 110;
}

} // namespace Engine
