#include "engine/scene/pictures/SoftwarePainting.h"

#include <QMatrix4x4>

#if defined(__x86_64__) && defined(__GNUC__)
#define BLENDS_EIGHT_AT_A_TIME 1
#include <immintrin.h>
#endif

#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderablenode_p.h>
#include <private/qsgsoftwarerenderer_p.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

namespace Detail {

/// Whether a window's painter nodes have been told, in the frame being drawn, what hides them, and how many frames have
/// been drawn.
struct Hiding {
    bool IsRead = false;
    quint64 Frame = 0;
    /// The window's pixel ratio, read as each frame begins: its nodes ask for it some hundred and seventy times a
    /// frame.
    qreal PixelRatio = 1;
};

} // namespace Detail

namespace {

using Detail::Hiding;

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
    /// changed, and those of the nodes that went. Nothing else can show the window's colour anew. Rectangles that may
    /// overlap, kept as they come: a region of them all cost a frame of play some twenty thousand instructions, to be
    /// cut down to the few pixels of the window's colour that no opaque picture hides.
    std::vector<QRect> Changed;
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
    std::vector<QRect>& changed = damage.Changed;
    changed.clear();
    const QRegion& gone = renderer->*MemberOf(DirtyRegionTag{});
    changed.insert(changed.end(), gone.begin(), gone.end());
    // A node's last place is taken whole, as the rectangles may overlap: the renderer's own look at it makes a region
    // of the node's rectangle and another of what is left.
    for (const QSGSoftwareRenderableNode* node : std::as_const(renderer->*MemberOf(RenderablesTag{}))) {
        if (!node->isDirty())
            continue;
        for (const QRect& dirty : node->dirtyRegion())
            changed.push_back(dirty);
        for (const QRect& before : node->previousDirtyRegion(/*wasRemoved=*/true))
            changed.push_back(before);
    }
}

/// The part of `shown` that the scene's changes made dirty.
QRegion ChangedIn(const QRegion& shown, const std::vector<QRect>& changed)
{
    QRegion within;
    if (shown.isEmpty())
        return within;
    const QRect bounds = shown.boundingRect();
    for (const QRect& dirty : changed) {
        if (dirty.intersects(bounds) && shown.intersects(dirty))
            within += shown & dirty;
    }
    return within;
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
    return painted + (isResized || isRecoloured ? shown : ChangedIn(shown, damage.Changed));
}

// Its entries stay where they are while others come and go: a node keeps a pointer to its window's.
std::unordered_map<const QQuickWindow*, Hiding>& HidingOf()
{
    static std::unordered_map<const QQuickWindow*, Hiding> windows;
    return windows;
}

} // namespace

// A see-through picture with an opaque middle, as the hand's rack or a tile, hides what lies under that middle as much
// as an opaque one does, which Qt would paint all the same: where a painter node under it paints in the same frame, as
// the board's meadow under all that moves, its pixels would be written twice. Read from the top of the list down, as
// `PaintedByOthers` reads it.
void PainterNode::NoteWhatHides(const QSGSoftwareRenderer& renderer, quint64 frame)
{
    const QVector<QSGSoftwareRenderableNode*>& nodes = (renderer.*MemberOf(RenderListTag{}))();
    QRegion above;
    for (qsizetype index = nodes.size() - 1; index >= 1; --index) {
        const QSGSoftwareRenderableNode& node = *nodes[index];
        if (!node.isDirty() || node.type() != QSGSoftwareRenderableNode::RenderNode)
            continue;
        const auto* painter = dynamic_cast<const PainterNode*>(node.handle());
        if (!painter)
            continue;
        // It paints no more than its dirty region: where nothing over it meets that, it keeps no share of what lies
        // over it, which the next node's opaque pixels would otherwise have copied.
        if (!above.isEmpty() && above.intersects(node.dirtyRegion().boundingRect())) {
            painter->m_Hidden = above;
            painter->m_HiddenFrame = frame;
        }
        // As the node is given it when it paints, in single precision.
        const QRect inside = painter->OpaqueInside(QMatrix4x4(node.transform()).toTransform(), node.opacity());
        if (inside.isEmpty())
            continue;
        if (node.clipRegion().rectCount() > 1) {
            above += (node.dirtyRegion() & inside) & node.clipRegion();
            continue;
        }
        // A rectangle at a time, without a region for what each node paints: most are one rectangle, which the
        // region takes in as it is where it lies beside or inside what it holds.
        for (const QRect& dirty : node.dirtyRegion()) {
            if (const QRect painted = dirty & inside; !painted.isEmpty())
                above += painted;
        }
    }
}

