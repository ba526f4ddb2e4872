/*
 * Connects the league screen's components to the leagues system, which reaches them through the
 * prepare, start and finish phases of a transformation. The shared base registers each one once it
 * has been both constructed and created, and takes it out again on destruction. In the phases,
 * parts either do their work on the spot and answer with an empty task, or answer with a task that
 * lasts as long as their clip or the making of the screen. The button at the end is where a tap
 * sets a transformation going.
 */
#include "game/features/events/leagues/views/LeaguesTransformationActors.h"

#include "engine/scene/Assets.h"
#include "engine/scene/Screen.h"
#include "engine/scene/pictures/RasterAhead.h"
#include "kestrel/template/tutorial/views/TutorialSystemView.h"

namespace Features::Leagues {
namespace {

/// Free of its actor, so that a run whose actor went away still comes to its finish.
Task<> Hold(float seconds)
{
    co_await Wait::Seconds(seconds);
}

// Everything is taken by value because the coroutine runs on after its caller has returned. The
// clip's time counts from `play`, so the rasterising before it comes on top.
Task<> PlayAfterRasters(SceneObject shown, std::function<void()> play, float seconds)
{
    co_await RasteriseAhead(std::move(shown));
    play();
    if (seconds > 0)
        co_await Wait::Seconds(seconds);
}

} // namespace

REGISTER_QML_TYPE(LeaguesTransformationInterfaceBlocker)
REGISTER_QML_TYPE(LeaguesTransformationRecorder)
REGISTER_QML_TYPE(LeaguesTransformationAnimatorActor)
REGISTER_QML_TYPE(LeaguesStartTransformationButton)
REGISTER_QML_TYPE(LeaguesScreenMaker)

void LeaguesTransformationActorComponent::ConstructBase(ILeaguesSystem& system)
{
    // Construct and OnCreate may come in either order: whichever comes second finds both the
    // system and m_Created set and registers. m_Registered keeps it to one registration.
    m_System = &system;
    if (m_Created && !m_Registered) {
        m_System->RegisterTransformationActor(*this);
        m_Registered = true;
    }
}

void LeaguesTransformationActorComponent::OnCreate()
{
    m_Created = true;
    if (m_System && !m_Registered) {
        m_System->RegisterTransformationActor(*this);
        m_Registered = true;
    }
}

void LeaguesTransformationActorComponent::OnDestroy()
{
    // An actor destroyed before both steps were done was never registered, so there is nothing to
    // take back.
    if (m_System && m_Registered)
        m_System->UnregisterTransformationActor(*this);
    m_Registered = false;
}

void LeaguesTransformationInterfaceBlocker::OnCreate()
{
    // The base call does the registering, so an override without it could leave the actor out of
    // the transformations.
    LeaguesTransformationActorComponent::OnCreate();
    if (m_Blocker)
        m_Blocker.SetActive(false);
}

std::optional<Task<>> LeaguesTransformationInterfaceBlocker::StartTransformation(
    LeaguesSystemTransformation, const Json&)
{
    // Runs may overlap, so they are counted: two starts give 2, the first finish leaves 1 and the
    // blocker stays, the second gives 0 and hides it.
    ++m_Count;
    if (m_Blocker)
        m_Blocker.SetActive(true);
    return Task<>{};
}

std::optional<Task<>> LeaguesTransformationInterfaceBlocker::FinishTransformation(
    LeaguesSystemTransformation, const Json&)
{
    // A finish without its start would give -1; resetting to 0 lets the next start count as 1
    // again.
    if (--m_Count <= 0) {
        m_Count = 0;
        if (m_Blocker)
            m_Blocker.SetActive(false);
    }
    return Task<>{};
}

std::optional<Task<>> LeaguesTransformationRecorder::StartTransformation(
    LeaguesSystemTransformation transformation, const Json& data)
{
    // The records work as a stack: after two recorded starts, one erasing start uncovers the first
    // one's data again. An erasing start with nothing recorded is ignored.
    if (transformation == m_Recording)
        m_Recorded.push_back(data);
    else if (transformation == m_Erasing && !m_Recorded.empty())
        m_Recorded.pop_back();
    return Task<>{};
}

void LeaguesTransformationRecorder::TryTriggerRecordedTransformation(ILeaguesSystemTransformationActor& actor) const
{
    // The record is read, not taken, so several late parts can catch up from it. The returned task
    // is dropped, so nothing here waits for the clip.
    if (!m_Recorded.empty())
        actor.StartTransformation(m_Recording, m_Recorded.back());
}

std::optional<Task<>> LeaguesTransformationAnimatorActor::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation != m_Transformation || !m_Animator)
        return Task<>{};
    // Captures copies instead of `this`, because after rasterising it may run when the actor is
    // gone; the animator is checked again at that moment.
    const auto play = [animator = m_Animator, key = m_Key, notTrigger = m_NotTrigger, value = !m_Invert] {
        if (!animator)
            return;
        if (notTrigger)
            animator->SetBool(key, value);
        else
            animator->SetTrigger(key);
    };
    if (m_RasterAhead)
        return PlayAfterRasters(m_RasterAhead, play, m_AnimationTime);
    // Without rasters the parameter is set before this method returns, and only the waiting is
    // left to a task.
    play();
    if (m_AnimationTime <= 0)
        return Task<>{};
    return Hold(m_AnimationTime);
}

