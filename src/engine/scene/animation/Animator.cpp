/*
 * Runs clips on layers, one at a time on each, by recording reasons for a change and resolving
 * them in Settle. Triggers, parameter changes and requests are stored first, then Unsettle drops
 * the cached answer that nothing is left to do, and Settle takes transitions one by one until none
 * remains. Tick advances the playing clips in the late update, raises their events and settles
 * again. Both hold m_IsBusy while they work, so a listener that calls back in only records its
 * wish, which the running loop or the next Settle picks up.
 */
#include "engine/scene/animation/Animator.h"

#include "engine/core/RunLogged.h"

#include <QQmlInfo>
#include <QQuickItem>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace Engine {

REGISTER_QML_TYPE(Animator)

namespace {

/// More transitions than this in one go means that listeners keep triggering each other.
constexpr int MaxTransitions = 100;

QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), std::ssize(text));
}

// Prefers the overload that takes a QString: "OnHit" is looked up as "OnHit(QString)", then as
// "OnHit()". A receiver with neither is passed over silently.
void CallByName(QObject& receiver, const ClipEvent& event)
{
    const QByteArray name = event.Name.toUtf8();
    if (receiver.metaObject()->indexOfMethod(name + "(QString)") >= 0)
        QMetaObject::invokeMethod(&receiver, name, Q_ARG(QString, event.Value));
    else if (receiver.metaObject()->indexOfMethod(name + "()") >= 0)
        QMetaObject::invokeMethod(&receiver, name);
}

} // namespace

bool Clip::Holds(const QVariantMap& parameters)
{
    // The text is parsed again only when it differs from the one last read. "Stars >= 2 &&
    // !Skipped" gives two terms: Stars with ">=" and 2, and Skipped negated. One unreadable part
    // makes the whole condition false, with one warning for each new text.
    if (m_ReadWhen != m_When) {
        static const QRegularExpression syntax(R"(^\s*(!?)(\w+)\s*(?:(==|!=|<=|>=|<|>)\s*(-?[\d.]+)\s*)?$)");
        m_ReadWhen = m_When;
        m_Terms.clear();
        m_IsWhenReadable = true;
        for (const QString& term : m_When.split("&&", Qt::SkipEmptyParts)) {
            const auto match = syntax.match(term);
            if (!match.hasMatch()) {
                qmlWarning(this) << "Can't read the condition " << term;
                m_IsWhenReadable = false;
                break;
            }
            m_Terms.push_back({.Parameter = match.captured(2),
                .IsNegated = !match.capturedView(1).isEmpty(),
                .Comparison = match.captured(3),
                .Limit = match.capturedView(4).toDouble()});
        }
    }
    if (!m_IsWhenReadable)
        return false;
    return std::ranges::all_of(m_Terms, [&](const Term& term) {
        // A parameter that was never set reads as 0, so "!Pressed" holds from the start.
        const double value = parameters.value(term.Parameter).toDouble();
        const QString& comparison = term.Comparison;
        if (comparison.isEmpty())
            return (value != 0) != term.IsNegated;
        // Has to come before the test below, which would take the "=" in "!=" for equality. There,
        // ">=" with a limit of 2 accepts 2 through its "=" and 3 through its ">".
        if (comparison == u"!=")
            return value != term.Limit;
        return (comparison.contains('=') && value == term.Limit) || (comparison.contains('<') && value < term.Limit)
            || (comparison.contains('>') && value > term.Limit);
    });
}

bool Clip::HoldsAfter(const QVariantMap& parameters, long long changes)
{
    // The text kept is the one tested, so its letters stay where they were until `when` is given another.
    const bool isSameWhen = m_TestedWhen.constData() == m_When.constData() && m_TestedWhen.size() == m_When.size();
    // m_TestedAfter starts at -1 and the animator's count at 0, so the first call does test.
    if (changes != m_TestedAfter || !isSameWhen) {
        m_HeldAfter = Holds(parameters);
        m_TestedAfter = changes;
        m_TestedWhen = m_When;
    }
    return m_HeldAfter;
}

void Animator::SetTrigger(std::string_view name)
{
    const QString trigger = ToQt(name);
    const bool isKnown = std::ranges::any_of(m_Clips, [&](const Clip* clip) { return clip->Trigger() == trigger; });
    // A trigger that no clip answers to is dropped rather than kept waiting. The empty name is
    // refused by itself, as a clip with neither name nor trigger would match it.
    if (trigger.isEmpty() || !isKnown)
        return;
    if (!m_Triggers.contains(trigger))
        m_Triggers.append(trigger);
    Unsettle();
    Settle();
}

