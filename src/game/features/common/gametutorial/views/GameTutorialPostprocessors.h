#pragma once

#include "game/features/common/gametutorial/views/GameTutorialFieldComponent.h"

/// Components for the root of a tutorial's element or pointer. A tile that is not found is passed over.
namespace Features::GameTutorial {

/// Keeps an object on the centre of a tile.
class GameTutorialCenterTransformOnDomino : public GameTutorialFieldUser,
                                            public Tutorial::ITutorialLocationPostprocessor {
    Q_OBJECT
    FIELD(SceneObject, object, m_PlacedObject)
    // The position comes from `OverridePosition`.
    OPTIONAL_FIELD(bool, dynamicPosition, m_DynamicPosition, false)
    OPTIONAL_FIELD(bool, searchAnywhere, m_SearchAnywhere, false)
    OPTIONAL_FIELD(GameTutorialDominoPosition, dominoPosition, m_DominoPosition)
    OPTIONAL_FIELD(QPointF, finalShift, m_FinalShift)

public:
    void OverridePosition(const GameTutorialDominoPosition& dominoPosition);
    void Place();

    void ProcessSpawn(Tutorial::ITutorialLocation&, const SceneObject&) override { Place(); }

private:
    /// The board moves when the window changes.
    void OnUpdate() override;

    bool m_DynamicPositionUpdated = false;
    bool m_IsPlaced = false;
};

class GameTutorialCenterTransformOnHand : public GameTutorialFieldUser,
                                          public Tutorial::ITutorialLocationPostprocessor {
    Q_OBJECT
    FIELD(int, positionInHand, m_PositionInHand)

public:
    void ProcessSpawn(Tutorial::ITutorialLocation&, const SceneObject& spawnedObject) override;
};

/// Lifts tiles into the element, over the dimmer, where they can be tapped.
class GameTutorialDominoSelector : public GameTutorialFieldUser, public Tutorial::ITutorialLocationPostprocessor {
    Q_OBJECT
    FIELD(std::vector<GameTutorialDominoPosition>, dominoes, m_Dominoes)
    OPTIONAL_FIELD(bool, searchAnywhere, m_SearchAnywhere, false)
    OPTIONAL_FIELD(bool, ignoreRestoreParent, m_IgnoreRestoreParent, false)
    OPTIONAL_FIELD(bool, disableScale, m_DisableScale, false)

public:
    void ProcessSpawn(Tutorial::ITutorialLocation&, const SceneObject& spawnedObject) override;
    void ProcessDespawn(Tutorial::ITutorialLocation&, const SceneObject& despawnedObject) override;

private:
    struct LiftedDomino {
        MahjongGame::DominoButtonRef Button;
        SceneObject Parent;
        int SiblingIndex = 0;
    };

    void OnUpdate() override;

    std::vector<LiftedDomino> m_Lifted;
};

class GameTutorialUpdateScaleComponent : public Component, public Tutorial::ITutorialLocationPostprocessor {
    Q_OBJECT
    FIELD(float, desiredScale, m_DesiredScale)

public:
    void ProcessSpawn(Tutorial::ITutorialLocation&, const SceneObject& spawnedObject) override;
};

/// Moves a pointer to the tile that each stage waits for.
class GameTutorialFieldPointerUpdater : public Component, public Tutorial::ITutorialPointerPostprocessor {
    Q_OBJECT
    FIELD(Ref<GameTutorialCenterTransformOnDomino>, dominoCenterComponent, m_DominoCenterComponent)

public:
    void ProcessPointer(const Tutorial::ITutorialStageFinishCondition& stageFinishCondition) override;
};

} // namespace Features::GameTutorial