void LeaguesTransformationAnimatorActor::OnStart()
{
    if (m_Recorder && m_Recorder->RecordingTransformation() == m_Transformation)
        m_Recorder->TryTriggerRecordedTransformation(*this);
}

void LeaguesScreenMaker::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    if (m_Blocker)
        m_Blocker.SetActive(false);
}

void LeaguesScreenMaker::OnStart()
{
    // The task is dropped: the making goes on by itself, and its failure is dealt with inside
    // Make.
    MakeOnceSettled();
}

Task<> LeaguesScreenMaker::MakeOnceSettled()
{
    // Not in the lobby's opening frames, nor while it shows what is due over it, which may take the player to another
    // screen, as the challenge's week does: a player who opens the screen before then waits for it instead.
    co_await Screen::Settled();
    // Both conditions have to hold in the same check, so a popup that opens as the display ends
    // still delays the making.
    co_await Wait::Until([this] { return !m_Popups->HasPopups() && !m_Display->IsDisplaying(); });
    co_await Make();
}

std::optional<Task<>> LeaguesScreenMaker::PrepareTransformation(LeaguesSystemTransformation transformation, const Json&)
{
    // Once the screen is made, or could not be made, an opening has nothing to wait for.
    if (transformation != LeaguesSystemTransformation::OpenLeagueScreen || m_Made || m_Failed)
        return std::nullopt;
    return Waited();
}

Task<> LeaguesScreenMaker::Waited()
{
    // Several openings can wait together; the blocker goes only when the last of them leaves. The
    // guard lowers the count even when Make throws.
    ++m_Waiting;
    if (m_Blocker)
        m_Blocker.SetActive(true);
    ScopeGuard done([this] {
        if (--m_Waiting == 0 && m_Blocker)
            m_Blocker.SetActive(false);
    });
    co_await Make();
}

Task<> LeaguesScreenMaker::Make()
{
    if (m_Made || m_Failed)
        co_return;
    // An opening can arrive while the making begun by MakeOnceSettled is still under way; it waits
    // for that result, so the template is not instantiated twice.
    if (m_Making) {
        co_await Wait::Until([this] { return m_Made || m_Failed; });
        co_return;
    }
    m_Making = true;
    ScopeGuard idle([this] { m_Making = false; });
    try {
        m_Made = co_await InstantiateAcrossFrames(SceneTemplate(m_Template), Object());
    } catch (const OperationCanceled&) {
        // A cancellation is not a failure: m_Failed stays false and the guard clears m_Making, so
        // a later call may try again.
        throw;
    } catch (const std::exception& error) {
        // The lobby goes on without it; its openings then play on the parts that are there.
        m_Failed = true;
        LoggerCreator::ForChannel("Leagues").Error(error, "The league screen could not be made: {0}", error.what());
        co_return;
    }
    // The tutorials' views found their places before the screen was there.
    SceneObject root = Object();
    // Climbs to the topmost object, since the tutorials' views may sit outside this one. No
    // co_await stands between setting m_Made and this search.
    while (root.Parent())
        root = root.Parent();
    for (const auto& view : root.GetAllInChildren<Kestrel::Template::Features::Tutorial::TutorialSystemView>())
        view->FindAnew();
}

void LeaguesStartTransformationButton::OnStart()
{
    m_Button->OnClick.Subscribe(this, [this] { Run(); });
}

Task<> LeaguesStartTransformationButton::Run()
{
    // Taps that come faster than the screen can follow start it once.
    if (m_Running)
        co_return;
    m_Running = true;
    // Frees the button on success and failure alike, so a failed run can be tapped again.
    ScopeGuard idle([this] { m_Running = false; });
    try {
        co_await m_System->InitiateAndWaitTransformation(m_Transformation);
    } catch (const std::exception&) {
        // The hub told of the part that failed.
    }
}

} // namespace Features::Leagues
