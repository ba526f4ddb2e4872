#include "game/kit/PopupFade.h"

#include "engine/core/Time.h"
#include "engine/scene/Registration.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QQuickWindow>

#include <cstring>

namespace Game::Wayfarer::Kit {

REGISTER_QML_TYPE(PopupFade)

namespace {

using Still = PopupFade::Still;

// The window's pixels can be read as a frame is drawn: in software, one to a unit.
bool CanRead(const QQuickItem& item)
{
    const QQuickWindow* window = item.window();
    return window && window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software
        && window->effectiveDevicePixelRatio() == 1;
}

/// Reads the window's pixels under it, or blends what was read over them.
class StillNode final : public Engine::PainterNode {
public:
    StillNode(QQuickWindow& window, std::shared_ptr<Still> still) : PainterNode(window), m_Still(std::move(still)) {}

    /// The next drawing reads the window: all that lies under it is there by then, drawn anew where it changed and
    /// kept from the last drawing elsewhere. Qt draws again only one pixel under it for that.
    void Read(const QRectF& area)
    {
        m_Area = area;
        m_IsReading = true;
        markDirty(DirtyMaterial);
    }

    /// Blends what was read, if anything was by the time this node is drawn.
    void Draw(const QRectF& area, qreal opacity)
    {
        m_Area = area;
        m_IsReading = false;
        m_Opacity = opacity;
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return m_IsReading ? QRectF(m_Area.topLeft(), QSizeF(1, 1)) : m_Area; }

    void render(const RenderState* state) override
    {
        const QRegion& clip = ClipOf(*state);
        QPainter& painter = Painter();
        const QImage* window = Engine::StraightPixels(painter);
        Still& still = *m_Still;
        if (m_IsReading) {
            if (still.IsWanted)
                ReadFrom(window, painter);
            return;
        }
        const qreal opacity = m_Opacity * inheritedOpacity();
        if (clip.isEmpty() || !still.IsRead || opacity <= 0)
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
        Still& still = *m_Still;
        still.IsWanted = false;
        const QPaintDevice& device = *painter.device();
        const QRect area =
            matrix()->toTransform().mapRect(m_Area).toAlignedRect() & QRect(0, 0, device.width(), device.height());
        if (!window || area.isEmpty())
            return;
        // Into the pixels made as the popup came into the window, where they fit: a new image of the window's size
        // costs the frame a fault for each of its pages.
        if (still.Pixels.size() != area.size())
            still.Pixels = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        // Opaque pixels, read as premultiplied: the same words.
        const qsizetype line = static_cast<qsizetype>(area.width()) * 4;
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(still.Pixels.scanLine(y), window->constScanLine(area.top() + y) + area.left() * 4, line);
        still.Corner = area.topLeft();
        still.IsRead = true;
    }

    std::shared_ptr<Still> m_Still;
    QRectF m_Area;
    bool m_IsReading = false;
    qreal m_Opacity = 0;
};

/// Under all that the popup shows, where it reads what lies under the popup as the popup's first frame is drawn. It is
/// drawn there only where the face is not opaque: Qt leaves what lies under an opaque picture undrawn.
class UnderReader final : public QQuickItem {
public:
    UnderReader(std::shared_ptr<Still> still, QQuickItem& popup) : QQuickItem(&popup), m_Still(std::move(still))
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
        if (!m_Still->IsWanted || !CanRead(*this)) {
            delete node;
            return nullptr;
        }
        auto* reader = node ? static_cast<StillNode*>(node) : new StillNode(*window(), m_Still);
        reader->Read(boundingRect());
        return reader;
    }

    std::shared_ptr<Still> m_Still;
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

void PopupFade::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange)
        MakePixels();
}

void PopupFade::MakeReader()
{
    if (m_Face && !m_Reader && isComponentComplete() && parentItem())
        m_Reader = new UnderReader(m_Still, *parentItem());
    MakePixels();
}

void PopupFade::MakePixels()
{
    const QQuickWindow* shown = window();
    if (!m_Face || !isComponentComplete() || !CanRead(*this) || !m_Still->Pixels.isNull() || m_Still->IsRead)
        return;
    // Of the window's size, written once, so that its pages are there before the frame that reads into them.
    m_Still->Pixels = QImage(shown->size(), QImage::Format_ARGB32_Premultiplied);
    m_Still->Pixels.fill(Qt::transparent);
}

void PopupFade::HoldUnder()
{
    if (!m_Face || !window())
        return;
    m_Still->IsWanted = true;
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
    if (still.IsWanted && Engine::Time::FrameCount() > still.WantedIn) {
        still.IsWanted = false;
        if (m_Reader)
            m_Reader->update();
    }
    // Once it is in, what lay under it is no longer shown.
    if (still.IsRead && m_Level->opacity() >= 1) {
        still.IsRead = false;
        still.Pixels = QImage();
    }
    ShowFace();
    update();
}

void PopupFade::ShowFace()
{
    if (m_Face)
        m_Face->setOpacity(m_Still->IsRead && m_Level->opacity() < 1 ? 1 : m_Level->opacity());
}

QSGNode* PopupFade::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    const qreal level = m_Level->opacity();
    // The frame that reads what lies under it shows the face as the popup would, at its own opacity: Qt would leave
    // what lies under an opaque face undrawn, and unread.
    if (!m_Face || !CanRead(*this) || !m_Still->IsRead || level >= 1) {
        delete node;
        return nullptr;
    }
    auto* drawer = node ? static_cast<StillNode*>(node) : new StillNode(*window(), m_Still);
    drawer->Draw(boundingRect(), 1 - level);
    return drawer;
}

} // namespace Game::Wayfarer::Kit
