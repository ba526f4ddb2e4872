#include "engine/scene/pictures/SoftwarePainting.h"

#include <QMatrix4x4>

#if defined(__x86_64__) && defined(__GNUC__)
#define BLENDS_EIGHT_AT_A_TIME 1
#include <immintrin.h>
#endif

#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderablenode_p.h>
#include <private/qsgsoftwarerenderer_p.h>

namespace Engine {

namespace {

// The renderer keeps the region that it sends, the list of what it paints and the state of each node to itself. An
// explicit instantiation may name a member that the code around it may not, and hands it out here.
template <typename Tag, typename Tag::Type Member>
struct Grant {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};

// What a `Grant` of a member of this type hands out.
template <typename Member>
struct Tag {
    using Type = Member;
    friend Type MemberOf(Tag);
};

using FlushRegionTag = Tag<QRegion QSGSoftwareRenderer::*>;
template struct Grant<FlushRegionTag, &QSGSoftwareRenderer::m_flushRegion>;
using DirtyRegionTag = Tag<QRegion QSGAbstractSoftwareRenderer::*>;
template struct Grant<DirtyRegionTag, &QSGAbstractSoftwareRenderer::m_dirtyRegion>;
using RenderablesTag = Tag<QHash<QSGNode*, QSGSoftwareRenderableNode*> QSGAbstractSoftwareRenderer::*>;
template struct Grant<RenderablesTag, &QSGAbstractSoftwareRenderer::m_nodes>;
using RenderListTag = Tag<const QVector<QSGSoftwareRenderableNode*>& (QSGAbstractSoftwareRenderer::*)() const>;
template struct Grant<RenderListTag, &QSGAbstractSoftwareRenderer::renderableNodes>;
using NodeIsDirtyTag = Tag<bool QSGSoftwareRenderableNode::*>;
template struct Grant<NodeIsDirtyTag, &QSGSoftwareRenderableNode::m_isDirty>;
using NodeDirtyRegionTag = Tag<QRegion QSGSoftwareRenderableNode::*>;
template struct Grant<NodeDirtyRegionTag, &QSGSoftwareRenderableNode::m_dirtyRegion>;

/// What the window's frame paints, noted as the first of its painter nodes paints.
struct Damage {
    const QQuickWindow* Window = nullptr;
    bool IsNoted = false;
    QRegion Painted;
    /// All that the scene's changes made dirty before the frame's drawing: the new and the old places of the nodes that
    /// changed, and those of the nodes that went. Nothing else can show the window's colour anew.
    QRegion Changed;
    /// The window's colour, and its rectangle, at the last frame: where either changes, the colour paints in full.
    QColor Colour;
    QRect Background;
};

Damage& WindowDamage()
{
    static Damage damage;
    return damage;
}

QSGSoftwareRenderer* SoftwareRendererOf(const QQuickWindow& window)
{
    QSGRenderer* renderer = QQuickWindowPrivate::get(&window)->renderer;
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software
        ? static_cast<QSGSoftwareRenderer*>(renderer)
        : nullptr;
}

/// Notes what the scene's changes made dirty, once they are all known and before the frame's drawing begins: the
/// renderer forgets the places of the nodes that went as it sorts out what to draw.
void NoteChanges(const QQuickWindow& window)
{
    Damage& damage = WindowDamage();
    const QSGSoftwareRenderer* renderer = SoftwareRendererOf(window);
    if (damage.Window != &window || !renderer)
        return;
    QRegion changed = renderer->*MemberOf(DirtyRegionTag{});
    for (const QSGSoftwareRenderableNode* node : std::as_const(renderer->*MemberOf(RenderablesTag{}))) {
        if (node->isDirty())
            changed += node->dirtyRegion() + node->previousDirtyRegion();
    }
    damage.Changed = std::move(changed);
}

/// What the renderer paints in this frame besides the painter nodes, which note their own as they paint: read as the
/// first of them paints, since the list is drawn in its order and each node forgets its dirty region once it has
/// painted. Of those before `first`, Qt's own nodes are taken whole; the window's colour under everything paints only
/// where no opaque node hides it and something changed, or everywhere there once the window's colour or size changes:
/// where the board's meadow half covers a column and a line of pixels along the window's edges, those went to the
/// display at every frame, in a dozen pieces, one for each band of what moved.
QRegion PaintedByOthers(const QSGSoftwareRenderer& renderer, const QSGRenderNode& first, Damage& damage)
{
    const QVector<QSGSoftwareRenderableNode*>& nodes = (renderer.*MemberOf(RenderListTag{}))();
    if (nodes.isEmpty())
        return {};
    QRegion painted;
    qsizetype index = 1;
    for (; index < nodes.size() && nodes[index]->handle() != &first; ++index)
        painted += nodes[index]->boundingRectMax();
    for (; index < nodes.size(); ++index) {
        const QSGSoftwareRenderableNode& node = *nodes[index];
        if (node.isDirty()
            && !(node.type() == QSGSoftwareRenderableNode::RenderNode
                && dynamic_cast<const PainterNode*>(node.handle())))
            painted += node.dirtyRegion();
    }
    QRegion hidden;
    for (qsizetype behind = 1; behind < nodes.size(); ++behind) {
        if (nodes[behind]->isOpaque())
            hidden += nodes[behind]->boundingRectMin();
    }
    const QRect background = nodes.front()->boundingRectMax();
    const QColor colour = renderer.clearColor();
    const bool isResized = std::exchange(damage.Background, background) != background;
    const bool isRecoloured = std::exchange(damage.Colour, colour) != colour;
    const QRegion shown = QRegion(background) - hidden;
    return painted + (isResized || isRecoloured ? shown : shown & damage.Changed);
}

/// Each rectangle is a request to the display of its own: past a few, their bounds are sent.
constexpr int RectanglesSentApart = 64;

void SendPainted(QQuickWindow& window)
{
    Damage& damage = WindowDamage();
    if (damage.Window != &window || !std::exchange(damage.IsNoted, false))
        return;
    const QRegion painted = std::exchange(damage.Painted, QRegion());
    QSGSoftwareRenderer* renderer = SoftwareRendererOf(window);
    if (!renderer)
        return;
    // The window's image holds the whole frame, so sending more than was painted is only slower.
    QRegion& sent = renderer->*MemberOf(FlushRegionTag{});
    sent &= painted;
    if (sent.rectCount() > RectanglesSentApart)
        sent = sent.boundingRect();
}

/// Once the scene's changes are all known, and before the renderer sorts out what to draw: a painter node that Qt
/// takes as changed and that paints as it did is left as it is, so that neither it nor what lies under and over it is
/// painted again.
void LeaveWhatPaintsAsBefore(const QQuickWindow& window)
{
    const QSGSoftwareRenderer* renderer = SoftwareRendererOf(window);
    if (!renderer)
        return;
    for (QSGSoftwareRenderableNode* node : std::as_const(renderer->*MemberOf(RenderablesTag{}))) {
        if (!node->isDirty() || node->type() != QSGSoftwareRenderableNode::RenderNode)
            continue;
        auto* painter = dynamic_cast<PainterNode*>(node->handle());
        if (!painter)
            continue;
        // As the node is given it when it paints, in single precision.
        const QTransform toWindow = QMatrix4x4(node->transform()).toTransform();
        if (painter->IsShownAsLast(toWindow, node->opacity(), node->clipRegion())) {
            node->*MemberOf(NodeIsDirtyTag{}) = false;
            node->*MemberOf(NodeDirtyRegionTag{}) = QRegion();
        }
    }
}

// `x` times `alpha`, for each of its four bytes, as Qt's blends count it: about x * alpha / 255.
inline quint32 ByteTimes(quint32 x, quint32 alpha)
{
    constexpr quint64 Lanes = 0x00ff00ff00ff00ffULL;
    quint64 t = ((quint64(x) | (quint64(x) << 24)) & Lanes) * alpha;
    t = ((t + ((t >> 8) & Lanes) + 0x0080008000800080ULL) >> 8) & Lanes;
    return quint32(t) | quint32(t >> 24);
}

#ifdef BLENDS_EIGHT_AT_A_TIME
// The same, for eight pixels, each byte by its lane of `alpha`: the alpha of each pixel in both halves of its 32 bits.
[[gnu::target("avx2")]] inline __m256i ByteTimes(__m256i pixels, __m256i alpha)
{
    const __m256i colours = _mm256_set1_epi32(0x00ff00ff);
    const __m256i half = _mm256_set1_epi16(0x80);
    __m256i alphaGreen = _mm256_mullo_epi16(_mm256_srli_epi16(pixels, 8), alpha);
    __m256i redBlue = _mm256_mullo_epi16(_mm256_and_si256(pixels, colours), alpha);
    alphaGreen = _mm256_add_epi16(_mm256_add_epi16(alphaGreen, _mm256_srli_epi16(alphaGreen, 8)), half);
    redBlue = _mm256_add_epi16(_mm256_add_epi16(redBlue, _mm256_srli_epi16(redBlue, 8)), half);
    return _mm256_or_si256(_mm256_andnot_si256(colours, alphaGreen), _mm256_srli_epi16(redBlue, 8));
}

[[gnu::target("avx2")]] int BlendEights(
    quint32* target, const quint32* source, int length, std::optional<quint32> alpha)
{
    const __m256i none = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000));
    const __m256i times = _mm256_set1_epi16(static_cast<short>(alpha.value_or(0)));
    int x = 0;
    for (; x + 8 <= length; x += 8) {
        __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
        auto* to = reinterpret_cast<__m256i*>(target + x);
        if (alpha) {
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, none)) == -1)
                continue;
            pixels = ByteTimes(pixels, times);
        } else {
            const __m256i pixelAlpha = _mm256_and_si256(pixels, opaque);
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixelAlpha, opaque)) == -1) {
                _mm256_storeu_si256(to, pixels);
                continue;
            }
            if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixelAlpha, none)) == -1)
                continue;
        }
        const __m256i pixelAlpha = _mm256_srli_epi32(pixels, 24);
        const __m256i through =
            _mm256_sub_epi16(_mm256_set1_epi16(0xff), _mm256_or_si256(pixelAlpha, _mm256_slli_epi32(pixelAlpha, 16)));
        const __m256i under = ByteTimes(_mm256_loadu_si256(to), through);
        _mm256_storeu_si256(to, _mm256_add_epi8(pixels, under));
    }
    return x;
}
#endif

