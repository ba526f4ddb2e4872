#include "game/features/events/leagues/views/LeaguesTransformationActors.h"

#include "engine/scene/pictures/RasterAhead.h"

namespace Features::Leagues {
namespace {

/// Free of its actor, so that a run whose actor went away still comes to its finish.
Task<> Hold(float seconds)
{
    co_await Wait::Seconds(seconds);
}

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

void LeaguesTransformationActorComponent::ConstructBase(ILeaguesSystem& system)
{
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
    if (m_System && m_Registered)
        m_System->UnregisterTransformationActor(*this);
    m_Registered = false;
}

void LeaguesTransformationInterfaceBlocker::OnCreate()
{
    LeaguesTransformationActorComponent::OnCreate();
    if (m_Blocker)
        m_Blocker.SetActive(false);
}

std::optional<Task<>> LeaguesTransformationInterfaceBlocker::StartTransformation(
    LeaguesSystemTransformation, const Json&)
{
    ++m_Count;
    if (m_Blocker)
        m_Blocker.SetActive(true);
    return Task<>{};
}

std::optional<Task<>> LeaguesTransformationInterfaceBlocker::FinishTransformation(
    LeaguesSystemTransformation, const Json&)
{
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
    if (transformation == m_Recording)
        m_Recorded.push_back(data);
    else if (transformation == m_Erasing && !m_Recorded.empty())
        m_Recorded.pop_back();
    return Task<>{};
}

void LeaguesTransformationRecorder::TryTriggerRecordedTransformation(ILeaguesSystemTransformationActor& actor) const
{
    if (!m_Recorded.empty())
        actor.StartTransformation(m_Recording, m_Recorded.back());
}

std::optional<Task<>> LeaguesTransformationAnimatorActor::StartTransformation(
    LeaguesSystemTransformation transformation, const Json&)
{
    if (transformation != m_Transformation || !m_Animator)
        return Task<>{};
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
    ScopeGuard idle([this] { m_Running = false; });
    try {
        co_await m_System->InitiateAndWaitTransformation(m_Transformation);
    } catch (const std::exception&) {
        // The hub told of the part that failed.
    }
}

} // namespace Features::Leagues
