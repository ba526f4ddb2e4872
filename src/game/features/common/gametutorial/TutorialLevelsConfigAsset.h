#pragma once

#include "game/features/common/gametutorial/GameTutorialLevel.h"

/// Tutorials as they are written in assets. Any member may be left out; templates are asset keys.
namespace Features::GameTutorial {

class TutorialDecorationAsset {
public:
    Tutorial::TutorialElementPtr GetGraphicElement() const;

    RECORD(m_ElementId, m_Location, m_Decoration)

private:
    /// An element stays on the screen through consecutive stages that give it the same id.
    std::string m_ElementId;
    GameTutorialLocationTypes m_Location = GameTutorialLocationTypes::General;
    SceneTemplate m_Decoration;
};

class TutorialParticipantSpecificationAsset {
public:
    std::shared_ptr<const Tutorial::ITutorialParticipantSpecification> GetSpecification() const;

    RECORD(m_Id, m_HideBeforeAnimation)

private:
    GameTutorialParticipantTypes m_Id = GameTutorialParticipantTypes::GameZone;
    bool m_HideBeforeAnimation = false;
};

/// The first setting that is given counts; with none, any click finishes the stage.
class TutorialLevelStageFinishConditionAsset {
public:
    std::shared_ptr<const Tutorial::ITutorialStageFinishCondition> GetFinishCondition() const;

    RECORD(m_FinishOnElementClick, m_ElementToBeClicked, m_ForceFinishOnAnyClick, m_AutoTerminationTime, m_FinishEvents,
        m_DominoesInHandToPass, m_GameNotLost)

private:
    bool m_FinishOnElementClick = false;
    GameTutorialDominoPosition m_ElementToBeClicked;
    bool m_ForceFinishOnAnyClick = false;
    float m_AutoTerminationTime = 0;
    std::vector<GameTutorialEvents> m_FinishEvents;
    int m_DominoesInHandToPass = 0;
    bool m_GameNotLost = false;
};

class TutorialLevelStageAsset {
public:
    Tutorial::TutorialStagePtr GetStageConfig() const;

    RECORD(m_Description, m_ConcreteTutorialViewId, m_BackgroundElements, m_Participants, m_Decorations, m_HasPointer,
        m_PointerTemplate, m_FinishCondition, m_AllowClicksThrough, m_EarlyFinishTutorial)

private:
    /// The stage's name in analytics.
    std::string m_Description;
    std::string m_ConcreteTutorialViewId;
    std::vector<TutorialDecorationAsset> m_BackgroundElements;
    std::vector<TutorialParticipantSpecificationAsset> m_Participants;
    std::vector<TutorialDecorationAsset> m_Decorations;
    bool m_HasPointer = false;
    SceneTemplate m_PointerTemplate;
    TutorialLevelStageFinishConditionAsset m_FinishCondition;
    bool m_AllowClicksThrough = false;
    bool m_EarlyFinishTutorial = false;
};

class TutorialLevelAsset {
public:
    std::shared_ptr<GameTutorialLevel> GetLevelConfig() const;

    RECORD(m_Id, m_AssignedLevelId, m_GeneralDecorations, m_GeneralParticipants, m_GeneralPointer, m_Stages,
        m_TutorialIdsForceEnding, m_CheckNextTutorialOnFinish)

private:
    std::string m_Id;
    std::string m_AssignedLevelId;
    std::vector<TutorialDecorationAsset> m_GeneralDecorations;
    std::vector<TutorialParticipantSpecificationAsset> m_GeneralParticipants;
    SceneTemplate m_GeneralPointer;
    std::vector<TutorialLevelStageAsset> m_Stages;
    std::vector<std::string> m_TutorialIdsForceEnding;
    bool m_CheckNextTutorialOnFinish = false;
};

/// All tutorials, in the order of their priority: the asset's own, then by name those that features add, one a file,
/// in a folder named like the asset.
class TutorialLevelsConfigAsset {
public:
    static constexpr std::string_view ConfigPath = "TutorialLevelsConfigAsset";

    struct LoadResult {
        GameTutorialLevels Levels;
        /// The remote value's overrides always apply.
        bool IgnoreRemoteConfig = false;
    };

    /// Nothing when the asset is missing; throws when a file is damaged.
    static std::optional<LoadResult> Load();

    GameTutorialLevels GetLevels() const;

    RECORD(m_Configuration)

private:
    std::vector<TutorialLevelAsset> m_Configuration;
};

} // namespace Features::GameTutorial
