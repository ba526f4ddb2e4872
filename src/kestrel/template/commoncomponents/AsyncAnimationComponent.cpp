/*
 * Starts animations by setting animator triggers and tracks a play in a shared record with two
 * flags, one for the finished report and one for the full end. Clip events, a break time or
 * destruction clear the flags through Finish and ReportFinished, which also send the signals. Play
 * is a coroutine that watches the flags, not the signals. Records are kept by animation name and
 * replaced by the next play, so code that waits for one particular play has to hold its record.
 */
#include "kestrel/template/commoncomponents/AsyncAnimationComponent.h"

namespace Kestrel::Template::Features::CommonComponents::Animations {

REGISTER_QML_TYPE(AnimationData)
REGISTER_QML_TYPE(AsyncAnimationComponent)

namespace {

constexpr auto ConstAnimationParameterSeparator = ":";
constexpr int PollMilliseconds = 50;

} // namespace

void AsyncAnimationComponent::PlayAnimationWithoutWait(
    std::string animationName, int breakTimeMilliseconds, bool skipFullFinishWait, Callback onAnimationFullyFinished)
{
    PlayAnimation(
        std::move(animationName), breakTimeMilliseconds, skipFullFinishWait, std::move(onAnimationFullyFinished));
}

Task<> AsyncAnimationComponent::PlayAnimation(
    std::string animationName, int breakTimeMilliseconds, bool skipFullFinishWait, Callback onAnimationFullyFinished)
{
    return Play(
        this, std::move(animationName), breakTimeMilliseconds, skipFullFinishWait, std::move(onAnimationFullyFinished));
}

Task<> AsyncAnimationComponent::Play(Ref<AsyncAnimationComponent> self, std::string animationName,
    int breakTimeMilliseconds, bool skipFullFinishWait, Callback onAnimationFullyFinished)
{
    self->RefuseIfPrevented();
    const Ref<AnimationData> animation = self->GetAnimationByName(animationName);
    if (!animation)
        co_return;
    // A copy, because the name is still needed after the waits, when the animation may be gone
    // with its component.
    const std::string name = animation->Name();

    // An ended play leaves its record in the map with both flags false, so it does not hold the
    // new one back. The waits keep the record itself, since the map entry may be replaced
    // meanwhile.
    if (const Record earlier = self->RecordOf(name)) {
        co_await Wait::While([self, earlier] { return self && earlier->RunningBeforeReported; });
        // Ends the earlier play right after its finished report: its full end is announced now,
        // and the wait below has nothing left to wait for.
        if (self && skipFullFinishWait)
            self->Finish(*animation);
        co_await Wait::While([self, earlier] { return self && earlier->RunningAfterReported; });
        if (!self)
            co_return;
    }

    // Stored before the trigger is set, so that the new clip's events find a running record
    // instead of the ended one.
    self->m_RunningAnimations[name] =
        std::make_shared<RunningAnimationInfo>(true, true, std::move(onAnimationFullyFinished));
    self->m_Animator->SetTrigger(animation->StartTrigger());

    // A destroyed component counts as finished, which lets the awaiting code go on.
    const auto isFinished = [self, name] { return !self || self->IsAnimationFinished(name); };
    if (breakTimeMilliseconds < 0) {
        co_await Wait::Until(isFinished);
        co_return;
    }

    const Task<> poll = AsyncUtils::WaitUntil(isFinished, PollMilliseconds);
    // With 300 this returns at the finished report or after 0.3 real seconds, whichever comes
    // first. With 0 it is skipped, and the play is ended below unless the poll is already done.
    if (breakTimeMilliseconds > 0)
        co_await WhenAny(poll, Wait::RealSeconds(breakTimeMilliseconds / 1000.0));
    // When the poll has completed, the full end is left to the clip.
    if (self && !poll.IsCompleted())
        self->Finish(*animation);
}

void AsyncAnimationComponent::ForceFinishAnimation(const std::string& animationName)
{
    // Does nothing for a name that was not played or whose play has fully ended.
    if (!IsAnimationFinished(animationName) || !IsAnimationFullyFinished(animationName))
        OnAnimationFinished(QString::fromStdString(animationName));
}

void AsyncAnimationComponent::TriggerEvent(const std::string& triggerEventName)
{
    RefuseIfPrevented();
    if (const AnimationTriggerEvent* event = TriggerEventByName(triggerEventName))
        m_Animator->SetTrigger(event->Trigger);
}

bool AsyncAnimationComponent::IsAnimationFinished(const std::string& animationName) const
{
    const Record record = RecordOf(animationName);
    return !record || !record->RunningBeforeReported;
}

bool AsyncAnimationComponent::IsAnimationFullyFinished(const std::string& animationName) const
{
    const Record record = RecordOf(animationName);
    return !record || !record->RunningAfterReported;
}

void AsyncAnimationComponent::OnCurrentAnimationFinished()
{
    // ActiveAnimations gives a separate list, so listeners that start or end plays do not disturb
    // this loop.
    for (AnimationData* animation : ActiveAnimations())
        Finish(*animation);
}

void AsyncAnimationComponent::OnCurrentAnimationReportedAsFinished()
{
    for (AnimationData* animation : ActiveAnimations())
        ReportFinished(*animation);
}

void AsyncAnimationComponent::OnAnimationFinished(const QString& animationName)
{
    if (AnimationData* animation = GetAnimationByName(animationName.toStdString()))
        Finish(*animation);
}

void AsyncAnimationComponent::OnAnimationReportedAsFinished(const QString& animationName)
{
    if (AnimationData* animation = GetAnimationByName(animationName.toStdString()))
        ReportFinished(*animation);
}

void AsyncAnimationComponent::OnAnimationEventByNameWithValue(const QString& animationParam)
{
    const auto parts = Strings::Split(animationParam.toStdString(), ConstAnimationParameterSeparator);
    // "Eager:Ping" gives two parts; "Eager" gives one and "Eager:a:b" three, and both are refused.
    if (parts.size() != 2)
        throw ArgumentException("The ':' should be used only once to separate animation name from event parameter "
                                "(Parameter 'animationParam')");
    NotifyAnimationEventByName(parts[0], parts[1]);
}

void AsyncAnimationComponent::OnAnimationEvent(const QString& eventName)
{
    for (AnimationData* animation : std::as_const(m_Data)) {
        // A play counts until its full end, so events between the finished report and the end
        // still arrive.
        if (animation->ReceiveEventsIfNotPlaying() || !IsAnimationFullyFinished(animation->Name()))
            NotifyAnimationEvent(*animation, eventName.toStdString());
    }
}

void AsyncAnimationComponent::NotifyAnimationEventByName(const std::string& animationName, const std::string& eventName)
{
    AnimationData* animation = GetAnimationByName(animationName);
    if (animation && (animation->ReceiveEventsIfNotPlaying() || !IsAnimationFullyFinished(animation->Name())))
        NotifyAnimationEvent(*animation, eventName);
}

std::vector<AnimationData*> AsyncAnimationComponent::ActiveAnimations() const
{
    std::vector<AnimationData*> active;
    for (AnimationData* animation : m_Data) {
        if (!IsAnimationFullyFinished(animation->Name()))
            active.push_back(animation);
    }
    return active;
}

AnimationData* AsyncAnimationComponent::GetAnimationByName(const std::string& animationName) const
{
    // An empty name takes the first animation; with an empty list begin equals end, and the result
    // is null.
    const auto found =
        animationName.empty() ? m_Data.begin() : std::ranges::find(m_Data, animationName, &AnimationData::Name);
    return found == m_Data.end() ? nullptr : *found;
}

const AnimationTriggerEvent* AsyncAnimationComponent::TriggerEventByName(const std::string& triggerEventName) const
{
    const auto found = triggerEventName.empty()
        ? m_TriggerEvents.begin()
        : std::ranges::find(m_TriggerEvents, triggerEventName, &AnimationTriggerEvent::Name);
    return found == m_TriggerEvents.end() ? nullptr : &*found;
}

void AsyncAnimationComponent::OnDestroy()
{
    // Ends the running plays, so their signals and callbacks still come and waiting code is
    // released.
    for (AnimationData* animation : std::as_const(m_Data))
        Finish(*animation);
}

void AsyncAnimationComponent::RefuseIfPrevented() const
{
    if (m_PreventCallFromCode)
        throw InvalidOperationException("Component can't be used from code");
}

AsyncAnimationComponent::Record AsyncAnimationComponent::RecordOf(const std::string& animationName) const
{
    // Looks the name up as given: an empty one is not turned into the first animation here.
    const auto found = m_RunningAnimations.find(animationName);
    return found == m_RunningAnimations.end() ? nullptr : found->second;
}

void AsyncAnimationComponent::Finish(AnimationData& animation)
{
    // Taken first: a listener may start the next play.
    const Record record = RecordOf(animation.Name());
    if (!record)
        return;
    NotifyAnimationFinished(animation);
    NotifyAnimationFullyFinished(animation);
    // Cleared only after the notifications, which read these flags to decide whether to fire.
    // Until then a play started by a listener sees this one as running and waits for it.
    record->RunningBeforeReported = false;
    record->RunningAfterReported = false;
}

void AsyncAnimationComponent::ReportFinished(AnimationData& animation)
{
    if (const Record record = RecordOf(animation.Name())) {
        NotifyAnimationFinished(animation);
        record->RunningBeforeReported = false;
    }
}

void AsyncAnimationComponent::NotifyAnimationFinished(AnimationData& animation)
{
    // Silent when the report came earlier, so a Finish after ReportFinished does not send it
    // twice.
    if (!IsAnimationFinished(animation.Name()))
        emit animation.animationFinished();
}

void AsyncAnimationComponent::NotifyAnimationFullyFinished(AnimationData& animation)
{
    const Record record = RecordOf(animation.Name());
    if (!record || !record->RunningAfterReported)
        return;
    emit animation.animationFullyFinished();
    // The callback is taken out of the record before it runs, so a Finish from inside it cannot
    // run it again.
    if (const Callback callback = std::exchange(record->FullyFinishedCallback, nullptr))
        callback();
}

void AsyncAnimationComponent::NotifyAnimationEvent(AnimationData& animation, const std::string& eventName)
{
    animation.InvokeAnimationEvent(eventName);
    emit animation.engineAnimationEvent(QString::fromStdString(eventName));
}

} // namespace Kestrel::Template::Features::CommonComponents::Animations