namespace {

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

// A column of a stretched picture's line: the pixel above, `t`, and the one below, `b`, blended by `below` 256ths, the
// red and blue in one word and the alpha and green in another, each cut to a byte.
inline void BlendDownOne(quint32 t, quint32 b, int below, quint32& redBlue, quint32& alphaGreen)
{
    const quint32 above = 256 - static_cast<quint32>(below);
    redBlue = (((t & 0xff00ff) * above + (b & 0xff00ff) * below) >> 8) & 0xff00ff;
    alphaGreen = ((((t >> 8) & 0xff00ff) * above + ((b >> 8) & 0xff00ff) * below) >> 8) & 0xff00ff;
}

// A pixel of a stretched picture sampled as Qt's painter samples a picture that is only scaled: a blend of two columns
// by its 256ths between them, each of them a blend of the lines `top` and `bottom`, cut down at each step; a column
// outside the lines is the one at their edge. `x` is where it is sampled, in 65536ths of the picture's pixels.
inline quint32 Sample(const quint32* top, const quint32* bottom, int below, int x, int width)
{
    const int column = x >> 16;
    const int left = std::clamp(column, 0, width - 1);
    const int right = std::clamp(column + 1, 0, width - 1);
    const quint32 across = (static_cast<quint32>(x) & 0xffff) >> 8;
    quint32 leftRedBlue = 0;
    quint32 leftAlphaGreen = 0;
    quint32 rightRedBlue = 0;
    quint32 rightAlphaGreen = 0;
    BlendDownOne(top[left], bottom[left], below, leftRedBlue, leftAlphaGreen);
    BlendDownOne(top[right], bottom[right], below, rightRedBlue, rightAlphaGreen);
    const quint32 rb = (leftRedBlue * (256 - across) + rightRedBlue * across) & 0xff00ff00;
    const quint32 ag = (leftAlphaGreen * (256 - across) + rightAlphaGreen * across) & 0xff00ff00;
    return (rb >> 8) | ag;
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

// Eight pixels over eight others, as `BlendLine` blends them.
[[gnu::target("avx2")]] inline __m256i Over(__m256i pixels, __m256i under, std::optional<quint32> alpha)
{
    if (alpha)
        pixels = ByteTimes(pixels, _mm256_set1_epi16(static_cast<short>(*alpha)));
    const __m256i pixelAlpha = _mm256_srli_epi32(pixels, 24);
    const __m256i through =
        _mm256_sub_epi16(_mm256_set1_epi16(0xff), _mm256_or_si256(pixelAlpha, _mm256_slli_epi32(pixelAlpha, 16)));
    return _mm256_add_epi8(pixels, ByteTimes(under, through));
}

// Eight pixels over those at `target`, reading them only where some are neither clear nor opaque.
[[gnu::target("avx2")]] inline void BlendEight(quint32* target, __m256i pixels, std::optional<quint32> alpha)
{
    const __m256i none = _mm256_setzero_si256();
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xff000000));
    auto* to = reinterpret_cast<__m256i*>(target);
    if (alpha) {
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixels, none)) == -1)
            return;
    } else {
        const __m256i pixelAlpha = _mm256_and_si256(pixels, opaque);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixelAlpha, opaque)) == -1) {
            _mm256_storeu_si256(to, pixels);
            return;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(pixelAlpha, none)) == -1)
            return;
    }
    _mm256_storeu_si256(to, Over(pixels, _mm256_loadu_si256(to), alpha));
}

[[gnu::target("avx2")]] int BlendEights(
    quint32* target, const quint32* source, int length, std::optional<quint32> alpha)
{
    int x = 0;
    for (; x + 8 <= length; x += 8)
        BlendEight(target + x, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x)), alpha);
    return x;
}

// Each byte of `pixels` times `weights`, the pixels' alpha and green and their red and blue apart, each in the low byte
// of a 16-bit lane.
[[gnu::target("avx2")]] inline void Weigh(__m256i pixels, __m256i weights, __m256i& alphaGreen, __m256i& redBlue)
{
    const __m256i colours = _mm256_set1_epi32(0x00ff00ff);
    alphaGreen = _mm256_mullo_epi16(_mm256_srli_epi16(pixels, 8), weights);
    redBlue = _mm256_mullo_epi16(_mm256_and_si256(pixels, colours), weights);
}

