#include "game/features/levelend/mahjonggamewinpopup/views/PosedPicture.h"

#include "engine/core/Time.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Registration.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/PictureProvider.h"
#include "engine/scene/pictures/RasterJobs.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace Features::MahjongGameWinPopup {

REGISTER_QML_TYPE(PosedPicture)

struct PosedPicture::Pose {
    QTransform ToWindow; // from the item to the window, in its units
    struct Made {
        QImage Image;
        QPoint Corner; // on the window's pixels
    };
    std::shared_ptr<Made> Result = std::make_shared<Made>();
    std::vector<std::shared_ptr<Engine::RasterJobs::Job>> Jobs; // none where it was drawn at once
    Made Nothing;

    /// Made, or nothing where a band of it was left out.
    const Made& Get() const
    {
        for (const auto& job : Jobs)
            job->Finish();
        return std::ranges::all_of(Jobs, [](const auto& job) { return job->IsDone(); }) ? *Result : Nothing;
    }

    void Drop() const
    {
        for (const auto& job : Jobs)
            job->Drop();
    }
};

/// A pose of the whole halo is a megabyte or two, which the system mapped, cleared and unmapped again for each of its
/// steps, its growth's frames and its step aside: the pixels of the poses that have gone serve the next, wherever they
/// are let go of, on the game's thread or on a raster's. Each block has room for the pose at rest and a quarter more,
/// as an overshoot or the next step of a turn may need, so that the frames of its growth, each a larger pose than the
/// last, take the blocks that the poses before them let go of, where each took a block of its own from the heap, whose
/// new pages the system cleared on the game's thread.
class PosedPicture::PosePixels : public std::enable_shared_from_this<PosePixels> {
public:
    /// Pixels for a pose of `size`, in a block with room for one of `atRest` as well.
    QImage Take(QSize size, QSize atRest)
    {
        const qsizetype line = static_cast<qsizetype>(size.width()) * 4;
        const qsizetype bytes = line * size.height();
        Block block;
        {
            const std::scoped_lock lock(m_Mutex);
            // The smallest that has room.
            Block* best = nullptr;
            for (Block& free : m_Free) {
                if (free.Pixels && free.Bytes >= bytes && (!best || free.Bytes < best->Bytes))
                    best = &free;
            }
            if (best)
                block = std::exchange(*best, {});
        }
        if (!block.Pixels) {
            const qsizetype room = std::max(bytes, static_cast<qsizetype>(atRest.width()) * 4 * atRest.height());
            block.Bytes = room + room / 4;
            block.Pixels.reset(new (std::nothrow) uchar[static_cast<std::size_t>(block.Bytes)]);
            if (!block.Pixels)
                return {};
        }
        uchar* const pixels = block.Pixels.get();
        auto* held = new Held{shared_from_this(), std::move(block)};
        return QImage(
            pixels, size.width(), size.height(), line, QImage::Format_ARGB32_Premultiplied,
            [](void* info) {
                const std::unique_ptr<Held> held(static_cast<Held*>(info));
                held->Owner->Give(std::move(held->Kept));
            },
            held);
    }

private:
    struct Block {
        std::unique_ptr<uchar[]> Pixels;
        qsizetype Bytes = 0;
    };
    struct Held {
        std::shared_ptr<PosePixels> Owner;
        Block Kept;
    };

    /// Keeps the largest of those let go of: as many as the poses that are drawn while one shows.
    void Give(Block block)
    {
        const std::scoped_lock lock(m_Mutex);
        Block* smallest = &m_Free.front();
        for (Block& free : m_Free) {
            if (free.Bytes < smallest->Bytes)
                smallest = &free;
        }
        if (block.Bytes >= smallest->Bytes)
            *smallest = std::move(block);
    }

    std::mutex m_Mutex;
    std::array<Block, 2> m_Free;
};

