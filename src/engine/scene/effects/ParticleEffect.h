#pragma once

#include "engine/core/Owner.h"

#include <QColor>
#include <QQuickItem>

#include <vector>

namespace Engine {

/// Small shapes that fly, fall and fade. They come from anywhere in the item's rectangle (a point when it has no size)
/// and stay where they are on the canvas when it moves. It plays whenever it becomes active, unless `autoPlay` is off,
/// and costs nothing while no particle is alive.
///
///     Burst { anchors.centerIn: parent; colors: [Theme.gold.top, Theme.white] }
///     Confetti { width: parent.width }
///     Trail { anchors.centerIn: parent; z: -1 }     // inside what moves, and drawn behind it
class ParticleEffect : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool autoPlay MEMBER m_AutoPlay)
    Q_PROPERTY(Shape shape MEMBER m_Shape)
    Q_PROPERTY(QVariantList colors MEMBER m_Colors)
    /// How many come at the start.
    Q_PROPERTY(int count MEMBER m_Count)
    /// Where they come from, in the item's units, each point with `count` of its own at the start, in their order:
    /// one effect for several places is one node, one region and one box to draw again. None for the item's rectangle.
    Q_PROPERTY(QVariantList points MEMBER m_Points)
    /// How many more come each second, until `duration` is over or it is stopped.
    Q_PROPERTY(double rate MEMBER m_Rate)
    /// One more comes each time the item has moved this far.
    Q_PROPERTY(double spacing MEMBER m_Spacing)
    /// Milliseconds; negative for no end.
    Q_PROPERTY(double duration MEMBER m_Duration)
    // The most a particle gets; each has a little less, by chance. In milliseconds, units and units a second.
    Q_PROPERTY(double life MEMBER m_Life)
    Q_PROPERTY(double size MEMBER m_Size)
    Q_PROPERTY(double speed MEMBER m_Speed)
    /// Degrees clockwise from the right, and how wide the fan around it is.
    Q_PROPERTY(double direction MEMBER m_Direction)
    Q_PROPERTY(double spread MEMBER m_Spread)
    Q_PROPERTY(double gravity MEMBER m_Gravity)
    /// The share of its speed that a particle loses each second.
    Q_PROPERTY(double drag MEMBER m_Drag)

public:
    enum Shape { Dot, Glow, Star, Sparkle, Paper };
    Q_ENUM(Shape)

    ParticleEffect();

    void Play();
    /// No more particles come; those in the air live on.
    void Stop() { m_IsEmitting = false; }
    bool IsPlaying() const { return m_IsEmitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    /// What the poses drawn ahead for the software renderer hold, for all effects, and the most they may.
    static qsizetype PoseBytes();
    static qsizetype MostPoseBytes();
    /// Lets every pose go, and what was asked for ahead: the next to show are drawn anew.
    static void ForgetPoses();

    Q_INVOKABLE void play() { Play(); }
    Q_INVOKABLE void stop() { Stop(); }

signals:
    /// The last particle has gone.
    void finished();

protected:
    Shape m_Shape = Dot;
    QVariantList m_Colors{QColor(Qt::white)};
    int m_Count = 0;
    QVariantList m_Points;
    double m_Rate = 0;
    double m_Spacing = 0;
    double m_Duration = -1;
    double m_Life = 600;
    double m_Size = 40;
    double m_Speed = 100;
    double m_Direction = -90;
    double m_Spread = 360;
    double m_Gravity = 0;
    double m_Drag = 0;
    /// How many times a second it is drawn, at the same steps of the game's clock for all; by default at every frame.
    /// Its particles move at every frame all the same.
    double m_DrawRate = 0;

private:
    struct Particle {
        QPointF Position;
        QPointF Velocity;
        double Size;
        double Angle;
        double Spin;
        double Life;
        double Age;
        int ColorIndex;
    };

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

    void Tick();
    /// Has the rasters' threads draw the poses that its particles will be shown in, as it starts to play: each size and
    /// turn of a shape is drawn once, where the frame that first showed it drew it.
    void DrawPosesAhead() const;
    void Emit(double seconds);
    void Spawn(QPointF corner);
    void Rest();
    QTransform TransformOf(const Particle& particle) const;
    static double OpacityOf(const Particle& particle);
    /// Shows the particles to the software renderer, under `root`.
    void ShowSprites(QSGNode& root) const;

    bool m_AutoPlay = true;
    std::vector<Particle> m_Particles;
    bool m_IsEmitting = false;
    bool m_IsStarting = false;
    long long m_DrawnStep = -1;
    double m_Elapsed = 0;
    double m_Owed = 0;
    QPointF m_LastCorner;
    /// Holds the subscription to the frame loop.
    std::unique_ptr<Owner> m_Ticker;
};

/// Stars that fly apart once.
class Burst : public ParticleEffect {
    Q_OBJECT

public:
    Burst();
};

/// Scraps of paper that rain down for a while. With `direction`, `speed` and `count` it makes a popper.
class Confetti : public ParticleEffect {
    Q_OBJECT

public:
    Confetti();
};

/// Sparkles left behind by something that moves.
class Trail : public ParticleEffect {
    Q_OBJECT

public:
    Trail();
};

} // namespace Engine
