#include "game/kit/PopupFade.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QQuickWindow>

#include <algorithm>
#include <cstring>

namespace Game::Wayfarer::Kit {

REGISTER_QML_TYPE(PopupFade)

namespace {

using Kind = PopupFade::Still::Kind;

// The window's pixels can be read as a frame is drawn: in software, one to a unit.
bool CanRead(const QQuickItem& item)
{
    const QQuickWindow* window = item.window();
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
        && window->effectiveDevicePixelRatio() == 1;
}

bool ShowsAnything(const QQuickItem& item)
{
    if (!item.isVisible() || item.opacity() <= 0)
        return false;
    if (item.flags() & QQuickItem::ItemHasContents)
        return true;
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::any_of(children, [](const QQuickItem* child) { return ShowsAnything(*child); });
}

/// Whether anything is drawn over the item: what its ancestors' later siblings, or those of a higher z, show.
bool ShowsAnythingAbove(const QQuickItem& item)
{
    for (const QQuickItem* at = &item; at->parentItem(); at = at->parentItem()) {
        const QList<QQuickItem*> siblings = at->parentItem()->childItems();
        const qsizetype place = siblings.indexOf(at);
        for (qsizetype index = 0; index < siblings.size(); ++index) {
            const QQuickItem& sibling = *siblings[index];
            const bool isAbove = sibling.z() > at->z() || (sibling.z() == at->z() && index > place);
            if (isAbove && ShowsAnything(sibling))
                return true;
        }
    }
    return false;
}

/// Reads the window's pixels under it, or blends what was read over them.
class StillNode final : public Engine::PainterNode {
public:
    StillNode(QQuickWindow& window, std::shared_ptr<PopupFade::Still> still)
        : PainterNode(window), m_Still(std::move(still))
    {
    }

    /// The next drawing reads the window: all that lies under it is there by then, drawn anew where it changed and
    /// kept from the last drawing elsewhere. Qt draws again only one pixel under it for that.
    void Read(const QRectF& area, Kind kind)
    {
        m_Area = area;
        m_Reads = kind;
        m_Draws = Kind::None;
        markDirty(DirtyMaterial);
    }

    /// Blends what was read, if it is of that kind by the time this node is drawn.
    void Draw(const QRectF& area, Kind kind, qreal opacity)
    {
        m_Area = area;
        m_Reads = Kind::None;
        m_Draws = kind;
        m_Opacity = opacity;
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return m_Reads != Kind::None ? QRectF(m_Area.topLeft(), QSizeF(1, 1)) : m_Area; }

    void render(const RenderState* state) override
    {
        const QRegion& clip = ClipOf(*state);
        QPainter& painter = Painter();
        const QImage* window = Engine::StraightPixels(painter);
        PopupFade::Still& still = *m_Still;
        if (m_Reads != Kind::None) {
            if (still.Wanted == m_Reads)
                ReadFrom(window, painter);
            return;
        }
        const qreal opacity = m_Opacity * inheritedOpacity();
        if (clip.isEmpty() || still.Read != m_Draws || still.Pixels.isNull() || opacity <= 0)
            return;
        if (window) {
            for (const QRect& part : clip)
                Engine::BlendOver(*window, still.Pixels, still.Pixels.rect(), still.Corner, part, opacity);
            return;
        }
        // In the window's pixels, as they were read.
        painter.setOpacity(opacity);
        Engine::PaintInBands(painter, clip, QRectF(still.Corner, still.Pixels.size()), 1, [&] {
            painter.setTransform(QTransform());
            painter.drawImage(still.Corner, still.Pixels);
        });
    }

private:
    void ReadFrom(const QImage* window, const QPainter& painter)
    {
        PopupFade::Still& still = *m_Still;
        const QPaintDevice& device = *painter.device();
        const QRect area =
            matrix()->toTransform().mapRect(m_Area).toAlignedRect() & QRect(0, 0, device.width(), device.height());
        if (window && !area.isEmpty()) {
            // Into the pixels made as the popup came into the window, where they fit: a new image of the window's size
            // costs the frame a fault for each of its pages.
            if (still.Pixels.size() != area.size())
                still.Pixels = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            const qsizetype line = static_cast<qsizetype>(area.width()) * 4;
            for (int y = 0; y < area.height(); ++y)
                std::memcpy(still.Pixels.scanLine(y), window->constScanLine(area.top() + y) + area.left() * 4, line);
            still.Corner = area.topLeft();
            still.Read = still.Wanted;
            still.ReadAt = still.WantedAt;
        }
        still.Wanted = Kind::None;
    }