void Animator::ResetTrigger(std::string_view name)
{
    // Withdraws a trigger that still waits for its clip's `from` or `when`. Taking one away starts
    // nothing, so there is no Settle here.
    m_Triggers.removeOne(ToQt(name));
    Unsettle();
}

float Animator::GetFloat(std::string_view name) const
{
    return m_Parameters.value(ToQt(name)).toFloat();
}

void Animator::SetParameter(std::string_view name, const QVariant& value)
{
    if (std::exchange(m_Parameters[ToQt(name)], value) == value)
        return;
    ++m_ParameterChanges;
    Unsettle();
    // Comes before Settle, so that a `duration` bound to a parameter is up to date when the clip
    // starts.
    emit parametersChanged();
    Settle();
}

Task<> Animator::Play(std::string_view state)
{
    Clip* clip = Find(state);
    if (!clip)
        return {};
    m_Requests.push_back({clip, false});
    Unsettle();
    Settle();
    // The name is copied because the view may not outlive this call, and `self` is tested because
    // the animator may be gone before the wait ends.
    return Wait::While([self = Ref(this), state = std::string(state)] { return self && self->IsPlaying(state); });
}

void Animator::JumpToEnd(std::string_view state)
{
    if (Clip* clip = Find(state)) {
        m_Requests.push_back({clip, true});
        Unsettle();
        Settle();
    }
}

bool Animator::IsPlaying(std::string_view state) const
{
    const Clip* clip = Find(state);
    if (!clip || !IsActiveAndEnabled())
        return false;
    const auto layer = m_Layers.find(clip->m_Layer);
    const bool isCurrent = layer != m_Layers.end() && layer->second.Current == clip && layer->second.IsPlaying;
    // A request still in the queue counts as playing; otherwise the task from Play could end
    // before its clip has begun.
    return isCurrent || std::ranges::find(m_Requests, clip, &Request::State) != m_Requests.end();
}

std::string Animator::CurrentState(int layer) const
{
    const auto found = m_Layers.find(layer);
    return found != m_Layers.end() && found->second.Current ? found->second.Current->Name() : std::string();
}

Clip* Animator::Find(std::string_view state) const
{
    const QString name = ToQt(state);
    const auto found = std::ranges::find(m_Clips, name, &Clip::m_Name);
    return name.isEmpty() || found == m_Clips.end() ? nullptr : *found;
}

void Animator::OnEnable()
{
    Unsettle();
    SetClipsPaused(false);
    Settle();
}

void Animator::OnDisable()
{
    // With the component itself switched off, layers, triggers and requests are kept for OnEnable
    // to resume. Otherwise the object was deactivated, and all but the parameters starts over.
    if (!IsEnabled())
        return SetClipsPaused(true);

    m_MustRestart = true;
    Unsettle();
    m_Triggers.clear();
    m_Requests.clear();
    // In the middle of a step, or on the way out of the scene, the clips are left alone; a restart stops them.
    if (!m_IsBusy && !Object().IsDestroyed() && Item()->window())
        StopAll();
}

void Animator::SetClipsPaused(bool isPaused)
{
    for (const auto& [index, layer] : m_Layers) {
        if (layer.IsPlaying) {
            layer.Current->SetPaused(isPaused);
            // Needed on resuming, as Tick unsubscribes itself while the animator is inactive.
            StartTicking();
        }
    }
}

void Animator::StartTicking()
{
    if (!std::exchange(m_IsTicking, true))
        Runtime::Current().OnLateUpdate.Subscribe(this, &Animator::Tick);
}

void Animator::Tick()
{
    // The loop rests between the poses of clips that show a few a second, when nothing else moves: their time moves on
    // by the rest too, as it would have frame by frame.
    double seconds = Time::Delta();
    // Only a tick in the frame just before makes up for a rest: with 0.25 s since then and a delta
    // of 0.03, clips advance by 0.25. A gap in the frame numbers means that ticking had stopped,
    // and that time is not added.
    if (m_TickedFrame == Time::FrameCount() - 1)
        seconds = std::max(seconds, Time::Now() - m_TickedAt);
    m_TickedFrame = Time::FrameCount();
    m_TickedAt = Time::Now();
    {
        m_IsBusy = true;
        const ScopeGuard idle([this] { m_IsBusy = false; });
        for (auto& [index, layer] : m_Layers) {
            // Tested for each layer, because a listener called for an earlier one may have
            // deactivated the object.
            if (layer.IsPlaying && IsRunning())
                Advance(layer, seconds);
        }
    }
    Settle();

    if (!IsActiveAndEnabled()
        || std::ranges::none_of(m_Layers, [](const auto& entry) { return entry.second.IsPlaying; })) {
        Runtime::Current().OnLateUpdate.Unsubscribe(this);
        m_IsTicking = false;
        return;
    }
    // The earliest change on any layer decides. A clip at rate 4 at 10.1 s is in step 40, so it
    // asks for a frame just past 41 / 4 = 10.25 s, unless its end or an event comes sooner.
    double next = std::numeric_limits<double>::infinity();
    for (const auto& [index, layer] : m_Layers) {
        if (layer.IsPlaying)
            next = std::min(next, IsRunning() ? layer.Current->NextChangeAt() : Time::Now());
    }
    if (next > Time::Now())
        Runtime::RequestFrameAt(next);
    else
        Runtime::RequestFrame();
}