struct PosedPicture::Upright {
    QSize Pixels;
    std::shared_ptr<QImage> Image = std::make_shared<QImage>();
    std::shared_ptr<Engine::RasterJobs::Job> Job;
    std::function<void(const QImage&)> Keep;
};

namespace {

// Beyond this an enlarged picture looks soft even in motion, as a raster item's does.
constexpr qreal MaxStretch = 1.35;

// Two transforms that place the picture within these of a pixel are the same pose.
constexpr qreal SamePixel = 1e-3;

bool IsSoftware(const QQuickWindow& window)
{
    return window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

/// Where the game spreads its work over frames: elsewhere, as in tests, each pose is drawn in its frame.
bool MayLeaveThread()
{
    return Engine::Stage::Current().Incubator().SharesFrames();
}

bool IsSamePose(const QTransform& one, const QTransform& other, const QRectF& area, qreal ratio)
{
    const QPolygonF corners(area);
    const QPolygonF here = one.map(corners);
    const QPolygonF there = other.map(corners);
    for (qsizetype corner = 0; corner < here.size(); ++corner) {
        if (std::hypot(here[corner].x() - there[corner].x(), here[corner].y() - there[corner].y()) * ratio > SamePixel)
            return false;
    }
    return true;
}

qreal ScaleOf(const QTransform& transform)
{
    return std::max(std::hypot(transform.m11(), transform.m12()), std::hypot(transform.m21(), transform.m22()));
}

/// A band of a pose's lines: the picture under `toBand`, drawn as the renderer would draw it there.
void DrawBand(QImage& band, const QImage& upright, const QRectF& area, const QTransform& toBand)
{
    band.fill(Qt::transparent);
    Engine::ImagePainter painter(band);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    Engine::PaintInBands(painter, QRegion(band.rect()), QRectF(band.rect()), 1, [&] {
        painter.setTransform(toBand);
        painter.drawImage(area, upright);
    });
}

// A pose is drawn in as many bands as the rasters' pool has threads, so that one that a frame waits for is there in
// half the time.
constexpr int PoseBands = 2;

/// Copies a pose where the renderer's clip lets it through, a band of lines at a time, each piece without a clip.
class PoseNode final : public Engine::PainterNode {
public:
    using PainterNode::PainterNode;

    void Show(std::shared_ptr<const PosedPicture::Pose> pose, const QRectF& area, qreal slack)
    {
        m_Pose = std::move(pose);
        m_Area = area;
        m_Slack = slack;
        markDirty(DirtyMaterial);
    }

    QRectF rect() const override { return m_Area.adjusted(-m_Slack, -m_Slack, m_Slack, m_Slack); }

    void render(const RenderState* state) override
    {
        const QRegion& clip = ClipOf(*state);
        if (clip.isEmpty() || !m_Pose)
            return;
        const PosedPicture::Pose::Made& made = m_Pose->Get();
        if (made.Image.isNull())
            return;
        QPainter& painter = Painter();
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);

        const qreal ratio = PixelRatio();
        const QRectF whole(QPointF(made.Corner) / ratio, QSizeF(made.Image.size()) / ratio);
        const QTransform outside = painter.transform();
        const QRect reach = whole.toAlignedRect();
        const int band = std::max(1, static_cast<int>(Engine::LinesOnOneThread / ratio));
        painter.setTransform(QTransform());
        painter.setClipping(false);
        for (const QRect& part : clip) {
            const QRect piece = part & reach;
            for (int top = piece.top(); top <= piece.bottom(); top += band) {
                const QRect lines(piece.left(), top, piece.width(), std::min(band, piece.bottom() + 1 - top));
                const QRectF target = outside.mapRect(QRectF(lines)) & whole;
                if (!target.isEmpty())
                    painter.drawImage(target, made.Image,
                        QRectF((target.topLeft() - whole.topLeft()) * ratio, target.size() * ratio));
            }
        }
    }

private:
    std::shared_ptr<const PosedPicture::Pose> m_Pose;
    QRectF m_Area;
    qreal m_Slack = 0;
};

} // namespace

