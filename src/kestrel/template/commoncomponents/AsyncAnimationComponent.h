#pragma once

#include "engine/scene/animation/Animator.h"

namespace Kestrel::Template::Features::CommonComponents::Animations {

/// One animation of an AsyncAnimationComponent.
class AnimationData : public QObject {
    Q_OBJECT
    FIELD(std::string, name, m_Name)
    FIELD(std::string, startTrigger, m_StartTrigger)
    OPTIONAL_FIELD(bool, receiveEventsIfNotPlaying, m_ReceiveEventsIfNotPlaying, false)

public:
    /// With the animation's name and the event's.
    Event<std::string, std::string> AnimationEvent;

    const std::string& Name() const { return m_Name; }
    const std::string& StartTrigger() const { return m_StartTrigger; }
    bool ReceiveEventsIfNotPlaying() const { return m_ReceiveEventsIfNotPlaying; }
    void InvokeAnimationEvent(const std::string& eventName) const { AnimationEvent.Invoke(m_Name, eventName); }

signals:
    void animationFinished();
    void animationFullyFinished();
    void engineAnimationEvent(const QString& eventName);
};

struct AnimationTriggerEvent {
    std::string Name;
    std::string Trigger;

    RECORD(Name, Trigger)
};

/// Lets code start named animations and await them. Each play has two reports, which its clip gives: finished, when
/// the waiting code may go on, and fully finished, at the real end.
///
///     AsyncAnimationComponent {
///         animator: clips
///         AnimationData { name: "Spawn"; startTrigger: "Spawn" }
///     }
///     Animator {
///         id: clips
///         Clip { name: "Spawn"; scale: [0, 1]; ClipEvent { name: "OnCurrentAnimationFinished" } }
///     }
class AsyncAnimationComponent : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(std::vector<AnimationTriggerEvent>, triggerEvents, m_TriggerEvents)
    OPTIONAL_FIELD(bool, preventCallFromCode, m_PreventCallFromCode, false)
    Q_PROPERTY(QQmlListProperty<QObject> animations READ Data)
    Q_CLASSINFO("DefaultProperty", "animations")

public:
    using Callback = std::function<void()>;

    void PlayAnimationWithoutWait(std::string animationName, int breakTimeMilliseconds = -1,
        bool skipFullFinishWait = false, Callback onAnimationFullyFinished = {});
    /// Waits for an earlier play of it, then ends at the finished report, at a break time that is not negative, or when
    /// the component is destroyed. An empty name means the first animation.
    Task<> PlayAnimation(std::string animationName, int breakTimeMilliseconds = -1, bool skipFullFinishWait = false,
        Callback onAnimationFullyFinished = {});
    void ForceFinishAnimation(const std::string& animationName);
    void TriggerEvent(const std::string& triggerEventName);
    const Ref<Animator>& ExposeAnimator() const { return m_Animator; }
    bool IsAnimationFinished(const std::string& animationName) const;
    bool IsAnimationFullyFinished(const std::string& animationName) const;

    // What the clips call.
    Q_INVOKABLE void OnCurrentAnimationFinished();
    Q_INVOKABLE void OnCurrentAnimationReportedAsFinished();
    Q_INVOKABLE void OnAnimationFinished(const QString& animationName);
    Q_INVOKABLE void OnAnimationReportedAsFinished(const QString& animationName);
    /// Takes "Animation:Event".
    Q_INVOKABLE void OnAnimationEventByNameWithValue(const QString& animationParam);
    Q_INVOKABLE void OnAnimationEvent(const QString& eventName);

    void NotifyAnimationEventByName(const std::string& animationName, const std::string& eventName);
    std::vector<AnimationData*> ActiveAnimations() const;
    // Both give null for an unknown name.
    AnimationData* GetAnimationByName(const std::string& animationName) const;
    const AnimationTriggerEvent* TriggerEventByName(const std::string& triggerEventName) const;

private:
    struct RunningAnimationInfo {
        bool RunningBeforeReported = true;
        bool RunningAfterReported = true;
        Callback FullyFinishedCallback;
    };
    using Record = std::shared_ptr<RunningAnimationInfo>;

    /// Not a member flow: its awaiters go on when the component is destroyed.
    static Task<> Play(Ref<AsyncAnimationComponent> self, std::string animationName, int breakTimeMilliseconds,
        bool skipFullFinishWait, Callback onAnimationFullyFinished);

    void OnDestroy() override;

    QQmlListProperty<QObject> Data() { return ObjectList(this, m_Data); }
    void RefuseIfPrevented() const;
    Record RecordOf(const std::string& animationName) const;
    void Finish(AnimationData& animation);
    void ReportFinished(AnimationData& animation);
    void NotifyAnimationFinished(AnimationData& animation);
    void NotifyAnimationFullyFinished(AnimationData& animation);
    void NotifyAnimationEvent(AnimationData& animation, const std::string& eventName);

    QList<AnimationData*> m_Data;
    std::map<std::string, Record> m_RunningAnimations;
};

} // namespace Kestrel::Template::Features::CommonComponents::Animations
