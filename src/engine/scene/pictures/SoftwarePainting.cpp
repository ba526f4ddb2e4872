#include "engine/scene/pictures/SoftwarePainting.h"

#include <private/qquickwindow_p.h>
#include <private/qsgsoftwarerenderablenode_p.h>
#include <private/qsgsoftwarerenderer_p.h>

namespace Engine {

namespace {

// The renderer keeps the region that it sends and the list of what it paints to itself. An explicit instantiation may
// name a member that the code around it may not, and hands it out here.
template <typename Tag, typename Tag::Type Member>
struct Grant {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};

struct FlushRegionTag {
    using Type = QRegion QSGSoftwareRenderer::*;
    friend Type MemberOf(FlushRegionTag);
};
template struct Grant<FlushRegionTag, &QSGSoftwareRenderer::m_flushRegion>;

struct DirtyRegionTag {
    using Type = QRegion QSGAbstractSoftwareRenderer::*;
    friend Type MemberOf(DirtyRegionTag);
};
template struct Grant<DirtyRegionTag, &QSGAbstractSoftwareRenderer::m_dirtyRegion>;

struct RenderablesTag {
    using Type = QHash<QSGNode*, QSGSoftwareRenderableNode*> QSGAbstractSoftwareRenderer::*;
    friend Type MemberOf(RenderablesTag);
};
template struct Grant<RenderablesTag, &QSGAbstractSoftwareRenderer::m_nodes>;

struct RenderListTag {
    using Type = const QVector<QSGSoftwareRenderableNode*>& (QSGAbstractSoftwareRenderer::*)() const;
    friend Type MemberOf(RenderListTag);
};
template struct Grant<RenderListTag, &QSGAbstractSoftwareRenderer::renderableNodes>;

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

} // namespace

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

const QRegion& PainterNode::ClipOf(const RenderState& state) const
{
    const QRegion& clip = *state.clipRegion();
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