PosedPicture::PosedPicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &PosedPicture::lookChanged, this, [this] {
        m_IsLookStale = true;
        update();
    });
}

PosedPicture::~PosedPicture()
{
    if (m_NextUpright && m_NextUpright->Job)
        m_NextUpright->Job->Drop();
    if (m_Current)
        m_Current->Drop();
    if (m_Foreseen)
        m_Foreseen->Drop();
}

void PosedPicture::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        QObject::disconnect(m_BeforeSync);
        QObject::disconnect(m_AfterRender);
        m_Window = data.window;
        if (m_Window && IsSoftware(*m_Window)) {
            m_BeforeSync = connect(
                m_Window, &QQuickWindow::beforeSynchronizing, this, [this] { FollowWindow(); }, Qt::DirectConnection);
            m_AfterRender = connect(
                m_Window, &QQuickWindow::afterRendering, this, [this] { ForeseeNextStep(); }, Qt::DirectConnection);
            // Made ahead, before the popup shows, at the scale that it most likely first shows at.
            if (!size().isEmpty())
                WantUpright((size() * (m_RasterScale > 0 ? m_RasterScale : CanvasScale())).toSize().expandedTo({1, 1}));
        }
    }
    QQuickItem::itemChange(change, data);
}

qreal PosedPicture::CanvasScale() const
{
    return std::min(m_Window->width() / Engine::Screen::DesignWidth, m_Window->height() / Engine::Screen::DesignHeight)
        * m_Window->effectiveDevicePixelRatio();
}

qreal PosedPicture::RasterScale(qreal onScreen)
{
    // As a raster item's: what springs in most likely ends at the canvas's scale; once it holds still it is drawn at
    // the scale it shows at; while it moves its picture is stretched, but not beyond what still looks sharp.
    const qreal last = std::exchange(m_LastScreenScale, onScreen);
    if (m_RasterScale == 0)
        m_RasterScale = std::max(CanvasScale(), onScreen);
    else if (std::abs(width() * (onScreen - m_RasterScale)) >= 0.25 && onScreen == last)
        m_RasterScale = onScreen;
    else if (onScreen > m_RasterScale * MaxStretch)
        m_RasterScale = std::max(CanvasScale(), onScreen);
    return m_RasterScale;
}

void PosedPicture::WantUpright(QSize pixels)
{
    if (m_IsLookStale) {
        m_IsLookStale = false;
        m_Upright = QImage();
        m_UprightPixels = {};
        if (m_NextUpright && m_NextUpright->Job)
            m_NextUpright->Job->Drop();
        m_NextUpright.reset();
    }
    if (pixels == m_UprightPixels || (m_NextUpright && m_NextUpright->Pixels == pixels))
        return;
    if (m_NextUpright && m_NextUpright->Job)
        m_NextUpright->Job->Drop();
    m_NextUpright = std::make_shared<Upright>();
    m_NextUpright->Pixels = pixels;
    if (m_Source.isEmpty())
        return;
    Engine::PictureProvider::Request request = Engine::PictureProvider::Ask(m_Source, pixels, {.Color = m_Color});
    if (!request.Make) {
        *m_NextUpright->Image = std::move(request.Image);
        return;
    }
    m_NextUpright->Keep = std::move(request.Keep);
    auto work = [made = m_NextUpright->Image, make = std::move(request.Make)] { *made = make(); };
    if (!MayLeaveThread()) {
        work();
        return;
    }
    m_NextUpright->Job = Engine::RasterJobs::Start(std::move(work));
    m_NextUpright->Job->WhenDone([this] { update(); });
}

void PosedPicture::TakeUpright(bool needsIt)
{
    if (!m_NextUpright)
        return;
    if (m_NextUpright->Job && !m_NextUpright->Job->IsDone()) {
        if (!needsIt)
            return;
        m_NextUpright->Job->Finish();
    }
    const std::shared_ptr<Upright> next = std::exchange(m_NextUpright, {});
    if (next->Job)
        next->Job->Drop();
    m_Upright = std::move(*next->Image);
    m_UprightPixels = next->Pixels;
    if (next->Keep && !m_Upright.isNull())
        next->Keep(m_Upright);
}

