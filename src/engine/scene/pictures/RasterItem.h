#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

// Where the nine slices of an image of `whole` pixels go when it is stretched to `pixels`, its edges `edge` pixels wide
// keeping their size: pairs of the target and the source, none empty.
std::vector<std::pair<QRect, QRect>> NineSlices(QSize whole, QSize pixels, int edge);
// `whole` so cut and stretched.
QImage Sliced(const QImage& whole, QSize pixels, int edge);

class RasterWatcher;
class WindowTransforms;

// An item that is drawn as one image, made at the size it really has on the screen.
//
// While its size or scale is being animated the image is stretched; it is made anew on the first
// frame that the item holds still. An image at its true size is copied to the screen without
// filtering, which is what keeps the software renderer both sharp and fast.
//
// Where the game spreads work over frames (see Incubation.h), rasters that no frame needs at once are made on threads
// beside the frames (see RasterJobs.h): those made ahead, before their item shows; the remake of an image that is
// still right but was made at another size on the screen, which shows stretched until the new one is there; the
// remakes of one whose content follows its size while that is animated, which show the last one stretched; and the
// first rasters of what springs in, which shows its parts once they are made, while it is small. What a frame needs and
// is not made yet, it makes itself or waits for. Elsewhere, as in tests, all is made in the frame that needs it.
class RasterItem : public QQuickItem {
    Q_OBJECT

public:
    explicit RasterItem(QQuickItem* parent = nullptr);
    ~RasterItem() override;

    // For an item that is not shown yet: starts now the raster that its first frame on the screen would make, at the
    // scale it would most likely be shown at, so that that frame only draws it. False where there was none to make.
    bool RasteriseAhead();
    // Started, and not made yet or not taken.
    bool IsRasterOnItsWay() const;

    // How often a shown item's scale on the screen has been looked at before a frame, in all windows.
    static long long Looks();

protected:
    struct Raster {
        QImage Image;
        QRectF Area; // in the item's coordinates
        bool IsSliced = false;
        qreal Scale = 0; // the screen pixels for one unit of the item that it was made at
    };

    // How a raster is made. What only the item's thread may read is read as it is planned; `Draw` then makes the image
    // from its own copies alone, on whichever thread, and `Keep`, on the item's thread, keeps what it made for others
    // who ask. An `Image` known already needs neither.
    struct Plan {
        QRectF Area; // in the item's coordinates
        QImage Image;
        std::function<QImage()> Draw;
        std::function<void()> Keep;
        // The image is shown cut in nine slices as `SlicesNow` says at each drawing.
        bool IsSliced = false;
    };

    // How a sliced raster shows now: stretched to `Pixels` in `Area`, its edges `Edge` pixels wide. What changes
    // there, as the amount of a bar that grows, is drawn from the raster that there is, without a new one.
    struct Slices {
        QRectF Area; // in the item's coordinates
        QSize Pixels;
        int Edge = 0;
    };

    // `scale` is the number of screen pixels for one unit of the item.
    virtual Plan PlanRaster(qreal scale) = 0;
    // For a raster planned as sliced, made at `scale`; nothing hides it.
    virtual std::optional<Slices> SlicesNow(qreal /*scale*/) const { return std::nullopt; }
    // The item shows nothing of its raster now, but will without a new one, as an empty bar that grows: no frame
    // waits for it, and it is made beside the frames where they are shared.
    virtual bool IsRasterUnseen() const { return false; }

    // The content has changed: rasterise again before the next frame. A content that changes at frame after frame,
    // as a colour or an amount that is being animated, is passing until it holds still for a frame.
    void Invalidate();
    // Only how the raster shows has changed (see `Slices`): it is drawn again as it is.
    void Reshape() { update(); }
    // The raster that the item has, where it was made of the content that it has now, at its size and `scale`.
    const QImage* RasterOfThisContent(qreal scale) const;

    // Its size on the screen or its content is changing, and a raster made now is not the one it will most likely end
    // with, so it serves for a few frames only.
    bool IsPassing() const;
    // Passing because its size on the screen is, not only its content: a raster made now will be asked for by no one.
    bool IsPassingInSize() const;

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    friend class RasterWatcher;

    // Returns true while the image is stretched, or its content passing, and so needs another look on the next frame.
    bool FollowScreenSize(WindowTransforms& transforms);
    // Once a passing content holds still, it is made again to be kept.
    bool FollowsChangingContent();
    void Remake();
    // Plans the raster and makes it, here or, where `mayLeave` and it is worth it, on the pool.
    void MakeRaster(bool mayLeave);
    // Takes the raster on its way once it is made; with `needsIt`, makes or waits for it first.
    void TakeRaster(bool needsIt);
    bool IsSpringingIn() const;
    bool FollowsMovingScreenSize(WindowTransforms& transforms);
    // The screen pixels for one unit of the item; `transforms` are those of the frame's look, if it is one.
    qreal ScreenScale(WindowTransforms* transforms = nullptr) const;
    qreal CanvasScale() const;

    struct Pending;

    QPointer<QObject> m_Watcher;
    // Whether its watcher is to look at it in the next frame whatever moves, and whether the look of this frame has it.
    bool m_IsLookedAgain = false;
    bool m_IsInLook = false;
    Raster m_Raster;
    std::shared_ptr<Pending> m_Pending;
    // What the content has been changed to, and what the raster shows.
    long long m_Content = 0;
    long long m_RasterContent = -1;
    QSizeF m_RasterSize;
    qreal m_RasterScale = 0;
    QSizeF m_LastScreenSize;
    bool m_IsStale = true;
    // Made and not yet handed to the scene graph.
    bool m_IsNewImage = false;
    bool m_IsOpaque = false;
    bool m_IsInMotion = false;
    bool m_IsResizing = false;
    QSizeF m_LastSize;
    // What a sliced raster's texture shows, where the scene is drawn by a graphics card.
    QSize m_TextureSlices;
    bool m_IsChanging = false;
    long long m_ChangedFrame = -2;
};

} // namespace Engine