// Eight columns of two lines blended down, `downs` 256ths of the way: their alpha and green and their red and blue,
// each cut to a byte in the low byte of a 16-bit lane.
[[gnu::target("avx2")]] inline void BlendDownEightPixels(
    __m256i top, __m256i bottom, __m256i ups, __m256i downs, __m256i& alphaGreen, __m256i& redBlue)
{
    __m256i topAG;
    __m256i topRB;
    __m256i bottomAG;
    __m256i bottomRB;
    Weigh(top, ups, topAG, topRB);
    Weigh(bottom, downs, bottomAG, bottomRB);
    alphaGreen = _mm256_srli_epi16(_mm256_add_epi16(topAG, bottomAG), 8);
    redBlue = _mm256_srli_epi16(_mm256_add_epi16(topRB, bottomRB), 8);
}

// Of two vectors of eight words, the first eight and the next, the word at each lane's place in `at`, 0 to 15.
[[gnu::target("avx2")]] inline __m256i PickOfSixteen(__m256i low, __m256i high, __m256i at)
{
    const __m256i isHigh = _mm256_cmpgt_epi32(at, _mm256_set1_epi32(7));
    return _mm256_blendv_epi8(_mm256_permutevar8x32_epi32(low, at), _mm256_permutevar8x32_epi32(high, at), isHigh);
}

// The sixteen columns of two lines from `top` and `bottom` on blended down, and of them the column at each lane's
// place in `at`, 0 to 14, and the one after it.
[[gnu::target("avx2")]] inline void BlendDownSixteen(const quint32* top, const quint32* bottom, __m256i ups,
    __m256i downs, __m256i at, __m256i& leftAG, __m256i& leftRB, __m256i& rightAG, __m256i& rightRB)
{
    __m256i lowAG;
    __m256i lowRB;
    __m256i highAG;
    __m256i highRB;
    BlendDownEightPixels(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(top)),
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom)), ups, downs, lowAG, lowRB);
    BlendDownEightPixels(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(top + 8)),
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bottom + 8)), ups, downs, highAG, highRB);
    const __m256i next = _mm256_add_epi32(at, _mm256_set1_epi32(1));
    leftAG = PickOfSixteen(lowAG, highAG, at);
    leftRB = PickOfSixteen(lowRB, highRB, at);
    rightAG = PickOfSixteen(lowAG, highAG, next);
    rightRB = PickOfSixteen(lowRB, highRB, next);
}

