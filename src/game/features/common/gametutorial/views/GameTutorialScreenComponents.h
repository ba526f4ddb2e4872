#pragma once

#include "engine/core/SignalBus.h"
#include "game/features/common/gametutorial/GameTutorialConditions.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/platform/popupmanager/IPopupManager.h"
#include "kestrel/template/liveops/automaticdisplay/ILiveOpsAutomaticDisplaySystem.h"
#include "kestrel/template/tutorial/ITutorialSystem.h"
#include "kestrel/template/tutorial/views/TutorialLocation.h"
#include "kestrel/template/tutorial/views/TutorialParticipant.h"

/// What screens and popups declare to take part in tutorials.
namespace Features::GameTutorial {

class GameTutorialLocation : public Tutorial::GenericTutorialLocation<GameTutorialLocationTypes> {
    Q_OBJECT
    FIELD(GameTutorialLocationTypes, location, m_Location)

public:
    GameTutorialLocationTypes Location() const override { return m_Location; }
};

class GameTutorialParticipant : public Tutorial::GenericTutorialParticipant<GameTutorialParticipantTypes> {
    Q_OBJECT
    FIELD(GameTutorialParticipantTypes, participant, m_Id)

public:
    GameTutorialParticipantTypes ParticipantId() const override { return m_Id; }
};

/// Reports a game event to the running tutorial.
class GameTutorialEventTrigger : public Component {
    Q_OBJECT
    FIELD(GameTutorialEvents, tutorialEvent, m_TutorialEvent)
    OPTIONAL_FIELD(bool, triggerOnStart, m_TriggerOnStart, false)
    OPTIONAL_FIELD(bool, triggerOnDestroy, m_TriggerOnDestroy, false)

public:
    void Construct(Tutorial::ITutorialSystem& tutorialSystem) { m_TutorialSystem = &tutorialSystem; }

    Q_INVOKABLE void TriggerEvent();

private:
    void OnStart() override;
    void OnDestroy() override;

    Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
};

/// Starts a tutorial when the lobby is up and again whenever the last popup over it has closed, since the lobby's
/// tutorials wait until no popup covers it, or, while the lobby's automatic display goes on, once that is over; and
/// ends it when the lobby goes.
class GameTutorialLobbyComponent : public Component {
    Q_OBJECT

public:
    void Construct(Tutorial::ITutorialSystem& tutorialSystem, Kestrel::Platform::Navigator::INavigator& navigator,
        Kestrel::Platform::PopupManager::IPopupManager& popups,
        Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem& display);

    /// For a tutorial that goes on on the next screen.
    void DoNotTerminateTutorialOnDestroy() { m_TerminateTutorialOnDestroy = false; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    Task<> AskOnceTheDisplayIsOver();

    Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
    Kestrel::Platform::Navigator::INavigator* m_Navigator = nullptr;
    Kestrel::Platform::PopupManager::IPopupManager* m_Popups = nullptr;
    Kestrel::Template::Features::LiveOps::AutomaticDisplay::ILiveOpsAutomaticDisplaySystem* m_Display = nullptr;
    bool m_TerminateTutorialOnDestroy = true;
    /// The lobby's navigation has completed and no other has begun.
    bool m_IsUp = false;
    bool m_IsWaiting = false;
};

class GameTutorialLobbyScrollStateChanger : public Component {
    Q_OBJECT
    FIELD(bool, scrollEnabled, m_ScrollEnabled)
    // Instead of at its start.
    OPTIONAL_FIELD(bool, fireOnDestroy, m_FireOnDestroy, false)

public:
    void Construct(SignalBus& signalBus) { m_SignalBus = &signalBus; }

private:
    void OnStart() override;
    void OnDestroy() override;

    SignalBus* m_SignalBus = nullptr;
};

/// Switches layout groups off during a tutorial or one stage of it. An empty id stands for any.
class GameTutorialDisableLayoutForTutorialComponent : public Component, public Tutorial::ITutorialSystemObserver {
    Q_OBJECT
    FIELD(std::vector<Ref<Component>>, layoutsToDisable, m_LayoutsToDisable)
    OPTIONAL_FIELD(std::string, concreteTutorialIdToReact, m_ConcreteTutorialIdToReact)
    OPTIONAL_FIELD(std::string, concreteStageIdToReact, m_ConcreteStageIdToReact)

    using LevelPtr = Tutorial::TutorialLevelPtr;
    using StagePtr = Tutorial::TutorialStagePtr;
    using View = Tutorial::ITutorialSystemView;

public:
    void Construct(Tutorial::ITutorialSystem& tutorialSystem) { m_TutorialSystem = &tutorialSystem; }

    Task<> TutorialStarted(LevelPtr level, View*) override;
    Task<> StageStarted(LevelPtr level, StagePtr stage, View*) override;
    Task<> StageFinished(LevelPtr, StagePtr finishedStage, Tutorial::TutorialStages, View*) override;
    Task<> TutorialFinished(LevelPtr level, View*) override;
    void TutorialTerminated(LevelPtr level, StagePtr stage, View*) override;

private:
    void OnStart() override;
    void OnDestroy() override { m_TutorialSystem->RemoveObserver(*this); }

    void Apply(const LevelPtr& level, const StagePtr& stage, bool isEnabled);

    Tutorial::ITutorialSystem* m_TutorialSystem = nullptr;
    StagePtr m_LastFinishedStage;
};

} // namespace Features::GameTutorial