void PosedPicture::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (m_Window && IsSoftware(*m_Window) && !now.size().isEmpty() && now.size() != before.size())
        WantUpright((now.size() * (m_RasterScale > 0 ? m_RasterScale : CanvasScale())).toSize().expandedTo({1, 1}));
}

std::shared_ptr<PosedPicture::Pose> PosedPicture::StartPose(const QTransform& toWindow, bool mayLeave)
{
    auto pose = std::make_shared<Pose>();
    pose->ToWindow = toWindow;
    const qreal ratio = m_Window->effectiveDevicePixelRatio();
    const QTransform toDevice = toWindow * QTransform::fromScale(ratio, ratio);
    const QRectF area(QPointF(), size());
    QRect reach = toDevice.mapRect(area).toAlignedRect();
    if (m_IsRound) {
        // A pixel more each side for smoothing.
        const qreal radius = ScaleOf(toDevice) * std::min(area.width(), area.height()) / 2 + 1;
        reach &= QRectF(toDevice.map(area.center()) - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                     .toAlignedRect();
    }
    // Only what the window shows.
    reach &= QRect(QPoint(), m_Window->size() * ratio);
    if (m_Upright.isNull() || reach.isEmpty())
        return pose;
    const std::shared_ptr<Pose::Made> made = pose->Result;
    if (!m_PosePixels)
        m_PosePixels = std::make_shared<PosePixels>();
    made->Image = m_PosePixels->Take(reach.size(), ReachAtRest(ratio));
    if (made->Image.isNull())
        return pose;
    made->Corner = reach.topLeft();
    // Each band draws its own lines of the image, which the work holds on to until it has run, however it ends.
    uchar* const pixels = made->Image.bits();
    const qsizetype line = made->Image.bytesPerLine();
    const int rows = (reach.height() + PoseBands - 1) / PoseBands;
    for (int top = 0; top < reach.height(); top += rows) {
        auto work = [made, pixels = pixels + top * line, line, width = reach.width(),
                        height = std::min(rows, reach.height() - top), upright = m_Upright, area,
                        toBand = toDevice * QTransform::fromTranslate(-reach.x(), -reach.y() - top)] {
            QImage band(pixels, width, height, line, QImage::Format_ARGB32_Premultiplied);
            DrawBand(band, upright, area, toBand);
        };
        if (mayLeave)
            pose->Jobs.push_back(Engine::RasterJobs::Start(std::move(work)));
        else
            work();
    }
    return pose;
}

QSize PosedPicture::ReachAtRest(qreal ratio) const
{
    // Upright at the canvas's scale, a pixel more each side, and no more than the window shows.
    const qreal scale = CanvasScale();
    const qreal side = m_IsRound ? std::min(width(), height()) * scale : 0;
    const QSizeF pixels = m_IsRound ? QSizeF(side, side) : size() * scale;
    return (pixels + QSizeF(2, 2)).toSize().boundedTo(m_Window->size() * ratio);
}

QTransform PosedPicture::TurnedToItsStep()
{
    // Frames on a clock that moves only when told fall where they fall in each run, and nothing is drawn ahead there.
    if (m_TurnRate <= 0 || m_TurnSeconds <= 0 || !MayLeaveThread())
        return {};
    if (rotation() != m_Turn) {
        m_Turn = rotation();
        m_TurnAt = Engine::Time::Now();
    }
    // How far it turned past its step's start by the frame that showed the step.
    const double stepStart = std::floor(m_TurnAt * m_TurnRate) / m_TurnRate;
    const double late = (m_TurnAt - stepStart) * 360 / m_TurnSeconds;
    const QPointF centre(width() / 2, height() / 2);
    return QTransform::fromTranslate(centre.x(), centre.y()).rotate(-late).translate(-centre.x(), -centre.y());
}

void PosedPicture::FollowWindow()
{
    if (!m_Window || !isVisible() || size().isEmpty())
        return;
    const QTransform toWindow = TurnedToItsStep() * itemTransform(nullptr, nullptr);
    const qreal ratio = m_Window->effectiveDevicePixelRatio();
    const QRectF area(QPointF(), size());
    WantUpright((size() * RasterScale(ScaleOf(toWindow) * ratio)).toSize().expandedTo({1, 1}));
    TakeUpright(m_Upright.isNull());
    if (m_Current && m_CurrentUpright == m_Upright.cacheKey() && IsSamePose(m_Current->ToWindow, toWindow, area, ratio))
        return;

    const bool isForeseen = m_Foreseen && m_ForeseenUpright == m_Upright.cacheKey()
        && IsSamePose(m_Foreseen->ToWindow, toWindow, area, ratio);
    if (m_Current)
        m_Current->Drop();
    if (isForeseen) {
        m_Current = std::exchange(m_Foreseen, {});
    } else {
        if (m_Foreseen)
            m_Foreseen->Drop();
        m_Foreseen.reset();
        m_Current = StartPose(toWindow, MayLeaveThread());
    }
    m_CurrentUpright = m_Upright.cacheKey();
    m_ShownBefore = std::exchange(m_Shown, toWindow);
    m_WantsForesight = MayLeaveThread();
    update();
}

void PosedPicture::ForeseeNextStep()
{
    if (!std::exchange(m_WantsForesight, false) || !m_Window || !m_Shown || !m_ShownBefore || m_Foreseen)
        return;
    // A turn in steps at one scale: the next step turns as far again. What grows or moves is left to its frame, whose
    // time is not known ahead.
    if (std::abs(ScaleOf(*m_Shown) - ScaleOf(*m_ShownBefore)) > 1e-9 * ScaleOf(*m_Shown))
        return;
    bool isInvertible = false;
    const QTransform back = m_ShownBefore->inverted(&isInvertible);
    if (!isInvertible)
        return;
    m_Foreseen = StartPose(*m_Shown * back * *m_Shown, true);
    m_ForeseenUpright = m_Upright.cacheKey();
}

QSGNode* PosedPicture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (!isVisible() || size().isEmpty() || !window()) {
        delete node;
        return nullptr;
    }
    if (!IsSoftware(*window())) {
        // A graphics card turns and scales the picture itself.
        const bool isNew = !node || m_IsLookStale;
        auto* quad = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
        if (isNew) {
            m_IsLookStale = false;
            const QSize pixels = (size()
                * std::min(
                    window()->width() / Engine::Screen::DesignWidth, window()->height() / Engine::Screen::DesignHeight)
                * window()->effectiveDevicePixelRatio())
                                     .toSize()
                                     .expandedTo({1, 1});
            m_Upright =
                m_Source.isEmpty() ? QImage() : Engine::PictureProvider::Get(m_Source, pixels, {.Color = m_Color});
            if (!m_Upright.isNull()) {
                quad->setTexture(window()->createTextureFromImage(m_Upright));
                quad->setOwnsTexture(true);
                quad->setFiltering(QSGTexture::Linear);
                quad->setSourceRect(m_Upright.rect());
            }
        }
        quad->setRect(boundingRect());
        return quad;
    }

    if (!m_Current)
        FollowWindow();
    auto* shown = node ? static_cast<PoseNode*>(node) : new PoseNode(*window());
    // Snapping to whole pixels reaches a pixel beyond the picture.
    const qreal onScreen = m_Shown ? ScaleOf(*m_Shown) * window()->effectiveDevicePixelRatio() : 0;
    const qreal slack = onScreen > 0 ? std::min(2 / onScreen, width()) : 0;
    shown->Show(m_Current, QRectF(QPointF(), size()), slack);
    return shown;
}

} // namespace Features::MahjongGameWinPopup
