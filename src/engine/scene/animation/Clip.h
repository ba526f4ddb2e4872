#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/animation/Keyframes.h"

#include <QQmlListProperty>

namespace Engine {

class Animator;
class Clip;

/// A moment of a clip. The animator raises it, and calls the `Q_INVOKABLE` of that name, with `value` if it takes a
/// QString, on every component of its object. A clip that is cut short drops the events it has not reached.
///
///     ClipEvent { at: 200; onFired: sparks.play() }
///     ClipEvent { name: "OnAnimationFinished"; value: "Spawn" }
class ClipEvent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString value MEMBER Value)
    /// Milliseconds into the clip; by default its end.
    Q_PROPERTY(double at MEMBER At)

public:
    QString Name;
    QString Value;
    double At = -1;

signals:
    void fired();
};

/// A component that is declared inside a Clip and hears of its start and end.
class ClipBehaviour : public Component {
    Q_OBJECT

public:
    virtual void OnStateEnter(Animator&, Clip&) {}
    virtual void OnStateExit(Animator&, Clip&) {}
};

/// One state of an Animator. It is a Keyframes itself, and plays along with it whatever is declared inside: more
/// Keyframes, QML animations, ClipEvents and ClipBehaviours. It lasts until all of them are over.
class Clip : public Keyframes {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_Name WRITE SetName)
    /// The trigger that starts it; by default its name.
    Q_PROPERTY(QString trigger MEMBER m_Trigger WRITE SetTrigger)
    /// Starts it on becoming true: "Pressed", "!Pressed", "Stars >= 2 && !Skipped". With `trigger` it only has to hold.
    Q_PROPERTY(QString when MEMBER m_When WRITE SetWhen)
    /// The states it can follow; by default all. A trigger stays set until one of them is reached.
    Q_PROPERTY(QStringList from MEMBER m_From WRITE SetFrom)
    /// The state that follows when it ends.
    Q_PROPERTY(QString next MEMBER m_Next WRITE SetNext)
    /// Repeats until another clip takes over, or `when` no longer holds.
    Q_PROPERTY(bool loop MEMBER m_IsLooping WRITE SetLooping)
    /// When another clip takes over, stay as it is rather than jump to its end.
    Q_PROPERTY(bool blend MEMBER m_Blends)
    /// Each layer plays one clip at a time.
    Q_PROPERTY(int layer MEMBER m_Layer WRITE SetLayer)
    /// How many poses a second it shows; by default one at every frame. A slow motion of something large, such as a
    /// sway that goes on while a popup is open, looks the same at a few poses a second, and each pose is drawn anew.
    /// All clips of one rate change their poses in the same frames.
    Q_PROPERTY(double rate MEMBER m_Rate)
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    std::string Name() const { return m_Name.toStdString(); }
    bool IsName(std::string_view name) const { return Name() == name; }
    int Layer() const { return m_Layer; }

signals:
    void entered();
    void exited();

private:
    friend class Animator;

    QQmlListProperty<QObject> Content() { return {this, &m_Content}; }

    // What an animator's transitions depend on. A change to any clip's tells every animator to look at its own again.
    void SetName(const QString& name) { Change(m_Name, name); }
    void SetTrigger(const QString& trigger) { Change(m_Trigger, trigger); }
    void SetWhen(const QString& when) { Change(m_When, when); }
    void SetFrom(const QStringList& from) { Change(m_From, from); }
    void SetNext(const QString& next) { Change(m_Next, next); }
    void SetLooping(bool isLooping) { Change(m_IsLooping, isLooping); }
    void SetLayer(int layer) { Change(m_Layer, layer); }
    template <class T>
    void Change(T& member, const T& value)
    {
        if (member != value) {
            member = value;
            ++Changes();
        }
    }
    /// How many times a clip's name, trigger, condition, states or layer has changed in this run.
    static long long& Changes();

    const QString& Trigger() const { return m_Trigger.isEmpty() ? m_Name : m_Trigger; }
    /// Whether `when` holds for these parameters. It is read once for each text that it is given, not at each test.
    bool Holds(const QVariantMap& parameters);
    /// The same for its animator's parameters as they were when they last changed, the `changes`-th time: tested again
    /// only once they or `when` have changed since, where a playing animator tested each clip's terms at every frame.
    bool HoldsAfter(const QVariantMap& parameters, long long changes);
    bool IsAllowed() const { return m_When.isEmpty() || m_ConditionHeld; }
    std::vector<ClipBehaviour*> Behaviours() const;

    void Start(QObject* defaultTarget);
    /// Gives the events that it passed.
    std::vector<ClipEvent*> Advance(double milliseconds);
    bool HasEnded() const { return m_HasEnded; }
    void Stop(bool jumpToEnd);
    void SetPaused(bool isPaused);
    void ShowAll(double time);
    long long StepNow() const;
    /// The frame time (`Time::Now`) at which it shows something new: its next pose, event or end; now for a clip that
    /// changes at every frame.
    double NextChangeAt() const;

    QString m_Name;
    QString m_Trigger;
    QString m_When;
    // A part of `when` between its "&&": a parameter that is set, or not, or compared with a number.
    struct Term {
        QString Parameter;
        bool IsNegated = false;
        QString Comparison;
        double Limit = 0;
    };
    QString m_ReadWhen;
    std::vector<Term> m_Terms;
    bool m_IsWhenReadable = true;
    QString m_TestedWhen;
    long long m_TestedAfter = -1;
    bool m_HeldAfter = false;
    QStringList m_From;
    QString m_Next;
    bool m_IsLooping = false;
    bool m_Blends = false;
    int m_Layer = 0;
    double m_Rate = 0;
    QList<QObject*> m_Content;

    std::vector<Keyframes*> m_Keyframes;
    std::vector<QObject*> m_Animations;
    std::vector<ClipEvent*> m_ComingEvents;
    double m_Time = 0;
    long long m_ShownStep = -1;
    double m_Length = 0;
    bool m_HasEnded = false;
    bool m_ConditionHeld = false;
    bool m_IsDue = false;
};

} // namespace Engine
