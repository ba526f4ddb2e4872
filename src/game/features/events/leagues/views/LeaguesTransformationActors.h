#pragma once

#include "engine/scene/Button.h"
#include "engine/scene/animation/Animator.h"
#include "game/features/events/leagues/LeaguesSystem.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"

namespace Features::Leagues {

/// A part of the league screen that plays its transformations. It takes part from its creation to its destruction; a
/// derived component calls `ConstructBase` from its `Construct` and the base's OnCreate and OnDestroy from its own.
class LeaguesTransformationActorComponent : public Component, public ILeaguesSystemTransformationActor {
    Q_OBJECT

public:
    const Owner& ActorOwner() const final { return *this; }
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override { return Task<>{}; }

protected:
    void ConstructBase(ILeaguesSystem& system);
    void OnCreate() override;
    void OnDestroy() override;
    ILeaguesSystem* LeaguesSystem() const { return m_System; }

private:
    ILeaguesSystem* m_System = nullptr;
    bool m_Created = false;
    bool m_Registered = false;
};

/// Holds the screen's input back while any transformation runs, so that no tap lands between its phases.
class LeaguesTransformationInterfaceBlocker : public LeaguesTransformationActorComponent {
    Q_OBJECT
    OPTIONAL_FIELD(SceneObject, blocker, m_Blocker)

public:
    void Construct(ILeaguesSystem& system) { ConstructBase(system); }
    int Order() const override { return std::numeric_limits<int>::max(); }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation, const Json&) override;
    std::optional<Task<>> FinishTransformation(LeaguesSystemTransformation, const Json&) override;
    int Count() const { return m_Count; }

private:
    void OnCreate() override;

    int m_Count = 0;
};

/// Keeps the data of every start of one kind until a start of another kind erases the last, so that a part created
/// later can catch up with the state the screen is in.
class LeaguesTransformationRecorder : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(LeaguesSystemTransformation, recordingTransformation, m_Recording)
    FIELD(LeaguesSystemTransformation, erasingTransformation, m_Erasing)

public:
    void Construct(ILeaguesSystem& system) { ConstructBase(system); }
    int Order() const override { return std::numeric_limits<int>::min(); }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json& data) override;
    LeaguesSystemTransformation RecordingTransformation() const { return m_Recording; }
    /// Starts the last recorded one on the actor, outside the hub.
    void TryTriggerRecordedTransformation(ILeaguesSystemTransformationActor& actor) const;

private:
    std::vector<Json> m_Recorded;
};

/// Plays an animator parameter for one kind of transformation and holds the run for its clip's time.
class LeaguesTransformationAnimatorActor : public LeaguesTransformationActorComponent {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(LeaguesSystemTransformation, transformation, m_Transformation)
    FIELD(std::string, key, m_Key)
    /// Sets the boolean `key` instead of the trigger: true, or false with `invert`.
    OPTIONAL_FIELD(bool, notTrigger, m_NotTrigger, false)
    OPTIONAL_FIELD(bool, invert, m_Invert, false)
    OPTIONAL_FIELD(float, animationTime, m_AnimationTime, 0.0f)
    OPTIONAL_FIELD(int, order, m_Order, 0)
    /// Replays the recorded state of its kind when it starts, for a part created after it.
    OPTIONAL_FIELD(Ref<LeaguesTransformationRecorder>, recorder, m_Recorder)
    /// What its clip brings into view, rasterised before the clip starts, so that the frame that shows it only draws.
    OPTIONAL_FIELD(SceneObject, rasterAhead, m_RasterAhead)

public:
    void Construct(ILeaguesSystem& system) { ConstructBase(system); }
    int Order() const override { return m_Order; }
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation transformation, const Json& data) override;

private:
    void OnStart() override;
};

/// Makes the league screen, a template that is large beside the lobby's other parts, inside its object: across frames
/// once the lobby has settled and shows nothing over it, or at once when a transformation opens it before then, which
/// waits for it. The screen's parts then play every opening as they always did.
class LeaguesScreenMaker : public LeaguesTransformationActorComponent {
    Q_OBJECT
    FIELD(std::string, screen, m_Template)
    /// Takes the lobby's taps while an opening waits for the screen.
    OPTIONAL_FIELD(SceneObject, blocker, m_Blocker)

public:
    void Construct(ILeaguesSystem& system, Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& display)
    {
        ConstructBase(system);
        m_Popups = &popups;
        m_Display = &display;
    }
    int Order() const override { return 0; }
    std::optional<Task<>> PrepareTransformation(LeaguesSystemTransformation transformation, const Json&) override;
    std::optional<Task<>> StartTransformation(LeaguesSystemTransformation, const Json&) override { return Task<>{}; }
    SceneObject Made() const { return m_Made; }

private:
    void OnCreate() override;
    void OnStart() override;
    Task<> MakeOnceSettled();
    /// Ends once the screen is there, or its making failed.
    Task<> Make();
    Task<> Waited();

    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem* m_Display = nullptr;
    SceneObject m_Made;
    bool m_Making = false;
    bool m_Failed = false;
    int m_Waiting = 0;
};

/// A button that starts a transformation.
class LeaguesStartTransformationButton : public Component {
    Q_OBJECT
    FIELD(Ref<Button>, button, m_Button)
    FIELD(LeaguesSystemTransformation, transformation, m_Transformation)

public:
    void Construct(ILeaguesSystem& system) { m_System = &system; }

private:
    void OnStart() override;
    Task<> Run();

    ILeaguesSystem* m_System = nullptr;
    bool m_Running = false;
};

} // namespace Features::Leagues
