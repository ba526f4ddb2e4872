#include "engine/scene/pictures/RasterItem.h"

#include "engine/core/Time.h"
#include "engine/scene/FrameCosts.h"
#include "engine/scene/Incubation.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Stage.h"
#include "engine/scene/pictures/RasterJobs.h"
#include "engine/scene/pictures/SoftwarePainting.h"

#include <QAbstractAnimation>
#include <QHash>
#include <QMatrix4x4>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSet>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>
#include <private/qsgabstractsoftwarerenderer_p.h>
#include <private/qsgsoftwarerenderablenode_p.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

namespace Engine {

namespace {

constexpr QSizeF CanvasSize{Screen::DesignWidth, Screen::DesignHeight};

// Beyond this an enlarged image looks soft even in motion.
constexpr qreal MaxStretch = 1.35;

// How much larger than a turned picture's pose its pixels are made, for the poses that follow.
constexpr qreal PoseRoom = 1.125;

// An item scaled to next to nothing is on its way in or out.
constexpr qreal MinScale = 0.02;

/// The scale of an item's first raster. Whatever springs in most likely ends at the scale of the canvas, also where its
/// first look falls on the overshoot of its spring, which it is then stretched through: a raster of that moment's
/// size would be named anew at each start, so that the next could not read it, and made again once the spring had
/// settled. What shows larger than the canvas for good is made again once it holds still.
qreal FirstRasterScale(qreal canvas, qreal scale)
{
    return scale < canvas * MaxStretch ? canvas : scale;
}

/// Rasters are made beside the frames where the game spreads its work over them: on the real clock, not on the
/// stepped one of tests, where they are made in the frame that needs them, as each run makes them alike.
bool MayLeaveThread()
{
    return Stage::Current().Incubator().SharesFrames();
}

// How far a mapped edge may lie from a whole pixel and still count as on it.
constexpr qreal OnPixel = 0.01;

bool IsOnWholePixels(const QRectF& rect)
{
    return std::abs(rect.left() - std::round(rect.left())) < OnPixel
        && std::abs(rect.top() - std::round(rect.top())) < OnPixel
        && std::abs(rect.right() - std::round(rect.right())) < OnPixel
        && std::abs(rect.bottom() - std::round(rect.bottom())) < OnPixel;
}

// No pixel of it lets through what lies beneath.
bool IsOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    if (image.format() != QImage::Format_ARGB32_Premultiplied && image.format() != QImage::Format_ARGB32)
        return false;
    // A line at a time, all of its pixels together: a window-filling background is half a million of them.
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QRgb all = ~QRgb(0);
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if (qAlpha(all) != 255)
            return false;
    }
    return true;
}

// A rectangle of an image's pixels that are all opaque, found from the middle out: the longest run along the middle
// line, and as far up and down as all of it stays opaque. None where that is small or the image has no alpha to read.
QRect OpaqueMiddle(const QImage& image)
{
    // Fewer pixels than this are not worth a piece more of what lies under it.
    constexpr int Least = 16;
    if (image.format() != QImage::Format_ARGB32_Premultiplied || image.width() < Least || image.height() < Least)
        return {};
    const auto line = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    const QRgb* middle = line(image.height() / 2);
    int left = 0;
    int right = 0;
    for (int x = 0; x < image.width();) {
        int end = x;
        while (end < image.width() && qAlpha(middle[end]) == 255)
            ++end;
        if (end - x > right - left)
            std::tie(left, right) = std::pair(x, end);
        x = end + 1;
    }
    if (right - left < Least)
        return {};
    const auto isOpaque = [&](int y) {
        const QRgb* pixels = line(y);
        QRgb all = ~QRgb(0);
        for (int x = left; x < right; ++x)
            all &= pixels[x];
        return qAlpha(all) == 255;
    };
    int top = image.height() / 2;
    while (top > 0 && isOpaque(top - 1))
        --top;
    int bottom = image.height() / 2 + 1;
    while (bottom < image.height() && isOpaque(bottom))
        ++bottom;
    return QRect(left, top, right - left, bottom - top);
}