void Animator::Advance(Layer& layer, double seconds)
{
    // This is where the initial clip is announced, as Restart begins it silently.
    Announce(layer);
    Clip& clip = *layer.Current;
    for (ClipEvent* event : clip.Advance(seconds * 1000.0))
        Raise(*event);
    // Asked again after the events, whose listeners may have deactivated the object. The clip is
    // still current, as m_IsBusy keeps Settle and StopAll away from the layers.
    if (clip.HasEnded() && IsRunning())
        Finish(layer);
}

void Animator::Settle()
{
    // Listeners may set triggers; those wait until the step that called them is over.
    if (m_IsBusy)
        return;
    if (m_IsSettled && m_SettledClipChanges == Clip::Changes() && m_SettledClipCount == m_Clips.size())
        return;
    m_IsBusy = true;
    const ScopeGuard idle([this] { m_IsBusy = false; });

    for (int count = 0; IsActiveAndEnabled(); ++count) {
        if (!TakeOneTransition()) {
            // Looked at again once something that it depends on changes: a transition taken, or a step that ends a
            // clip, unsettles it too.
            m_IsSettled = true;
            m_SettledClipChanges = Clip::Changes();
            m_SettledClipCount = m_Clips.size();
            break;
        }
        // Reached by the 101st transition in a row. The animator stays unsettled, so the next
        // Settle tries again.
        if (count == MaxTransitions) {
            qmlWarning(this) << "The clips keep starting each other";
            break;
        }
    }
}

// Conditions are first judged without parameters, so that those the real ones make true count as
// new. With Stars at 3, "Stars >= 2" goes from false to true and starts its clip; "!Pressed" with
// Pressed unset held already and starts nothing.
void Animator::Restart()
{
    Unsettle();
    StopAll();
    m_MustRestart = false;
    for (Clip* clip : std::as_const(m_Clips)) {
        // A condition that holds before any parameter is set describes the template as it is drawn.
        clip->m_ConditionHeld = !clip->m_When.isEmpty() && clip->Holds({});
        clip->m_IsDue = false;
    }

    // It is announced with its first frame: many objects are activated only to be hidden again at once.
    if (Clip* initial = Find(m_Initial.toStdString()))
        Begin(*initial);
    else if (!m_Initial.isEmpty())
        qmlWarning(this) << "There is no clip " << m_Initial;
}

void Animator::TestConditions()
{
    for (Clip* clip : std::as_const(m_Clips)) {
        if (clip->m_When.isEmpty())
            continue;
        const bool holds = clip->HoldsAfter(m_Parameters, m_ParameterChanges);
        const bool isNew = holds && !clip->m_ConditionHeld;
        clip->m_ConditionHeld = holds;
        // Becoming true makes a clip due, and it stays due while it waits for its `from`, until
        // the condition fails. A clip with its own trigger never becomes due here.
        clip->m_IsDue = holds && clip->m_Trigger.isEmpty() && (isNew || clip->m_IsDue);
    }
}