// `Sample` for eight pixels at once, from `x` on, each `step` after the last, blended over `target`: `length` of them,
// the last eight as far as they go.
[[gnu::target("avx2")]] void SampleOverEights(const quint32* top, const quint32* bottom, int below, int x, int step,
    int width, quint32* target, int length, std::optional<quint32> alpha)
{
    const __m256i downs = _mm256_set1_epi16(static_cast<short>(below));
    const __m256i ups = _mm256_set1_epi16(static_cast<short>(256 - below));
    const __m256i fraction = _mm256_set1_epi32(0xff);
    const __m256i whole = _mm256_set1_epi32(256);
    const __m256i one = _mm256_set1_epi32(1);
    const __m256i lastColumn = _mm256_set1_epi32(width - 1);
    const __m256i none = _mm256_setzero_si256();
    const __m256i highBytes = _mm256_set1_epi32(static_cast<int>(0xff00ff00));
    const __m256i eightSteps = _mm256_set1_epi32(8 * step);
    const auto* topWords = reinterpret_cast<const int*>(top);
    const auto* bottomWords = reinterpret_cast<const int*>(bottom);
    __m256i at = _mm256_add_epi32(
        _mm256_set1_epi32(x), _mm256_mullo_epi32(_mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), _mm256_set1_epi32(step)));
    for (int i = 0; i < length; i += 8) {
        const __m256i column = _mm256_srai_epi32(at, 16);
        __m256i leftAG;
        __m256i leftRB;
        __m256i rightAG;
        __m256i rightRB;
        // Eight pixels that step at most two columns each read from the sixteen columns from the first one's: where
        // all sixteen lie in the lines, those are blended down and the two of each pixel picked from them.
        if (const int first = _mm256_cvtsi256_si32(column); first >= 0 && first + 16 <= width) {
            BlendDownSixteen(top + first, bottom + first, ups, downs,
                _mm256_sub_epi32(column, _mm256_set1_epi32(first)), leftAG, leftRB, rightAG, rightRB);
        } else {
            const __m256i left = _mm256_min_epi32(_mm256_max_epi32(column, none), lastColumn);
            const __m256i right = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(column, one), none), lastColumn);
            // Read one by one at the lines' edges: a gather of eight took the processor longer than the whole
            // sampling of them on Qt's path.
            alignas(32) std::array<int, 8> lefts;
            alignas(32) std::array<int, 8> rights;
            _mm256_store_si256(reinterpret_cast<__m256i*>(lefts.data()), left);
            _mm256_store_si256(reinterpret_cast<__m256i*>(rights.data()), right);
            const auto pick = [](const int* words, const std::array<int, 8>& at) {
                return std::array<int, 8>{words[at[0]], words[at[1]], words[at[2]], words[at[3]], words[at[4]],
                    words[at[5]], words[at[6]], words[at[7]]};
            };
            const auto topLeft = pick(topWords, lefts);
            const auto bottomLeft = pick(bottomWords, lefts);
            const auto topRight = pick(topWords, rights);
            const auto bottomRight = pick(bottomWords, rights);
            const auto vector = [](const std::array<int, 8>& words) {
                return reinterpret_cast<const __m256i*>(words.data());
            };
            BlendDownEightPixels(_mm256_loadu_si256(vector(topLeft)), _mm256_loadu_si256(vector(bottomLeft)), ups,
                downs, leftAG, leftRB);
            BlendDownEightPixels(_mm256_loadu_si256(vector(topRight)), _mm256_loadu_si256(vector(bottomRight)), ups,
                downs, rightAG, rightRB);
        }
        // Across, each weight in both halves of its word, for the two colours there.
        __m256i toRight = _mm256_and_si256(_mm256_srli_epi32(at, 8), fraction);
        __m256i toLeft = _mm256_sub_epi32(whole, toRight);
        toRight = _mm256_or_si256(toRight, _mm256_slli_epi32(toRight, 16));
        toLeft = _mm256_or_si256(toLeft, _mm256_slli_epi32(toLeft, 16));
        const __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(leftRB, toLeft), _mm256_mullo_epi16(rightRB, toRight));
        const __m256i ag = _mm256_add_epi16(_mm256_mullo_epi16(leftAG, toLeft), _mm256_mullo_epi16(rightAG, toRight));
        const __m256i pixels =
            _mm256_or_si256(_mm256_srli_epi32(_mm256_and_si256(rb, highBytes), 8), _mm256_and_si256(ag, highBytes));
        if (i + 8 <= length) {
            BlendEight(target + i, pixels, alpha);
        } else {
            // The last few, read and written lane by lane.
            const __m256i lanes =
                _mm256_cmpgt_epi32(_mm256_set1_epi32(length - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
            auto* to = reinterpret_cast<int*>(target + i);
            _mm256_maskstore_epi32(to, lanes, Over(pixels, _mm256_maskload_epi32(to, lanes), alpha));
        }
        at = _mm256_add_epi32(at, eightSteps);
    }
}
#endif

/// One line of a blend of premultiplied pixels over others, with `alpha` from 0 to 255 for the source's own opacity,
/// or none: the formula of Qt's source-over blends, eight pixels at a time where the processor can.
[[gnu::always_inline]] inline void BlendLine(
    quint32* target, const quint32* source, int length, std::optional<quint32> alpha)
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

// Qt's painter places the samples of a stretched picture in 65536ths of its pixels.
constexpr int FixedOne = 1 << 16;
constexpr int FixedHalf = FixedOne / 2;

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

void CopyOverOpaque(const QImage& window, const QImage& source, QPoint to, const QRect& opaque, const QRect& part)
{
    const QRect piece = part & window.rect() & QRect(to, source.size());
    const QRect inside = piece & opaque.translated(to);
    if (inside.isEmpty() || source.format() != QImage::Format_ARGB32_Premultiplied) {
        BlendOver(window, source, source.rect(), to, piece, 1);
        return;
    }
    // Whole lines above and below it, and what is left of its own lines beside it.
    const QRect around[] = {QRect(piece.topLeft(), QPoint(piece.right(), inside.top() - 1)),
        QRect(QPoint(piece.left(), inside.bottom() + 1), piece.bottomRight()),
        QRect(QPoint(piece.left(), inside.top()), QPoint(inside.left() - 1, inside.bottom())),
        QRect(QPoint(inside.right() + 1, inside.top()), QPoint(piece.right(), inside.bottom()))};
    for (const QRect& rest : around) {
        if (rest.isValid())
            BlendOver(window, source, source.rect(), to, rest, 1);
    }
    // The painter writes through the same pointer: a detaching `bits()` would copy the window's pixels away.
    auto* pixels = const_cast<uchar*>(window.constBits());
    const auto bytes = static_cast<std::size_t>(inside.width()) * 4;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        std::memcpy(pixels + static_cast<qsizetype>(y) * window.bytesPerLine() + inside.left() * 4,
            source.constScanLine(y - to.y()) + (inside.left() - to.x()) * 4, bytes);
}

