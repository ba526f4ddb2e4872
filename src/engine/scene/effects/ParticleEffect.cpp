#include "engine/scene/effects/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Registration.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QtMath>

#include <map>

namespace Engine {

REGISTER_QML_TYPE(ParticleEffect)
REGISTER_QML_TYPE(Burst)
REGISTER_QML_TYPE(Confetti)
REGISTER_QML_TYPE(Trail)

namespace {

constexpr std::size_t MaxParticles = 200;
constexpr int SpriteSize = 48;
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
    std::vector<QImage> Sprites; // in software
};

struct Sprite {
    const QImage* Image;
    QTransform Transform; // from the sprite's square to the canvas
    QRectF Reach; // on the canvas
    double Opacity;
};

constexpr QRectF SpriteSquare(-0.5 * SpriteSize, -0.5 * SpriteSize, SpriteSize, SpriteSize);

/// All the particles of an effect, drawn in their order by the software renderer's painter. That renderer draws again
/// what lies under each node that changes: with a node for each particle, as for the other renderer, the region of a
/// hundred scraps of paper grew so ragged that working it out and drawing in its pieces cost more than the pixels.
class SpritesNode final : public PainterNode {
public:
    explicit SpritesNode(QQuickWindow& window) : PainterNode(window) {}

    void Show(std::vector<Sprite> sprites)
    {
        m_Sprites = std::move(sprites);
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
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal opacity = inheritedOpacity();
        m_Reaches.clear();
        for (const Sprite& sprite : m_Sprites)
            m_Reaches.push_back(toPainter.mapRect(sprite.Reach).toAlignedRect());
        // A sprite taller than a band is drawn in bands, as a picture, so that Qt blends on this thread.
        const int band = std::max(1, static_cast<int>(LinesOnOneThread / PixelRatio()));
        for (const QRect& part : clip) {
            for (std::size_t index = 0; index < m_Sprites.size(); ++index) {
                const QRect piece = part & m_Reaches[index];
                for (int top = piece.top(); top <= piece.bottom(); top += band) {
                    painter.setTransform(outside);
                    painter.setClipRect(
                        QRect(piece.left(), top, piece.width(), std::min(band, piece.bottom() + 1 - top)));
                    painter.setTransform(m_Sprites[index].Transform * toPainter);
                    painter.setOpacity(opacity * m_Sprites[index].Opacity);
                    painter.drawImage(SpriteSquare, *m_Sprites[index].Image);
                }
            }
        }
    }

private:
    QRectF m_Reach; // on the canvas
    std::vector<Sprite> m_Sprites;
    std::vector<QRect> m_Reaches; // in the painter's coordinates, for the frame being drawn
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

void ParticleEffect::Play()
{
    if (!isVisible())
        return;
    // The first particles wait for the frame loop: whoever has just made the effect has yet to place it.
    m_IsEmitting = true;
    m_IsStarting = true;
    if (!m_Ticker) {
        m_Ticker = std::make_unique<Owner>();
        Runtime::Current().OnFrameEnd.Subscribe(m_Ticker.get(), [this] { Tick(); });
    }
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
        .Size = m_Size * Between(0.55f, 1),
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
    const double shrunk = scale * (1 - 0.8 * std::pow(particle.Age / particle.Life, 2));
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
            if (isSoftware)
                root->Sprites.push_back(sprite);
            else
                root->Textures.emplace_back(window()->createTextureFromImage(sprite));
        }
    }

    root->setMatrix(CanvasToItem(*this));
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
    std::vector<Sprite> sprites;
    sprites.reserve(m_Particles.size());
    for (const Particle& particle : m_Particles) {
        const QTransform transform = TransformOf(particle);
        // Smoothing reaches a pixel beyond the square.
        sprites.push_back({&effect.Sprites[particle.ColorIndex % effect.Sprites.size()], transform,
            transform.mapRect(SpriteSquare).adjusted(-2, -2, 2, 2), OpacityOf(particle)});
    }
    if (!effect.firstChild())
        effect.appendChildNode(new SpritesNode(*window()));
    static_cast<SpritesNode*>(effect.firstChild())->Show(std::move(sprites));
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
