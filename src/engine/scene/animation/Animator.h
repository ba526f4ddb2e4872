#pragma once

#include "engine/scene/ObjectList.h"
#include "engine/scene/animation/Clip.h"

#include <QVariantMap>

#include <map>

namespace Engine {

/// Plays its clips as triggers and parameters ask. Code names what happens; the template says how it looks, and may
/// leave any trigger without a clip.
///
///     Animator {
///         initial: "Show"
///         Clip { name: "Show"; scale: [0, 1]; easing.type: Easing.OutBack; next: "Idle" }
///         Clip { name: "Idle"; loop: true; rotation: [0, 3, -3, 0]; duration: 2000 }
///         Clip { name: "Win"; scale: [1, 1.2, 0]; duration: 300 }
///         Clip { when: "Warning"; loop: true; layer: 1; target: glow; opacity: [0, 1, 0] }
///     }
///
/// Changes take effect at once, or as soon as the object is active. Each activation starts over, with the parameters
/// as they are; switching the component off only pauses it. What a clip has changed stays changed.
class Animator : public Component {
    Q_OBJECT
    /// The state to start in; by default nothing plays.
    Q_PROPERTY(QString initial MEMBER m_Initial)
    /// For bindings: `duration: 300 / (animator.parameters.Speed ?? 1)`.
    Q_PROPERTY(QVariantMap parameters READ Parameters NOTIFY parametersChanged)
    Q_PROPERTY(QQmlListProperty<QObject> clips READ Clips)
    Q_CLASSINFO("DefaultProperty", "clips")

public:
    Event<Clip&> StateEntered;
    /// The clip ended or another one took over. Not raised when the object is deactivated.
    Event<Clip&> StateExited;
    /// With the ClipEvent's name and value.
    Event<std::string, std::string> ClipEventRaised;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetParameter(name, value); }
    void SetInteger(std::string_view name, int value) { SetParameter(name, value); }
    void SetFloat(std::string_view name, float value) { SetParameter(name, static_cast<double>(value)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// Starts the state, whatever its conditions. The task ends when it stops playing; at once if there is none.
    Task<> Play(std::string_view state);
    /// Shows the state as it is at its end, without its events.
    void JumpToEnd(std::string_view state);

    bool HasState(std::string_view state) const { return Find(state) != nullptr; }
    bool IsPlaying(std::string_view state) const;
    /// The state last entered, even if its clip has ended.
    std::string CurrentState(int layer = 0) const;

    Q_INVOKABLE void setTrigger(const QString& name) { SetTrigger(name.toStdString()); }
    Q_INVOKABLE void setParameter(const QString& name, const QVariant& value)
    {
        SetParameter(name.toStdString(), value);
    }

signals:
    void parametersChanged();

private:
    struct Layer {
        Clip* Current = nullptr;
        bool IsPlaying = false;
        bool IsAnnounced = false;
    };

    /// A state that code has asked for by name.
    struct Request {
        Clip* State = nullptr;
        bool AtEnd = false;
    };

    void OnEnable() override;
    void OnDisable() override;

    QQmlListProperty<QObject> Clips() { return ObjectList(this, m_Clips); }
    const QVariantMap& Parameters() const { return m_Parameters; }
    void SetParameter(std::string_view name, const QVariant& value);
    Clip* Find(std::string_view state) const;

    bool IsRunning() const { return IsActiveAndEnabled() && !m_MustRestart; }
    void SetClipsPaused(bool isPaused);
    void StartTicking();
    void Tick();
    void Advance(Layer& layer, double seconds);
    void Settle();
    void Unsettle() { m_IsSettled = false; }
    void Restart();
    void TestConditions();
    bool TakeOneTransition();
    bool CanEnter(const Clip& clip) const;
    void Enter(Clip& clip);
    void Begin(Clip& clip);
    void Announce(Layer& layer);
    void Leave(Layer& layer);
    void Finish(Layer& layer);
    void Follow(Layer& layer);
    void StopAll();
    void Raise(ClipEvent& event);

    QString m_Initial;
    QList<Clip*> m_Clips;
    QVariantMap m_Parameters;
    /// How many times a parameter has changed, which tells a clip whether its condition must be tested again.
    long long m_ParameterChanges = 0;
    QStringList m_Triggers;
    std::vector<Request> m_Requests;
    std::map<int, Layer> m_Layers;
    bool m_IsTicking = false;
    /// The frame and the frame time of the last tick, which tell a rest of the loop since.
    long long m_TickedFrame = -2;
    double m_TickedAt = 0;
    bool m_IsBusy = false;
    bool m_MustRestart = true;
    /// The last look found no transition to take, and nothing that it depends on has changed since: the clips' states
    /// and conditions, the parameters, the triggers and requests, or any clip's own settings, as many as there were.
    /// A playing animator looks at every frame, and would read each of its clips again.
    bool m_IsSettled = false;
    long long m_SettledClipChanges = 0;
    qsizetype m_SettledClipCount = 0;
};

} // namespace Engine