    std::shared_ptr<PopupFade::Still> m_Still;
    QRectF m_Area;
    Kind m_Reads = Kind::None;
    Kind m_Draws = Kind::None;
    qreal m_Opacity = 0;
};

/// Under all that the popup shows, where it reads what lies under the popup as the popup's first frame is drawn.
class UnderReader final : public QQuickItem {
public:
    UnderReader(std::shared_ptr<PopupFade::Still> still, QQuickItem& popup)
        : QQuickItem(&popup), m_Still(std::move(still))
    {
        setFlag(ItemHasContents);
        setZ(-1);
        const auto fit = [this, &popup] { setSize(popup.size()); };
        connect(&popup, &QQuickItem::widthChanged, this, fit);
        connect(&popup, &QQuickItem::heightChanged, this, fit);
        fit();
    }

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override
    {
        if (m_Still->Wanted != Kind::Under || !CanRead(*this)) {
            delete node;
            return nullptr;
        }
        auto* reader = node ? static_cast<StillNode*>(node) : new StillNode(*window(), m_Still);
        reader->Read(boundingRect(), Kind::Under);
        return reader;
    }

    std::shared_ptr<PopupFade::Still> m_Still;
};

} // namespace

PopupFade::PopupFade(QQuickItem* parent) : QQuickItem(parent), m_Level(new QQuickItem(this))
{
    setFlag(ItemHasContents);
    connect(m_Level, &QQuickItem::opacityChanged, this, &PopupFade::OnLevel);
}

void PopupFade::SetFace(QQuickItem* face)
{
    if (face == m_Face)
        return;
    m_Face = face;
    MakeReader();
    ShowFace();
    update();
    emit faceChanged();
}

void PopupFade::componentComplete()
{
    QQuickItem::componentComplete();
    MakeReader();
}

void PopupFade::MakeReader()
{
    if (m_Face && !m_Reader && isComponentComplete() && parentItem())
        m_Reader = new UnderReader(m_Still, *parentItem());
    MakePixels();
}

void PopupFade::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        MakePixels();
}

void PopupFade::MakePixels()
{
    const QQuickWindow* shown = window();
    if (!m_Face || !isComponentComplete() || !CanRead(*this) || !m_Still->Pixels.isNull())
        return;
    // Of the window's size, written once, so that its pages are there before the frame that reads into them.
    m_Still->Pixels = QImage(shown->size(), QImage::Format_ARGB32_Premultiplied);
    m_Still->Pixels.fill(Qt::transparent);
}

void PopupFade::HoldUnder()
{
    Hold(Kind::Under);
}

void PopupFade::HoldLook()
{
    Hold(Kind::Look);
}

void PopupFade::Hold(Kind kind)
{
    // The window's pixels outside what a frame draws anew are the last frame's, with all that lay over the popup then:
    // it would fade out with the popup's look while it shows, or moves, over it.
    if (!m_Face || !window() || (kind == Kind::Look && ShowsAnythingAbove(*this)))
        return;
    m_Still->Wanted = kind;
    m_Still->WantedAt = m_Level->opacity();
    m_Still->WantedIn = Engine::Time::FrameCount();
    ShowFace();
    update();
    if (m_Reader)
        m_Reader->update();
}

void PopupFade::OnLevel()
{
    Still& still = *m_Still;
    // Where no drawing came after the frame that asked, as off screen where only a picture of the window is drawn, the
    // face fades as the popup did.
    if (still.Wanted != Kind::None && Engine::Time::FrameCount() > still.WantedIn) {
        still.Wanted = Kind::None;
        if (m_Reader)
            m_Reader->update();
    }
    // Once it is in, what lay under it is no longer shown; its pixels are kept for the way out.
    if (still.Read == Kind::Under && m_Level->opacity() >= 1)
        still.Read = Kind::None;
    ShowFace();
    update();
}

void PopupFade::ShowFace()
{
    if (!m_Face)
        return;
    const Still& still = *m_Still;
    const qreal level = m_Level->opacity();
    if (still.Wanted == Kind::Look)
        m_Face->setOpacity(level);
    else if (level < 1 && still.Read == Kind::Under)
        m_Face->setOpacity(1);
    else if (still.Read == Kind::Look && level < still.ReadAt)
        m_Face->setOpacity(0);
    else
        m_Face->setOpacity(level);
}

QSGNode* PopupFade::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    const Still& still = *m_Still;
    const qreal level = m_Level->opacity();
    if (!m_Face || !CanRead(*this)) {
        delete node;
        return nullptr;
    }
    const auto made = [&] { return node ? static_cast<StillNode*>(node) : new StillNode(*window(), m_Still); };
    if (still.Wanted == Kind::Look) {
        StillNode* reader = made();
        reader->Read(boundingRect(), Kind::Look);
        return reader;
    }
    // The frame that reads what lies under it shows the face as the popup would, at its own opacity: Qt would leave
    // what lies under an opaque face undrawn, and unread.
    if (still.Read == Kind::Under && level < 1) {
        StillNode* drawer = made();
        drawer->Draw(boundingRect(), Kind::Under, 1 - level);
        return drawer;
    }
    if (still.Read == Kind::Look && level < still.ReadAt) {
        StillNode* drawer = made();
        drawer->Draw(boundingRect(), Kind::Look, level / still.ReadAt);
        return drawer;
    }
    delete node;
    return nullptr;
}

} // namespace Game::Wayfarer::Kit