bool ScaleOver(const QImage& window, const QImage& source, const QTransform& transform, const QRectF& area,
    const QRect& part, qreal opacity)
{
    // The painter's own limits for its fast sampling, well within: no coordinate overflows 16 bits of whole pixels.
    constexpr int Most = 1 << 14;
    if (transform.type() != QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0 || area.isEmpty()
        || source.format() != QImage::Format_ARGB32_Premultiplied || source.width() >= Most || source.height() >= Most
        || window.width() >= Most || window.height() >= Most)
        return false;
    // From the window's pixels to the picture's, as the painter counts it, a 16-bit fraction nudged to round right.
    QTransform toWindow = transform;
    toWindow.translate(area.x(), area.y());
    toWindow.scale(area.width() / source.width(), area.height() / source.height());
    QTransform nudge;
    nudge.translate(1.0 / FixedOne, 1.0 / FixedOne);
    bool isInvertible = false;
    const QTransform toSource = (nudge * toWindow).inverted(&isInvertible);
    // Told apart before it is made a whole number: a picture shrunk to nearly nothing steps beyond what an int holds.
    const qreal across = toSource.m11();
    const qreal steps = across * FixedOne;
    if (!isInvertible || !(steps >= 1) || steps > 2 * FixedOne || toSource.m22() <= 0)
        return false;
    const int step = static_cast<int>(steps);
    const QPointF first = transform.map(area.topLeft());
    const QPointF last = transform.map(area.bottomRight());
    const int left = std::max({qRound(first.x()), part.left(), 0});
    const int right = std::min({qRound(last.x()), part.right() + 1, window.width()});
    const int top = std::max({qRound(first.y()), part.top(), 0});
    const int bottom = std::min({qRound(last.y()), part.bottom() + 1, window.height()});
    const int share = static_cast<int>(std::clamp(opacity, 0.0, 1.0) * 256);
    if (right <= left || bottom <= top || share == 0)
        return true;
    const std::optional<quint32> alpha =
        share == 256 ? std::nullopt : std::optional(static_cast<quint32>(share * 255) >> 8);

    // The painter starts each line's sampling afresh at most this many pixels apart.
    constexpr int Run = 2048;
    // Without eights, pixels sampled into a line of their own, and blended from it.
    constexpr int Chunk = 256;
#ifdef BLENDS_EIGHT_AT_A_TIME
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif
    const int width = source.width();
    const int lastLine = source.height() - 1;
    const uchar* sourceBits = source.constBits();
    const qsizetype sourceLine = source.bytesPerLine();
    auto* pixels = const_cast<uchar*>(window.constBits());
    const qsizetype windowLine = window.bytesPerLine();
    for (int y = top; y < bottom; ++y) {
        const int down = static_cast<int>((toSource.m22() * (y + 0.5) + toSource.dy()) * FixedOne) - FixedHalf;
        int upper = down >> 16;
        int lower = upper + 1;
        if (upper < 0)
            upper = lower = 0;
        else if (upper >= lastLine)
            upper = lower = lastLine;
        const int below = (down & 0xffff) >> 8;
        const auto* topLine = reinterpret_cast<const quint32*>(sourceBits + upper * sourceLine);
        const auto* bottomLine = reinterpret_cast<const quint32*>(sourceBits + lower * sourceLine);
        auto* target = reinterpret_cast<quint32*>(pixels + y * windowLine);
        for (int run = left; run < right; run += Run) {
            const int x = static_cast<int>((across * (run + 0.5) + toSource.dx()) * FixedOne) - FixedHalf;
            const int length = std::min(right, run + Run) - run;
#ifdef BLENDS_EIGHT_AT_A_TIME
            if (hasAvx2) {
                SampleOverEights(topLine, bottomLine, below, x, step, width, target + run, length, alpha);
                continue;
            }
#endif
            std::array<quint32, Chunk> line;
            for (int from = 0; from < length; from += Chunk) {
                const int pieces = std::min(Chunk, length - from);
                for (int i = 0; i < pieces; ++i)
                    line[i] = Sample(topLine, bottomLine, below, x + (from + i) * step, width);
                BlendLine(target + run + from, line.data(), pieces, alpha);
            }
        }
    }
    return true;
}