/// One line of a blend of premultiplied pixels over others, with `alpha` from 0 to 255 for the source's own opacity,
/// or none: the formula of Qt's source-over blends, eight pixels at a time where the processor can.
void BlendLine(quint32* target, const quint32* source, int length, std::optional<quint32> alpha)
{
    int x = 0;
#ifdef BLENDS_EIGHT_AT_A_TIME
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (hasAvx2)
        x = BlendEights(target, source, length, alpha);
#endif
    for (; x < length; ++x) {
        quint32 pixel = source[x];
        if (alpha) {
            if (pixel == 0)
                continue;
            pixel = ByteTimes(pixel, *alpha);
        } else if (pixel >= 0xff000000) {
            target[x] = pixel;
            continue;
        } else if (pixel == 0) {
            continue;
        }
        target[x] = pixel + ByteTimes(target[x], qAlpha(~pixel));
    }
}

} // namespace

const QImage* StraightPixels(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    if (!device || device->devType() != QInternal::Image
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver
        || painter.transform().type() != QTransform::TxNone)
        return nullptr;
    const auto& window = static_cast<const QImage&>(*device);
    const bool isStraight = window.devicePixelRatio() == 1
        && (window.format() == QImage::Format_RGB32 || window.format() == QImage::Format_ARGB32_Premultiplied);
    return isStraight ? &window : nullptr;
}