// The smallest rectangle of an image that holds all its pixels but the wholly clear ones, which a blend over anything
// leaves as it was: none where it has none. The whole of an image of another format than premultiplied 32-bit pixels.
QRect InkOf(const QImage& image)
{
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        return image.rect();
    const int width = image.width();
    const auto line = [&](int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); };
    // All of a line at once, which the compiler reads several pixels at a time.
    const auto isClear = [&](int y) {
        const QRgb* pixels = line(y);
        QRgb any = 0;
        for (int x = 0; x < width; ++x)
            any |= pixels[x];
        return !any;
    };
    int top = 0;
    while (top < image.height() && isClear(top))
        ++top;
    if (top == image.height())
        return {};
    int bottom = image.height() - 1;
    while (isClear(bottom))
        --bottom;
    // Each line is read only as far as the columns found so far.
    int left = width;
    int right = -1;
    for (int y = top; y <= bottom && (left > 0 || right < width - 1); ++y) {
        const QRgb* pixels = line(y);
        int x = 0;
        while (x < left && !pixels[x])
            ++x;
        left = std::min(left, x);
        int end = width - 1;
        while (end > right && !pixels[end])
            --end;
        right = std::max(right, end);
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The four lines that cut one axis into edge, middle and edge.
std::array<int, 4> Cuts(int length, int edge)
{
    edge = std::min(edge, length / 2);
    return {0, edge, length - edge, length};
}

class BlitNode final : public PainterNode {
public:
    BlitNode(QQuickWindow& window, bool isOpaque) : PainterNode(window), m_Window(window), m_IsOpaque(isOpaque) {}

    bool IsOpaque() const { return m_IsOpaque; }

    /// A raster cut in nine slices and stretched to `Pixels` as it is drawn.
    struct Slicing {
        QSize Pixels;
        int Edge = 0;
        bool operator==(const Slicing&) const = default;
    };

    void Show(const QImage& image, const QRectF& area, std::optional<Slicing> slicing = std::nullopt)
    {
        if (image.cacheKey() != m_Image.cacheKey() || area != m_Area || slicing != m_Slicing) {
            m_Pose = QImage();
            m_PosePixels = QImage();
        }
        if (image.cacheKey() != m_Image.cacheKey() || slicing != m_Slicing)
            m_Sliced = QImage();
        if (image.cacheKey() != m_Image.cacheKey() || area != m_Area || slicing != m_Slicing)
            m_Place.reset();
        if (image.cacheKey() != m_Image.cacheKey()) {
            m_Ink = QImage();
            m_InkOf = 0;
        }
        m_Slicing = slicing;
        m_Image = image;
        // The same pixels, read as having no alpha: Qt copies those lines as they are, where it would blend each pixel.
        m_Solid = m_IsOpaque && image.format() == QImage::Format_ARGB32_Premultiplied
            ? QImage(image.constBits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32)
            : image;
        m_Area = area;
        markDirty(DirtyMaterial);
    }

    // An opaque picture hides what lies under it, which Qt then leaves undrawn: the window's colour too.
    RenderingFlags flags() const override
    {
        return m_IsOpaque ? BoundedRectRendering | OpaqueRendering : BoundedRectRendering;
    }

    // What Qt takes as the node's place in the window: the pixels that it may paint, which Qt paints again under and
    // over it wherever it changes. Read as Qt has just given the node its transform and opacity.
    QRectF rect() const override
    {
        // Qt takes the whole pixels inside an opaque rectangle as hidden, so it is exactly what is drawn.
        if (m_IsOpaque)
            return m_Area;
        if (const std::optional<QRectF> exact = PaintedPlace())
            return *exact;
        // Turned, or at another pixel ratio: snapping to whole pixels moves the image a little.
        const qreal slack = 2 * m_Area.width() / ShownSize().width();
        return m_Area.adjusted(-slack, -slack, slack, slack);
    }

    void render(const RenderState* state) override
    {
        const QRegion& clip = ClipOf(*state);
        if (clip.isEmpty()) // scrolled out of sight
            return;
        QPainter& painter = Painter();
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHint(QPainter::Antialiasing, false);

        const QTransform transform = matrix()->toTransform();
        const qreal ratio = PixelRatio();
        const QRectF target = transform.mapRect(m_Area);
        m_Shown = LookOf(transform, inheritedOpacity());
        if (const std::optional<QPoint> pixel = CopiedCorner(transform, ratio)) {
            const QPointF corner = QPointF(*pixel) / ratio;
            if (m_Slicing && m_Slicing->Pixels != m_Image.size())
                CopySlices(painter, clip, corner);
            else if (m_IsOpaque)
                Copy(painter, clip, m_Solid, corner);
            else if (const QImage& ink = Ink(); !ink.isNull() && !CopyAroundMiddle(painter, clip, *pixel))
                Copy(painter, clip, ink, corner + QPointF(m_InkCorner) / ratio);
            return;
        }

        // A turned or stretched picture has no fast path: in bands, it stays on this thread.
        if (const QImage* pose = HeldPose(transform, ratio, painter.device()->width(), painter.device()->height())) {
            Copy(painter, clip, *pose, QPointF(m_PoseCorner) / ratio);
            return;
        }
        const QImage& shown = Shown();
        // Only scaled and moved, as a tile that flies to the hand, it is sampled straight into the window's pixels.
        if (const QImage* window = ratio == 1 ? StraightPixels(painter) : nullptr) {
            bool isDrawn = true;
            for (const QRect& part : clip) {
                isDrawn = ScaleOver(*window, shown, transform, m_Area, part, inheritedOpacity());
                if (!isDrawn)
                    break;
            }
            if (isDrawn)
                return;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        PaintInBands(painter, clip, target, ratio, [&] {
            painter.setTransform(transform);
            painter.drawImage(m_Area, shown);
        });
    }

    // A see-through picture copied at its true size and fully opaque paints its opaque middle as it is: Qt hides what
    // lies under an opaque picture itself.
    QRect OpaqueInside(const QTransform& toWindow, qreal opacity) const override
    {
        const bool isCopied =
            !m_IsOpaque && opacity >= 1 && PixelRatio() == 1 && (!m_Slicing || m_Slicing->Pixels == m_Image.size());
        if (!isCopied)
            return {};
        if (m_MiddleOf != m_Image.cacheKey()) {
            m_Middle = OpaqueMiddle(m_Image);
            m_MiddleOf = m_Image.cacheKey();
        }
        const std::optional<QPoint> corner = m_Middle.isEmpty() ? std::nullopt : CopiedCorner(toWindow, 1);
        return corner ? m_Middle.translated(*corner) : QRect();
    }

protected:
    // A picture copied to whole pixels paints the same pixels wherever its corner falls on the same one: the last
    // steps of a glide that eases out, and a picture shown again as it was, do not change what it paints.
    bool LooksAsShown(const QTransform& toWindow, qreal opacity) override
    {
        const std::optional<Look> look = LookOf(toWindow, opacity);
        return look && look == m_Shown;
    }

private:
    /// What decides the pixels of a picture copied to whole pixels.
    struct Look {
        qint64 Image = 0;
        std::optional<Slicing> Slices;
        QPoint Corner;
        qreal PixelRatio = 1;
        qreal Opacity = 1;
        bool operator==(const Look&) const = default;
    };

    std::optional<Look> LookOf(const QTransform& toWindow, qreal opacity) const
    {
        const std::optional<QPoint> corner = CopiedCorner(toWindow, PixelRatio());
        if (!corner)
            return std::nullopt;
        return Look{m_Image.cacheKey(), m_Slicing, *corner, PixelRatio(), opacity};
    }

    QSize ShownSize() const { return m_Slicing ? m_Slicing->Pixels : m_Image.size(); }

    // What a copy of a see-through image at its true size copies: the image without its wholly clear lines and
    // columns, which were read and blended for nothing, in its pixels, its corner at `m_InkCorner` in the image's. Null
    // where nothing is left. Found once for each image.
    const QImage& Ink() const
    {
        if (m_InkOf != m_Image.cacheKey()) {
            const QRect ink = InkOf(m_Image);
            m_Ink = ink == m_Image.rect() ? m_Image
                : ink.isEmpty()           ? QImage()
                                : QImage(m_Image.constScanLine(ink.top()) + ink.left() * 4, ink.width(), ink.height(),
                                      m_Image.bytesPerLine(), m_Image.format());
            m_InkCorner = ink.topLeft();
            m_InkOf = m_Image.cacheKey();
        }
        return m_Ink;
    }

    // Where the node, as Qt shows it now, paints exactly, in its own coordinates: where it is copied, the whole pixels
    // of its ink; stretched or sampled upright, the whole pixels that it covers; and where it paints nothing, at no
    // opacity or wholly clear, a place outside the window. The slack around a picture, the fractions of its edges and
    // its clear edges made Qt paint again what lies under and over a few more lines and columns of each picture that
    // changed, and cut its regions into more rectangles. None where it cannot tell, as where it is turned.
    std::optional<QRectF> PaintedPlace() const
    {
        // Only Qt's software renderer draws this node.
        const auto* renderer =
            static_cast<const QSGAbstractSoftwareRenderer*>(QQuickWindowPrivate::get(&m_Window)->renderer);
        const QSGSoftwareRenderableNode* shown =
            renderer ? renderer->renderableNode(const_cast<BlitNode*>(this)) : nullptr;
        if (!shown || PixelRatio() != 1)
            return std::nullopt;
        // Qt asks again for every node under a transform that changed, most of them where nothing did.
        const QTransform& toWindow = shown->transform();
        const bool isHidden = qFuzzyIsNull(shown->opacity());
        if (m_Place && m_Place->ToWindow == toWindow && m_Place->IsHidden == isHidden)
            return m_Place->Exactly;
        m_Place = {toWindow, isHidden, std::nullopt};
        // A turned one's place would come back from its own coordinates larger.
        if (!isHidden && toWindow.type() > QTransform::TxScale)
            return std::nullopt;
        bool isInvertible = false;
        const QTransform toNode = toWindow.inverted(&isInvertible);
        if (!isInvertible)
            return std::nullopt;
        // As the node is given its transform when it paints, in single precision.
        const QTransform painting = QMatrix4x4(toWindow).toTransform();
        const std::optional<QPoint> corner = isHidden ? std::nullopt : CopiedCorner(painting, 1);
        const bool isSliced = m_Slicing && m_Slicing->Pixels != m_Image.size();
        // Qt's painter and the copies paint nothing at so little: a place outside the window, where Qt paints nothing.
        // Stretched or sampled through its transform, it paints only the pixels whose middles its area covers.
        const QRect placed = isHidden || (corner && !isSliced && Ink().isNull()) ? QRect(-2, -2, 1, 1)
            : !corner  ? painting.mapRect(m_Area).toAlignedRect()
            : isSliced ? QRect(*corner, ShownSize())
                       : QRect(*corner + m_InkCorner, Ink().size());
        // A little inside the pixels, so that Qt's rounding outwards finds them, whatever the transform's last bits.
        constexpr qreal Inside = 1.0 / 64;
        m_Place->Exactly = toNode.mapRect(QRectF(placed).adjusted(Inside, Inside, -Inside, -Inside));
        return m_Place->Exactly;
    }

    // Where the picture, through `transform`, is upright at its true size, and so copied: its corner on the window's
    // pixels. An opaque picture must cover every whole pixel of its rectangle, which a copy snapped to whole pixels
    // does only where the rectangle lies on them.
    std::optional<QPoint> CopiedCorner(const QTransform& transform, qreal ratio) const
    {
        const QRectF target = transform.mapRect(m_Area);
        const bool isUpright = transform.type() <= QTransform::TxScale && transform.m11() > 0 && transform.m22() > 0;
        const QSize shownSize = ShownSize();
        const bool isTrueSize = std::abs(target.width() * ratio - shownSize.width()) < 1
            && std::abs(target.height() * ratio - shownSize.height()) < 1;
        if (!isUpright || !isTrueSize
            || (m_IsOpaque && !IsOnWholePixels(QTransform::fromScale(ratio, ratio).mapRect(target))))
            return std::nullopt;
        return (target.topLeft() * ratio).toPoint();
    }

    // The image as it shows: sliced, where it is, once for the size it is sliced to.
    const QImage& Shown()
    {
        if (!m_Slicing)
            return m_Image;
        if (m_Sliced.isNull())
            m_Sliced = Sliced(m_Image, m_Slicing->Pixels, m_Slicing->Edge);
        return m_Sliced;
    }

    // A turned or stretched picture that holds still over frames, as one that shows a few poses a second does, is
    // drawn once into an image of that pose on the window's pixels, which the next frames copy: a transformed picture
    // is drawn pixel by pixel from four of its own, several times slower than a copy. The pose is made from the second
    // frame of a transform on, or from the first where the last one was held, and covers only the window.
    const QImage* HeldPose(const QTransform& transform, qreal ratio, int deviceWidth, int deviceHeight)
    {
        if (m_PoseTransform && *m_PoseTransform == transform) {
            ++m_PoseFrames;
        } else {
            const bool wasHeld = m_PoseFrames > 1;
            m_PoseTransform = transform;
            m_PoseFrames = 1;
            m_Pose = QImage();
            if (!wasHeld)
                return nullptr;
        }
        if (m_Pose.isNull())
            MakePose(transform, ratio, QRect(0, 0, deviceWidth, deviceHeight));
        return m_Pose.isNull() ? nullptr : &m_Pose;
    }

    void MakePose(const QTransform& transform, qreal ratio, const QRect& device)
    {
        const QTransform toDevice = transform * QTransform::fromScale(ratio, ratio);
        const QRect reach = toDevice.mapRect(m_Area).toAlignedRect() & device;
        if (reach.isEmpty())
            return;
        QImage pose = PoseImage(reach.size());
        pose.fill(Qt::transparent);
        ImagePainter painter(pose);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QTransform toPose = toDevice * QTransform::fromTranslate(-reach.x(), -reach.y());
        PaintInBands(painter, QRegion(pose.rect()), QRectF(pose.rect()), 1, [&] {
            painter.setTransform(toPose);
            painter.drawImage(m_Area, Shown());
        });
        painter.end();
        m_Pose = std::move(pose);
        m_PoseCorner = reach.topLeft();
    }

    // An image for a pose, in the pixels of the poses before. A picture that turns a few steps a second makes a pose of
    // about the same size at each, a megabyte or two, and a new image had the system hand out and clear its pages
    // again each time. Only the pose in `m_Pose` uses them, and it is let go of first.
    QImage PoseImage(QSize size)
    {
        m_Pose = QImage();
        if (m_PosePixels.width() < size.width() || m_PosePixels.height() < size.height()) {
            // With room for the bounds of the turns to come, which grow with the angle.
            const QSize room = size.expandedTo(m_PosePixels.size()) * PoseRoom;
            m_PosePixels = QImage();
            m_PosePixels = QImage(room.expandedTo(size), QImage::Format_ARGB32_Premultiplied);
            if (m_PosePixels.isNull())
                return QImage(size, QImage::Format_ARGB32_Premultiplied);
        }
        return QImage(m_PosePixels.bits(), size.width(), size.height(), m_PosePixels.bytesPerLine(),
            QImage::Format_ARGB32_Premultiplied);
    }

    // Copies the parts of `image` at `corner` that the clip lets through, in bands as `PaintInBands` paints them: each
    // part of the image is copied by itself, without a clip, whose setting took more than a small part's pixels.
    void Copy(QPainter& painter, const QRegion& clip, const QImage& image, QPointF corner) const
    {
        if (CopyLines(painter, clip, image, corner))
            return;
        Blend(painter, {clip.begin(), clip.end()}, image, corner);
    }

    void Blend(QPainter& painter, std::span<const QRect> clip, const QImage& image, QPointF corner) const
    {
        const qreal ratio = PixelRatio();
        const QRectF whole(corner, QSizeF(image.size()) / ratio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QTransform outside = painter.transform();
        const QRect reach = whole.toAlignedRect();
        const int band = std::max(1, static_cast<int>(LinesOnOneThread / ratio));
        painter.setTransform(QTransform());
        painter.setClipping(false);
        for (const QRect& part : clip) {
            const QRect piece = part & reach;
            for (int top = piece.top(); top <= piece.bottom(); top += band) {
                const QRect lines(piece.left(), top, piece.width(), std::min(band, piece.bottom() + 1 - top));
                const QRectF target = outside.mapRect(QRectF(lines)) & whole;
                if (!target.isEmpty())
                    painter.drawImage(
                        target, image, QRectF((target.topLeft() - corner) * ratio, target.size() * ratio));
            }
        }
    }

    // Paints a see-through picture copied at its true size, fully opaque, straight into the window's pixels, where the
    // clip meets its opaque middle: those lines are copied as an opaque picture's are, and only what lies around them
    // is blended. What does not meet the middle is painted as any other copy is. False where it did not paint.
    bool CopyAroundMiddle(QPainter& painter, const QRegion& clip, QPoint corner) const
    {
        const QImage* window = PixelRatio() == 1 && painter.opacity() == 1 ? StraightPixels(painter) : nullptr;
        if (!window)
            return false;
        if (m_MiddleOf != m_Image.cacheKey()) {
            m_Middle = OpaqueMiddle(m_Image);
            m_MiddleOf = m_Image.cacheKey();
        }
        const QRect middle = m_Middle.translated(corner);
        if (m_Middle.isEmpty() || !clip.boundingRect().intersects(middle))
            return false;
        const QImage& ink = Ink();
        const QPoint inkCorner = corner + m_InkCorner;
        std::vector<QRect> others;
        for (const QRect& part : clip) {
            if (part.intersects(middle))
                CopyOverOpaque(*window, ink, inkCorner, m_Middle.translated(-m_InkCorner), part);
            else
                others.push_back(part);
        }
        if (!others.empty())
            Blend(painter, others, ink, QPointF(inkCorner));
        return true;
    }

    // Copies the lines of an opaque picture that the clip lets through straight into the window's pixels, where Qt's
    // painter would copy the same lines after working out, for each band of each piece, a transform, a clip and a
    // blend: the board's meadow, drawn again under all that moves at every frame. Only where the copy is all that the
    // painter would do: a picture without alpha on whole pixels, untransformed, fully opaque, on an image of 32-bit
    // pixels. False where it did not copy.
    bool CopyLines(QPainter& painter, const QRegion& clip, const QImage& image, QPointF corner) const
    {
        const QPoint origin = corner.toPoint();
        QPaintDevice* device = painter.device();
        if (image.format() != QImage::Format_RGB32 || PixelRatio() != 1 || QPointF(origin) != corner || !device
            || device->devType() != QInternal::Image || painter.opacity() != 1
            || painter.compositionMode() != QPainter::CompositionMode_SourceOver
            || painter.transform().type() != QTransform::TxNone)
            return false;
        const auto& window = static_cast<const QImage&>(*device);
        if (window.format() != QImage::Format_RGB32 && window.format() != QImage::Format_ARGB32_Premultiplied)
            return false;
        // The painter writes through the same pointer: a detaching `bits()` would copy the window's pixels away.
        auto* pixels = const_cast<uchar*>(window.constBits());
        const QRect reach = QRect(origin, image.size()) & window.rect();
        for (const QRect& part : clip) {
            const QRect piece = part & reach;
            const auto bytes = static_cast<std::size_t>(piece.width()) * 4;
            for (int y = piece.top(); y <= piece.bottom(); ++y)
                std::memcpy(pixels + static_cast<qsizetype>(y) * window.bytesPerLine() + piece.left() * 4,
                    image.constScanLine(y - origin.y()) + (piece.left() - origin.x()) * 4, bytes);
        }
        return true;
    }

    // Draws the slices straight onto the window, each piece as drawing it into a sliced image would, and that image's
    // copy: the same pixels, without an image for each size that a bar passes through.
    void CopySlices(QPainter& painter, const QRegion& clip, QPointF corner) const
    {
        const qreal ratio = PixelRatio();
        const QRectF whole(corner, QSizeF(m_Slicing->Pixels) / ratio);
        const auto slices = NineSlices(m_Image.size(), m_Slicing->Pixels, m_Slicing->Edge);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        PaintInBands(painter, clip, whole, ratio, [&] {
            painter.setTransform(QTransform());
            for (const auto& [to, from] : slices)
                painter.drawImage(
                    QRectF(corner + QPointF(to.topLeft()) / ratio, QSizeF(to.size()) / ratio), m_Solid, QRectF(from));
        });
    }

    QQuickWindow& m_Window;
    bool m_IsOpaque = false;
    QImage m_Image;
    QImage m_Solid;
    std::optional<Slicing> m_Slicing;
    QImage m_Sliced; // made only where the slices are not drawn straight
    QRectF m_Area;
    std::optional<QTransform> m_PoseTransform; // from the picture to the window at its last drawing
    int m_PoseFrames = 0; // how many drawings in a row have had that transform
    QImage m_Pose; // in `m_PosePixels`
    QImage m_PosePixels;
    QPoint m_PoseCorner; // on the window's pixels
    std::optional<Look> m_Shown; // as it was last painted
    /// Where it paints exactly, through the transform to the window that Qt last gave it, while the picture holds.
    struct Placed {
        QTransform ToWindow;
        bool IsHidden = false;
        std::optional<QRectF> Exactly;
    };
    mutable std::optional<Placed> m_Place;
    mutable QImage m_Ink; // in `m_Image`'s pixels
    mutable QPoint m_InkCorner;
    mutable qint64 m_InkOf = 0; // the image whose ink it is
    mutable QRect m_Middle; // opaque, in the image's pixels
    mutable qint64 m_MiddleOf = 0; // the image whose middle it is
};

} // namespace

std::vector<std::pair<QRect, QRect>> NineSlices(QSize whole, QSize pixels, int edge)
{
    // The source keeps a middle of at least one pixel to stretch.
    const int edgeX = std::min(edge, (whole.width() - 1) / 2);
    const int edgeY = std::min(edge, (whole.height() - 1) / 2);
    const auto fromX = Cuts(whole.width(), edgeX);
    const auto fromY = Cuts(whole.height(), edgeY);
    const auto toX = Cuts(pixels.width(), edgeX);
    const auto toY = Cuts(pixels.height(), edgeY);
    const auto slice = [](const auto& xs, const auto& ys, size_t column, size_t row) {
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    std::vector<std::pair<QRect, QRect>> slices;
    slices.reserve(9);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            if (const QRect target = slice(toX, toY, column, row); !target.isEmpty())
                slices.emplace_back(target, slice(fromX, fromY, column, row));
        }
    }
    return slices;
}

QImage Sliced(const QImage& whole, QSize pixels, int edge)
{
    if (whole.isNull() || whole.size() == pixels)
        return whole;
    QImage image(pixels, whole.format());
    image.fill(Qt::transparent);
    ImagePainter painter(image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto& [target, source] : NineSlices(whole.size(), pixels, edge))
        painter.drawImage(target, whole, source);
    painter.end();
    return image;
}

long long LooksSoFar = 0;

// The transforms from items to the window, made once for each item whose shown pictures are looked at in a frame: a
// picture's own walk up to the window would make those of all its ancestors again, and most pictures share them. Kept
// by the window's watcher from frame to frame, with the memory of the last, so that a frame's look allocates nothing: a
// frame looks at a score of items or so, and a table finds them once there are many more, as in a look at all.
class WindowTransforms {
public:
    QTransform Of(const QQuickItem* item)
    {
        if (!item)
            return {};
        if (const QTransform* known = Find(item))
            return *known;
        QTransform transform = Of(item->parentItem());
        QQuickItemPrivate::get(item)->itemToParentTransform(transform);
        Add(item, transform);
        return transform;
    }

    /// For the next frame's look, when any of them may have changed.
    void Forget()
    {
        m_Known.clear();
        m_Index.clear();
    }

private:
    // Past so many, each is found through the table.
    static constexpr std::size_t Few = 48;

    const QTransform* Find(const QQuickItem* item) const
    {
        if (!m_Index.isEmpty()) {
            const auto found = m_Index.constFind(item);
            return found == m_Index.cend() ? nullptr : &m_Known[*found].second;
        }
        // The items looked at last are most often those that share the same parents.
        for (auto known = m_Known.rbegin(); known != m_Known.rend(); ++known) {
            if (known->first == item)
                return &known->second;
        }
        return nullptr;
    }

    void Add(const QQuickItem* item, const QTransform& transform)
    {
        m_Known.emplace_back(item, transform);
        if (m_Known.size() == Few) {
            for (std::size_t index = 0; index < m_Known.size(); ++index)
                m_Index.insert(m_Known[index].first, index);
        } else if (m_Known.size() > Few) {
            m_Index.insert(item, m_Known.size() - 1);
        }
    }

    std::vector<std::pair<const QQuickItem*, QTransform>> m_Known;
    QHash<const QQuickItem*, std::size_t> m_Index;
};

// Asks the window for a frame at each of the game's frames, which advance Qt's animations, for as long as it runs.
class FrameRequest final : public QAbstractAnimation {
public:
    explicit FrameRequest(QQuickWindow& window) : m_Window(window) {}

    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override { m_Window.update(); }

private:
    QQuickWindow& m_Window;
};

// Looks at a window's raster items before each frame, since Qt doesn't tell an item when the
// scale of one of its ancestors changes. While one is stretched, it looks again at the game's next frame, to
// see whether the item holds still: not at once, when nothing has moved yet, which would make every item in
// motion again at every frame, and draw each frame twice.
//
// Only an item that was scaled, turned or resized, or one of whose ancestors was, can show at another scale than at its
// last look: a frame looks at those under the items that Qt's list of changed items names so, and at those that asked
// for another look.
class RasterWatcher final : public QObject {
public:
    static RasterWatcher& Of(QQuickWindow& window)
    {
        const QString name = QStringLiteral("rasterWatcher");
        if (auto* existing = window.findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
            return static_cast<RasterWatcher&>(*existing);
        auto* watcher = new RasterWatcher(window);
        watcher->setObjectName(name);
        return *watcher;
    }

    /// Those that are shown: of the many that hidden parts of templates hold, none is looked at in a frame.
    QSet<RasterItem*> Items;

    void Watch(RasterItem* item)
    {
        Items.insert(item);
        LookAgainAt(*item);
    }

    void Forget(RasterItem* item)
    {
        Items.remove(item);
        if (std::exchange(item->m_IsLookedAgain, false))
            std::erase(m_Again, item);
        // A look that had it goes on without it.
        if (std::exchange(item->m_IsInLook, false))
            std::ranges::replace(m_Looks, item, nullptr);
    }

    /// Looks at it in the next frame whether it moved or not: shown anew, stretched, or with a content that changes.
    void LookAgainAt(RasterItem& item)
    {
        if (!std::exchange(item.m_IsLookedAgain, true))
            m_Again.push_back(&item);
    }

private:
    // What may change the scale at which an item or those under it are shown. A move, or a move of the point that it
    // turns and grows about, changes none: the hand's tiles that glide aside at each match were looked at, and every
    // transform up to the window made, in each frame of their glide.
    static constexpr quint32 Moves = QQuickItemPrivate::Transform | QQuickItemPrivate::BasicTransform
        | QQuickItemPrivate::Window | QQuickItemPrivate::Size | QQuickItemPrivate::ParentChanged
        | QQuickItemPrivate::Visible;

    explicit RasterWatcher(QQuickWindow& window) : QObject(&window), m_Window(window), m_NextLook(window)
    {
        connect(&window, &QQuickWindow::beforeSynchronizing, this, [this] { Look(); });
    }

    // The lists of what is looked at keep their memory from frame to frame: a frame of play looks at a few items, and
    // made its lists and table anew at each.
    void Look()
    {
        std::swap(m_Looks, m_Again);
        for (RasterItem* item : m_Looks) {
            item->m_IsLookedAgain = false;
            item->m_IsInLook = true;
        }
        const std::pair screen(m_Window.size(), m_Window.effectiveDevicePixelRatio());
        if (std::exchange(m_Screen, screen) != screen) {
            for (RasterItem* item : std::as_const(Items))
                Include(*item);
        } else {
            for (QQuickItem* item = QQuickWindowPrivate::get(&m_Window)->dirtyItemList; item;
                item = QQuickItemPrivate::get(item)->nextDirtyItem) {
                if (QQuickItemPrivate::get(item)->dirtyAttributes & Moves)
                    CollectShown(*item);
            }
        }

        m_Transforms.Forget();
        for (std::size_t index = 0; index < m_Looks.size(); ++index) {
            RasterItem* item = m_Looks[index];
            if (!item)
                continue;
            item->m_IsInLook = false;
            if (!Items.contains(item))
                continue;
            ++LooksSoFar;
            if (item->FollowScreenSize(m_Transforms))
                LookAgainAt(*item);
        }
        m_Looks.clear();
        if (m_Again.empty())
            m_NextLook.stop();
        else if (m_NextLook.state() != QAbstractAnimation::Running)
            m_NextLook.start();
    }

    void Include(RasterItem& item)
    {
        if (!std::exchange(item.m_IsInLook, true))
            m_Looks.push_back(&item);
    }

    // The shown raster items at and under `item`.
    void CollectShown(QQuickItem& item)
    {
        if (!item.isVisible())
            return;
        if (auto* raster = qobject_cast<RasterItem*>(&item); raster && Items.contains(raster))
            Include(*raster);
        for (QQuickItem* child : std::as_const(QQuickItemPrivate::get(&item)->childItems))
            CollectShown(*child);
    }

    QQuickWindow& m_Window;
    FrameRequest m_NextLook;
    std::pair<QSize, qreal> m_Screen;
    /// To be looked at in the next frame, each once.
    std::vector<RasterItem*> m_Again;
    /// What the frame's look looks at, each once; none where one went meanwhile.
    std::vector<RasterItem*> m_Looks;
    WindowTransforms m_Transforms;
};

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    if (window())
        RasterItem::itemChange(ItemSceneChange, window());
}

/// A raster on its way, and what the item needs to show it.
struct RasterItem::Pending {
    /// What the work makes, wherever it runs.
    struct Made {
        QImage Image;
        bool IsOpaque = false;
    };

    std::shared_ptr<RasterJobs::Job> Job; // none when it was made at once
    std::shared_ptr<Made> Result = std::make_shared<Made>();
    QRectF Area;
    QSizeF Size;
    long long Content = 0;
    std::function<void()> Keep;
    bool IsSliced = false;
    qreal Scale = 0;
};

RasterItem::~RasterItem()
{
    // Its work is left out if it has not started, and nothing calls this item once it is done.
    if (m_Pending && m_Pending->Job)
        m_Pending->Job->Drop();
    if (m_Watcher)
        static_cast<RasterWatcher&>(*m_Watcher).Forget(this);
}

void RasterItem::Invalidate()
{
    ++m_Content;
    if (const long long frame = Time::FrameCount(); frame != m_ChangedFrame) {
        m_IsChanging = frame == m_ChangedFrame + 1;
        m_ChangedFrame = frame;
    }
    // A content that changes at frame after frame is made again to be kept once it holds still: the look finds that.
    if (m_Watcher && m_IsChanging)
        static_cast<RasterWatcher&>(*m_Watcher).LookAgainAt(*this);
    Remake();
}

const QImage* RasterItem::RasterOfThisContent(qreal scale) const
{
    const bool isSame =
        !m_Raster.Image.isNull() && m_RasterContent == m_Content && m_Raster.Scale == scale && m_RasterSize == size();
    return isSame ? &m_Raster.Image : nullptr;
}

void RasterItem::Remake()
{
    m_IsStale = true;
    // What is hidden, itself or under a hidden parent, is drawn anew as it shows (`itemChange`): a countdown under a
    // screen that hides it asks for no frame.
    if (isVisible())
        update();
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemSceneChange) {
        if (m_Watcher)
            static_cast<RasterWatcher&>(*m_Watcher).Forget(this);
        m_Watcher.clear();
        if (data.window) {
            auto& watcher = RasterWatcher::Of(*data.window);
            if (isVisible())
                watcher.Watch(this);
            m_Watcher = &watcher;
        }
    } else if (change == ItemVisibleHasChanged) {
        if (m_Watcher && data.boolValue)
            static_cast<RasterWatcher&>(*m_Watcher).Watch(this);
        else if (m_Watcher)
            static_cast<RasterWatcher&>(*m_Watcher).Forget(this);
        update();
    }
    QQuickItem::itemChange(change, data);
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

qreal RasterItem::ScreenScale(WindowTransforms* transforms) const
{
    const QTransform toWindow = transforms ? transforms->Of(this) : itemTransform(nullptr, nullptr);
    const qreal across = std::hypot(toWindow.m11(), toWindow.m12());
    const qreal down = std::hypot(toWindow.m21(), toWindow.m22());
    return std::max(across, down) * window()->effectiveDevicePixelRatio();
}

qreal RasterItem::CanvasScale() const
{
    const qreal fit = std::min(window()->width() / CanvasSize.width(), window()->height() / CanvasSize.height());
    return std::max(fit * window()->effectiveDevicePixelRatio(), MinScale);
}

bool RasterItem::IsPassing() const
{
    return m_IsChanging || IsPassingInSize();
}

bool RasterItem::IsPassingInSize() const
{
    // A picture that springs in will most likely end at the scale of the canvas, but one that grows or shrinks by its
    // size ends at a size of its own.
    return m_IsInMotion && window() && (m_IsResizing || std::abs(m_RasterScale - CanvasScale()) > 1e-3);
}

bool RasterItem::FollowScreenSize(WindowTransforms& transforms)
{
    m_IsInMotion = FollowsMovingScreenSize(transforms);
    return FollowsChangingContent() || m_IsInMotion;
}

bool RasterItem::FollowsChangingContent()
{
    if (m_IsChanging && Time::FrameCount() > m_ChangedFrame + 1) {
        m_IsChanging = false;
        Remake();
    }
    return m_IsChanging;
}

bool RasterItem::FollowsMovingScreenSize(WindowTransforms& transforms)
{
    const qreal scale = ScreenScale(&transforms);
    if (m_RasterScale == 0)
        m_RasterScale = FirstRasterScale(CanvasScale(), scale);

    const QSizeF lastSize = std::exchange(m_LastSize, size());
    m_IsResizing = lastSize.isValid() && size() != lastSize;
    const QSizeF onScreen = size() * scale;
    const QSizeF lastOnScreen = std::exchange(m_LastScreenSize, onScreen);
    const QSizeF rasterised = (m_IsStale ? size() : m_Pending ? m_Pending->Size : m_RasterSize) * m_RasterScale;
    const QSizeF error = onScreen - rasterised;
    if (scale < MinScale || (std::abs(error.width()) < 0.25 && std::abs(error.height()) < 0.25))
        return false;

    if (onScreen == lastOnScreen) {
        m_RasterScale = scale;
        Remake();
        return false;
    }
    if (onScreen.width() > rasterised.width() * MaxStretch || onScreen.height() > rasterised.height() * MaxStretch) {
        m_RasterScale = std::max(CanvasScale(), scale);
        Remake();
    }
    return true;
}

long long RasterItem::Looks()
{
    return LooksSoFar;
}

bool RasterItem::RasteriseAhead()
{
    if (!m_IsStale || !window() || size().isEmpty())
        return false;
    const FrameCosts::Meter meter("raster ahead", metaObject()->className());
    // What is not shown yet is not in motion, though it changed in frame after frame while it was made: otherwise it
    // would be made again once it holds still, in the frame that shows it.
    m_IsChanging = false;
    // As its first look on the screen would have it.
    if (m_RasterScale == 0)
        m_RasterScale = FirstRasterScale(CanvasScale(), ScreenScale());
    MakeRaster(MayLeaveThread());
    return true;
}

bool RasterItem::IsRasterOnItsWay() const
{
    return m_Pending != nullptr;
}

bool RasterItem::IsSpringingIn() const
{
    return m_Watcher && std::abs(ScreenScale() - CanvasScale()) > 0.05 * CanvasScale();
}

void RasterItem::MakeRaster(bool mayLeave)
{
    if (m_Pending && m_Pending->Job)
        m_Pending->Job->Drop();
    m_Pending = std::make_shared<Pending>();
    m_Pending->Size = size();
    m_Pending->Scale = m_RasterScale > 0 ? m_RasterScale : CanvasScale();
    Plan plan = m_Pending->Size.isEmpty() ? Plan{} : PlanRaster(m_Pending->Scale);
    // What the plan read is the content, also where planning it changed it, as a drawing that builds its document.
    m_IsStale = false;
    m_Pending->Content = m_Content;
    m_Pending->Area = plan.Area;
    m_Pending->Keep = std::move(plan.Keep);
    m_Pending->IsSliced = plan.IsSliced;

    const auto* renderer = window() ? window()->rendererInterface() : nullptr;
    const bool mayBeOpaque = renderer && renderer->graphicsApi() == QSGRendererInterface::Software;
    const bool hasWork = static_cast<bool>(plan.Draw);
    auto work = [result = m_Pending->Result, draw = std::move(plan.Draw), image = std::move(plan.Image),
                    mayBeOpaque]() mutable {
        result->Image = draw ? draw() : std::move(image);
        result->IsOpaque = mayBeOpaque && !result->Image.isNull() && Engine::IsOpaque(result->Image);
    };
    if (!mayLeave || !hasWork) {
        work();
        TakeRaster(false);
        return;
    }
    m_Pending->Job = RasterJobs::Start(std::move(work));
    m_Pending->Job->WhenDone([this] {
        TakeRaster(false);
        update();
    });
}

void RasterItem::TakeRaster(bool needsIt)
{
    if (!m_Pending)
        return;
    if (m_Pending->Job && !m_Pending->Job->IsDone()) {
        if (!needsIt)
            return;
        const FrameCosts::Meter meter("raster", metaObject()->className());
        m_Pending->Job->Finish();
    }
    const std::shared_ptr<Pending> pending = std::exchange(m_Pending, {});
    if (pending->Job)
        pending->Job->Drop();
    m_Raster = {std::move(pending->Result->Image), pending->Area, pending->IsSliced, pending->Scale};
    m_RasterSize = pending->Size;
    m_RasterContent = pending->Content;
    m_IsOpaque = pending->Result->IsOpaque;
    m_IsNewImage = true;
    if (pending->Keep)
        pending->Keep();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    if (!isVisible()) { // keeps hidden parts of a template free until they are shown
        delete node;
        return nullptr;
    }

    if (m_IsStale || m_Pending) {
        // What springs in can show its parts a frame or two later, while it is small; not a content that changes at
        // every frame, which would never be there.
        const bool mayWait = m_Raster.Image.isNull() && !m_IsChanging && MayLeaveThread() && IsSpringingIn();
        // An image of the same content, made at another size on the screen, shows stretched meanwhile; so does the
        // last one of an item whose size is being animated while its content follows, as a drawing's document follows
        // its size: a stretched image is what a size in motion shows.
        const bool isStillRight =
            !m_Raster.Image.isNull() && (m_Content == m_RasterContent || (m_IsChanging && m_IsResizing));
        const bool isUnseen = IsRasterUnseen();
        // Anything else is made in this frame: here, as waiting for the pool would take longer on a busy machine.
        if (m_IsStale) {
            const FrameCosts::Meter meter("raster", metaObject()->className());
            MakeRaster(MayLeaveThread() && (mayWait || isStillRight || isUnseen));
        }
        TakeRaster(!mayWait && !isStillRight && !isUnseen);
        if (m_Pending && (mayWait || isUnseen)) {
            delete node;
            return nullptr;
        }
    }
    const bool isNewImage = std::exchange(m_IsNewImage, false);
    if (m_Raster.Image.isNull() || size().isEmpty()) {
        delete node;
        return nullptr;
    }

    const QTransform stretch = QTransform::fromScale(width() / m_RasterSize.width(), height() / m_RasterSize.height());
    QRectF area = stretch.mapRect(m_Raster.Area);
    const std::optional<Slices> slices = m_Raster.IsSliced ? SlicesNow(m_Raster.Scale) : std::nullopt;
    if (m_Raster.IsSliced && !slices) {
        delete node;
        return nullptr;
    }
    if (slices)
        area = slices->Area;

    if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        // Qt reads whether a node is opaque as it first meets it.
        if (node && static_cast<BlitNode*>(node)->IsOpaque() != m_IsOpaque) {
            delete node;
            node = nullptr;
        }
        auto* blit = node ? static_cast<BlitNode*>(node) : new BlitNode(*window(), m_IsOpaque);
        blit->Show(m_Raster.Image, area,
            slices ? std::optional<BlitNode::Slicing>({slices->Pixels, slices->Edge}) : std::nullopt);
        return blit;
    }

    auto* quad = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    const QSize textureSlices = slices ? slices->Pixels : QSize();
    if (isNewImage || !node || std::exchange(m_TextureSlices, textureSlices) != textureSlices) {
        const QImage image = slices ? Sliced(m_Raster.Image, slices->Pixels, slices->Edge) : m_Raster.Image;
        quad->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        quad->setOwnsTexture(true);
        quad->setSourceRect(image.rect());
        quad->setFiltering(QSGTexture::Linear);
    }
    quad->setRect(area);
    return quad;
}

} // namespace Engine