void PaintOnlyWhatChanges(QQuickWindow& window)
{
    QObject::connect(
        &window, &QQuickWindow::afterSynchronizing, &window, [&window] { LeaveWhatPaintsAsBefore(window); },
        Qt::DirectConnection);
    // What hides a painter node is read anew in each drawing, from what it paints.
    HidingOf()[&window] = {.PixelRatio = window.effectiveDevicePixelRatio()};
    QObject::connect(&window, &QObject::destroyed, [&window] { HidingOf().erase(&window); });
    QObject::connect(
        &window, &QQuickWindow::beforeSynchronizing, &window,
        [&window] { HidingOf()[&window].PixelRatio = window.effectiveDevicePixelRatio(); }, Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &window,
        [&window] {
            Hiding& hiding = HidingOf()[&window];
            hiding.IsRead = false;
            ++hiding.Frame;
            hiding.PixelRatio = window.effectiveDevicePixelRatio();
        },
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

namespace {

// The region's rectangles lie in bands of lines from the top down, each band's from the left, and those of a band never
// touch.
bool Covers(const QRegion& region, const QRect& part)
{
    int line = part.top();
    for (const QRect& piece : region) {
        if (piece.bottom() < line)
            continue;
        // Lines between its bands that it leaves out.
        if (piece.top() > line)
            return false;
        if (piece.left() <= part.left() && piece.right() >= part.right()) {
            line = piece.bottom() + 1;
            if (line > part.bottom())
                return true;
        }
    }
    return false;
}

} // namespace

bool Covers(const QRegion& region, const QRegion& part)
{
    if (part.isEmpty())
        return true;
    if (!region.boundingRect().contains(part.boundingRect()))
        return false;
    return std::ranges::all_of(part, [&](const QRect& piece) { return Covers(region, piece); });
}

bool PainterNode::IsShownAsLast(const QTransform& toWindow, qreal opacity, const QRegion& clip)
{
    const bool isSameClip = std::exchange(m_LastClip, clip) == clip;
    // Otherwise Qt paints again what lies under it, and it shows as it paints next.
    m_IsShown = m_IsShown && isSameClip && LooksAsShown(toWindow, opacity);
    return m_IsShown;
}

Detail::Hiding* PainterNode::WindowsFrame() const
{
    if (!m_Hiding) {
        const auto hiding = HidingOf().find(&m_Window);
        m_Hiding = hiding == HidingOf().end() ? nullptr : &hiding->second;
    }
    return m_Hiding;
}

qreal PainterNode::PixelRatio() const
{
    const Hiding* hiding = WindowsFrame();
    return hiding ? hiding->PixelRatio : m_Window.effectiveDevicePixelRatio();
}

const QRegion& PainterNode::ClipOf(const RenderState& state) const
{
    const QRegion& clip = NoteClip(state);
    Hiding* hiding = WindowsFrame();
    if (!hiding || clip.isEmpty())
        return clip;
    if (!std::exchange(hiding->IsRead, true)) {
        if (const QSGSoftwareRenderer* renderer = SoftwareRendererOf(m_Window))
            NoteWhatHides(*renderer, hiding->Frame);
    }
    if (m_HiddenFrame != hiding->Frame || !m_Hidden.intersects(clip.boundingRect()))
        return clip;
    m_Unhidden = clip - m_Hidden;
    // Where all it would paint lies under an opaque picture over it, it paints nothing and its last pixels are gone.
    m_IsShown = !m_Unhidden.isEmpty();
    return m_Unhidden;
}

const QRegion& PainterNode::NoteClip(const RenderState& state) const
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
    // What a node paints most often lies in what the nodes under it painted already: Qt has those paint again wherever
    // something over them changed. A region made of both cost each node some two thousand instructions.
    if (!Covers(damage.Painted, clip))
        damage.Painted += clip;
    return clip;
}

} // namespace Engine