void BlendOver(
    const QImage& window, const QImage& source, const QRect& from, QPoint to, const QRect& part, qreal opacity)
{
    // As the painter counts an opacity: in 256ths, cut down, and from there in 255ths.
    const int share = static_cast<int>(std::clamp(opacity, 0.0, 1.0) * 256);
    const QPoint corner = to - from.topLeft();
    const QRect piece = part & window.rect() & QRect(to, from.size()) & QRect(corner, source.size());
    if (share == 0 || piece.isEmpty() || source.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const std::optional<quint32> alpha =
        share == 256 ? std::nullopt : std::optional(static_cast<quint32>(share * 255) >> 8);
    // The painter writes through the same pointer: a detaching `bits()` would copy the window's pixels away.
    auto* pixels = const_cast<uchar*>(window.constBits());
    for (int y = piece.top(); y <= piece.bottom(); ++y)
        BlendLine(reinterpret_cast<quint32*>(pixels + static_cast<qsizetype>(y) * window.bytesPerLine()) + piece.left(),
            reinterpret_cast<const quint32*>(source.constScanLine(y - corner.y())) + (piece.left() - corner.x()),
            piece.width(), alpha);
}

void PaintOnlyWhatChanges(QQuickWindow& window)
{
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window, [&window] { LeaveWhatPaintsAsBefore(window); },
        Qt::DirectConnection);
}

void SendOnlyWhatIsPainted(QQuickWindow& window)
{
    WindowDamage() = {.Window = &window};
    QObject::connect(&window, &QObject::destroyed, [&window] {
        if (WindowDamage().Window == &window)
            WindowDamage() = {};
    });
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window, [&window] { NoteChanges(window); }, Qt::DirectConnection);
    // The render loop sends the region to the display once the frame is rendered.
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window, [&window] { SendPainted(window); }, Qt::DirectConnection);
}

QRegion SentToTheDisplay(const QQuickWindow& window)
{
    const QSGSoftwareRenderer* renderer = SoftwareRendererOf(window);
    return renderer ? renderer->flushRegion() : QRegion();
}

bool PainterNode::IsShownAsLast(const QTransform& toWindow, qreal opacity, const QRegion& clip)
{
    const bool isSameClip = std::exchange(m_LastClip, clip) == clip;
    // Otherwise Qt paints again what lies under it, and it shows as it paints next.
    m_IsShown = m_IsShown && isSameClip && LooksAsShown(toWindow, opacity);
    return m_IsShown;
}

const QRegion& PainterNode::ClipOf(const RenderState& state) const
{
    const QRegion& clip = *state.clipRegion();
    // Where it paints nothing, as wholly out of its clip, what lay under it was painted over its last pixels.
    m_IsShown = !clip.isEmpty();
    Damage& damage = WindowDamage();
    if (damage.Window != &m_Window)
        return clip;
    if (!damage.IsNoted) {
        const QSGSoftwareRenderer* renderer = SoftwareRendererOf(m_Window);
        if (!renderer)
            return clip;
        damage.Painted = PaintedByOthers(*renderer, *this, damage);
        damage.IsNoted = true;
    }
    damage.Painted += clip;
    return clip;
}

} // namespace Engine
