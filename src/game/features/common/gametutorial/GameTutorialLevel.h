/*
 * Implements the template's tutorial interfaces with plain data: a level holds stages, and both
 * hold decorations and participants. Stages and levels are built by filling a Data struct and
 * moving it in, after which the getters hand out views of it. The one later change is a level's
 * remote overrides, applied before the level goes to the tutorial service. No values are checked
 * here, so whoever fills the structs must see to it that they are complete.
 */
#pragma once

#include "game/features/common/gametutorial/GameTutorialConditions.h"

namespace Features::GameTutorial {

// Ties a scene template to a place on the screen, with the game's own enum as the location type.
class GameTutorialGraphicElement : public Tutorial::IGenericTutorialGraphicElement<GameTutorialLocationTypes> {
public:
    GameTutorialGraphicElement(std::string elementId, GameTutorialLocationTypes locationId, SceneTemplate object)
        : m_ElementId(std::move(elementId)), m_LocationId(locationId), m_Object(std::move(object))
    {
    }

    // Returned by reference, so the result is valid only as long as the element lives.
    const std::string& ElementId() const override { return m_ElementId; }
    GameTutorialLocationTypes LocationId() const override { return m_LocationId; }
    const SceneTemplate& Object() const override { return m_Object; }

private:
    std::string m_ElementId;
    GameTutorialLocationTypes m_LocationId;
    SceneTemplate m_Object;
};

// Names a participant of a tutorial by the game's own enum, behind an interface that doesn't know
// that type.
class GameTutorialParticipantSpecification : public Tutorial::ITutorialParticipantSpecification {
public:
    GameTutorialParticipantSpecification(GameTutorialParticipantTypes id, bool stopsBeforeAnimation)
        : m_Id(id), m_StopsBeforeAnimation(stopsBeforeAnimation)
    {
    }

    // The std::any holds a GameTutorialParticipantTypes, so a reader must cast to exactly that
    // type; std::any_cast by value throws for another, even for the enum's underlying integer.
    std::any ParticipantId() const override { return m_Id; }
    bool StopParticipateBeforeAnimation() const override { return m_StopsBeforeAnimation; }

private:
    GameTutorialParticipantTypes m_Id;
    bool m_StopsBeforeAnimation;
};

/// The game's stages have no routes.
class GameTutorialLevelStage : public Tutorial::ITutorialLevelStage {
public:
    // Named fields take the place of a long constructor. A field that is left out keeps its
    // default: no pointer, no clicks let through, and a tutorial not marked as finished.
    struct Data {
        std::string Id;
        std::string ConcreteTutorialViewId;
        Tutorial::TutorialElements BackgroundElements;
        Tutorial::TutorialElements Decorations;
        Tutorial::TutorialParticipantSpecifications Participants;
        // Separate from PointerTemplate: setting the template alone leaves HasPointer() false.
        bool HasPointer = false;
        SceneTemplate PointerTemplate;
        // Must be set before the stage is used, since FinishCondition() dereferences it without a
        // check. Being shared and const, one condition can serve several stages.
        std::shared_ptr<const Tutorial::ITutorialStageFinishCondition> FinishCondition;
        bool AllowClicksThrough = false;
        bool MarkTutorialAsFinished = false;
    };

    // Takes the data by value and moves it, so a caller that passes a temporary or uses std::move
    // avoids copying the lists.
    explicit GameTutorialLevelStage(Data data) : m_Data(std::move(data)) {}

    const std::string& Id() const override { return m_Data.Id; }
    const std::string& ConcreteTutorialViewId() const override { return m_Data.ConcreteTutorialViewId; }
    const Tutorial::TutorialElements& BackgroundElements() const override { return m_Data.BackgroundElements; }
    const Tutorial::TutorialElements& Decorations() const override { return m_Data.Decorations; }
    const Tutorial::TutorialParticipantSpecifications& Participants() const override { return m_Data.Participants; }
    bool HasPointer() const override { return m_Data.HasPointer; }
    const SceneTemplate& PointerTemplate() const override { return m_Data.PointerTemplate; }
    const Tutorial::ITutorialStageFinishCondition& FinishCondition() const override { return *m_Data.FinishCondition; }
    // Built afresh and empty, in step with the zero below: there are no routes, so none has to be
    // finished.
    Tutorial::TutorialRoutes Routes() const override { return {}; }
    int AmountOfRoutesToFinish() const override { return 0; }
    bool AllowClicksThrough() const override { return m_Data.AllowClicksThrough; }
    bool MarkTutorialAsFinished() const override { return m_Data.MarkTutorialAsFinished; }

private:
    Data m_Data;
};

// A whole tutorial: the stages, with the decorations, participants and pointer that are general to
// them. GameTutorialInitCommand finds the override for it by Id, so ids should differ within one
// set of tutorials.
class GameTutorialLevel : public Tutorial::ITutorialLevel {
public:
    struct Data {
        std::string Id;
        // Text and not a number, like the result of GetActiveLevelId, so it has room for keywords
        // as well as a level.
        std::string ActivationLevel;
        Tutorial::TutorialElements GeneralDecorations;
        Tutorial::TutorialParticipantSpecifications GeneralParticipants;
        SceneTemplate GeneralPointer;
        Tutorial::TutorialStages Stages;
        std::vector<std::string> TutorialIdsForceEnding;
        bool CheckNextTutorialOnFinish = false;
    };

    explicit GameTutorialLevel(Data data) : m_Data(std::move(data)) {}

    const std::string& Id() const override { return m_Data.Id; }
    const std::string& ActivationLevel() const override { return m_Data.ActivationLevel; }
    const Tutorial::TutorialElements& GeneralDecorations() const override { return m_Data.GeneralDecorations; }
    const Tutorial::TutorialParticipantSpecifications& GeneralParticipants() const override
    {
        return m_Data.GeneralParticipants;
    }
    const SceneTemplate& GeneralPointer() const override { return m_Data.GeneralPointer; }
    const Tutorial::TutorialStages& Stages() const override { return m_Data.Stages; }
    const std::vector<std::string>& TutorialIdsForceEnding() const override { return m_Data.TutorialIdsForceEnding; }

    /// The board looks for another tutorial when this one has finished or was terminated.
    bool CheckNextTutorialOnFinish() const { return m_Data.CheckNextTutorialOnFinish; }

    // Replaces both values together, so an override can't leave one of them as built in. A caller
    // that means to change only the activation level must pass the current flag too, or a tutorial
    // with true would be switched to whatever the override holds.
    void ApplyRemoteOverrides(std::string activationLevel, bool checkNextTutorialOnFinish)
    {
        // The string is replaced in place, so a reference obtained earlier from ActivationLevel()
        // shows the new text.
        m_Data.ActivationLevel = std::move(activationLevel);
        m_Data.CheckNextTutorialOnFinish = checkNextTutorialOnFinish;
    }

private:
    Data m_Data;
};

using GameTutorialLevels = std::vector<std::shared_ptr<GameTutorialLevel>>;

} // namespace Features::GameTutorial