// Takes the first transition found, in order of rank: restart, new conditions, loops whose
// condition has lapsed, triggers, requests. It returns after each one, because listeners may have
// changed anything the search relied on.
bool Animator::TakeOneTransition()
{
    if (m_MustRestart) {
        Restart();
        return true;
    }

    TestConditions();
    for (Clip* clip : std::as_const(m_Clips)) {
        if (clip->m_IsDue && CanEnter(*clip)) {
            Enter(*clip);
            return true;
        }
    }
    for (auto& [index, layer] : m_Layers) {
        if (layer.IsPlaying && layer.Current->m_IsLooping && !layer.Current->IsAllowed()) {
            Leave(layer);
            Follow(layer);
            return true;
        }
    }
    // A copy that the loop leaves shared, as the list may change under it.
    for (const QStringList triggers = m_Triggers; const QString& trigger : triggers) {
        for (Clip* clip : std::as_const(m_Clips)) {
            // `when` is checked only for an explicit `trigger`; a clip started by its name ignores
            // its condition.
            if (clip->Trigger() == trigger && (clip->m_Trigger.isEmpty() || clip->IsAllowed()) && CanEnter(*clip)) {
                // Removed before Enter, so that a listener that sets the same trigger again is
                // heard.
                m_Triggers.removeOne(trigger);
                Enter(*clip);
                return true;
            }
        }
    }

    if (m_Requests.empty())
        return false;
    // Copied and erased first, as listeners may add requests and so move the vector's storage.
    const Request request = m_Requests.front();
    m_Requests.erase(m_Requests.begin());
    Layer& layer = m_Layers[request.State->m_Layer];
    if (!request.AtEnd || layer.Current != request.State || !layer.IsPlaying)
        Enter(*request.State);
    if (request.AtEnd) {
        request.State->Stop(true);
        Finish(layer);
    }
    return true;
}

bool Animator::CanEnter(const Clip& clip) const
{
    // The state is the one last entered on the clip's own layer, even if it has ended.
    return clip.m_From.isEmpty() || clip.m_From.contains(ToQt(CurrentState(clip.m_Layer)));
}

void Animator::Enter(Clip& clip)
{
    Unsettle();
    Layer& layer = m_Layers[clip.m_Layer];
    // The old clip must stop first: its jump to the end would otherwise overwrite the first pose
    // of the new one.
    Leave(layer);
    Begin(clip);
    Announce(layer);
}

void Animator::Begin(Clip& clip)
{
    Unsettle();
    // Also clears IsAnnounced, so that each start through Begin is announced once.
    m_Layers[clip.m_Layer] = {.Current = &clip, .IsPlaying = true};
    clip.m_IsDue = false;
    clip.Start(Item());
    StartTicking();
}

void Animator::Announce(Layer& layer)
{
    if (std::exchange(layer.IsAnnounced, true))
        return;
    Clip& clip = *layer.Current;
    for (ClipBehaviour* behaviour : clip.Behaviours())
        RunLogged([&] { behaviour->OnStateEnter(*this, clip); });
    emit clip.entered();
    StateEntered.SafeInvoke(clip);
}

void Animator::Leave(Layer& layer)
{
    if (!layer.IsPlaying)
        return;
    Unsettle();
    // A clip replaced before its first frame is still announced, so no exit comes without an
    // enter.
    Announce(layer);
    layer.IsPlaying = false;
    Clip& clip = *layer.Current;
    clip.Stop(!clip.m_Blends);
    for (ClipBehaviour* behaviour : clip.Behaviours())
        RunLogged([&] { behaviour->OnStateExit(*this, clip); });
    emit clip.exited();
    StateExited.SafeInvoke(clip);
}

void Animator::Finish(Layer& layer)
{
    Unsettle();
    // A loop starts again in place, without leaving or being entered anew.
    if (layer.Current->m_IsLooping)
        return layer.Current->Start(Item());
    Leave(layer);
    Follow(layer);
}

void Animator::Follow(Layer& layer)
{
    Unsettle();
    const Clip& last = *layer.Current;
    // The next state is entered whatever its `from` and `when` say.
    if (Clip* next = Find(last.m_Next.toStdString()))
        return Enter(*next);
    if (!last.m_Next.isEmpty())
        qmlWarning(&last) << "There is no clip " << last.m_Next;

    // A loop that was only interrupted goes on.
    for (Clip* clip : std::as_const(m_Clips)) {
        // Marks conditional loops due again, since their condition never stopped holding and would
        // not count as new. A loop without `when` never has m_ConditionHeld set and is not
        // resumed.
        if (clip->m_Layer == last.m_Layer && clip->m_IsLooping && clip->m_ConditionHeld && clip->m_Trigger.isEmpty())
            clip->m_IsDue = true;
    }
}

void Animator::StopAll()
{
    Unsettle();
    for (auto& [index, layer] : m_Layers) {
        // The layer is emptied before its clip stops, and no exit is announced.
        const Layer former = std::exchange(layer, {});
        if (former.IsPlaying)
            former.Current->Stop(true);
    }
}

void Animator::Raise(ClipEvent& event)
{
    emit event.fired();
    // An event without a name reaches only the handlers of its own signal.
    if (event.Name.isEmpty())
        return;
    ClipEventRaised.SafeInvoke(event.Name.toStdString(), event.Value.toStdString());
    for (const Ref<Component>& receiver : Object().GetAll<Component>())
        RunLogged([&] { CallByName(*receiver, event); });
}

} // namespace Engine
