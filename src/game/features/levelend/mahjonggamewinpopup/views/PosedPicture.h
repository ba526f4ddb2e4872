#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QTransform>

#include <memory>
#include <optional>

namespace Engine::RasterJobs {
class Job;
}

namespace Features::MahjongGameWinPopup {

/// A large picture that turns, grows in and steps aside: the glow and sunbeams behind the cheering cat, as large as the
/// stage, and the cat, that sways. Drawn turned and scaled, pixel by pixel, the halo cost the popup's first seconds
/// more than all the rest of them, at each of its steps and at every frame while it grew or stepped aside, and the cat
/// a tenth of them, as it grew, stepped aside and at the first frames of each pose of its sway.
///
/// Where the software renderer draws it, each pose is drawn into an image of its own on the window's pixels beside the
/// frames, as soon as the frame's transforms are known and while the frame draws what lies under it, and the frame only
/// copies it: the same pixels as drawn in place. While it turns in steps at one scale, the next step's pose is drawn
/// ahead, and used where the step comes as foreseen. Where the game does not spread its work over frames (tests, the
/// drive), each pose is drawn in its frame.
class PosedPicture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER m_Source NOTIFY lookChanged)
    // Multiplies the picture's colours, as a picture's colour does.
    Q_PROPERTY(QColor color MEMBER m_Color NOTIFY lookChanged)
    // How its turn goes, where a clip turns it a few steps a second: the seconds of a whole turn and the steps of a
    // second. Where the game spreads its work over frames, each step is shown as it stands at the step's start,
    // wherever the frame that shows it falls (a quarter of a degree at most from where the clip has it then), so that
    // every step turns as far as the one before and the next one can be drawn ahead.
    Q_PROPERTY(double turnSeconds MEMBER m_TurnSeconds NOTIFY turnChanged)
    Q_PROPERTY(double turnRate MEMBER m_TurnRate NOTIFY turnChanged)
    // Its ink lies within the circle inside its square, as the halo's glow and sunbeams do: a pose holds only that
    // circle's box, which no turn changes, where the corners of the square turned would add a third or more of clear
    // pixels to draw and to copy at every step.
    Q_PROPERTY(bool round MEMBER m_IsRound NOTIFY lookChanged)

public:
    explicit PosedPicture(QQuickItem* parent = nullptr);
    ~PosedPicture() override;

    /// A pose: the picture under one transform, on the window's pixels.
    struct Pose;
    /// The pixels of a pose that has gone, for the next.
    class PosePixels;

signals:
    void lookChanged();
    void turnChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    struct Upright;

    /// Before each frame's sync: where the item is now, and the pose for it on its way.
    void FollowWindow();
    /// After the frame: the pose of the next step of a turn, drawn ahead.
    void ForeseeNextStep();
    qreal CanvasScale() const;
    /// Turns it back from where the clip shows a step to where that step begins.
    QTransform TurnedToItsStep();
    /// The scale that the upright picture is drawn at, as a raster item's: see RasterItem.h.
    qreal RasterScale(qreal onScreen);
    /// Has the upright picture of that size made, beside the frames where it may; the one before serves meanwhile.
    void WantUpright(QSize pixels);
    /// Takes the upright picture on its way once it is made; with `needsIt`, waits for it.
    void TakeUpright(bool needsIt);
    std::shared_ptr<Pose> StartPose(const QTransform& toWindow, bool mayLeave);
    /// The pixels of a pose of the picture at rest, upright at the canvas's scale.
    QSize ReachAtRest(qreal ratio) const;

    QString m_Source;
    QColor m_Color = Qt::white;
    double m_TurnSeconds = 0;
    double m_TurnRate = 0;
    bool m_IsRound = false;
    qreal m_Turn = 0; // the rotation last seen
    double m_TurnAt = 0; // and the game's time when it was first seen
    QPointer<QQuickWindow> m_Window;
    QMetaObject::Connection m_BeforeSync;
    QMetaObject::Connection m_AfterRender;

    QImage m_Upright;
    QSize m_UprightPixels;
    std::shared_ptr<Upright> m_NextUpright;
    bool m_IsLookStale = true;
    qreal m_RasterScale = 0;
    qreal m_LastScreenScale = 0;
    bool m_WantsForesight = false;

    std::optional<QTransform> m_Shown; // the transform of the last pose shown
    std::optional<QTransform> m_ShownBefore; // and of the one before it
    std::shared_ptr<Pose> m_Current;
    qint64 m_CurrentUpright = 0; // the upright picture that the current pose was drawn from
    std::shared_ptr<Pose> m_Foreseen;
    qint64 m_ForeseenUpright = 0;
    std::shared_ptr<PosePixels> m_PosePixels;
};

} // namespace Features::MahjongGameWinPopup
