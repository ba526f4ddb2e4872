/*
 * Adjusts a tutorial's element or pointer to the board when it is spawned or when a stage names
 * its tile. Placement goes through the tile lookup of `GameTutorialFieldUser` and is repeated on
 * each update. The selector instead moves the tiles themselves into the element and remembers
 * where each came from, so that despawning can put them back. The pointer updater reads positions
 * from a stage's finish condition and hands them to the centring component.
 */
#include "game/features/common/gametutorial/views/GameTutorialPostprocessors.h"

#include <QQuickItem>

#include <ranges>

namespace Features::GameTutorial {

REGISTER_QML_TYPE(GameTutorialCenterTransformOnDomino)
REGISTER_QML_TYPE(GameTutorialCenterTransformOnHand)
REGISTER_QML_TYPE(GameTutorialDominoSelector)
REGISTER_QML_TYPE(GameTutorialUpdateScaleComponent)
REGISTER_QML_TYPE(GameTutorialFieldPointerUpdater)

void GameTutorialCenterTransformOnDomino::OverridePosition(const GameTutorialDominoPosition& dominoPosition)
{
    m_DominoPosition = dominoPosition;
    m_DynamicPositionUpdated = true;
}

void GameTutorialCenterTransformOnDomino::Place()
{
    // `ProcessSpawn` comes through here too, so a dynamic position has to be supplied before the
    // object spawns. One override is enough; later calls reuse the latest.
    if (m_DynamicPosition && !m_DynamicPositionUpdated)
        throw InvalidOperationException("Can't use dynamic position without updating it first");

    // Set before the lookup, so a tile that is not found yet is looked for again on the next
    // update.
    m_IsPlaced = true;
    if (const auto tile = FindDomino(m_DominoPosition, m_SearchAnywhere))
        m_PlacedObject.SetWorldPosition(tile->Object().WorldPosition() + m_FinalShift);
}

void GameTutorialCenterTransformOnDomino::OnUpdate()
{
    if (m_IsPlaced)
        Place();
}

void GameTutorialCenterTransformOnHand::ProcessSpawn(Tutorial::ITutorialLocation&, const SceneObject& spawnedObject)
{
    // With no board, or fewer than two tiles in hand, the object stays where it is.
    if (const auto slot = FieldComponent() ? FieldComponent()->GetInHandPosition(m_PositionInHand) : std::nullopt)
        spawnedObject.SetWorldPosition(QRectF(*slot, FieldComponent()->GetHandDominoSize()).center());
}

void GameTutorialDominoSelector::ProcessSpawn(Tutorial::ITutorialLocation&, const SceneObject& spawnedObject)
{
    m_Lifted.clear();
    for (const GameTutorialDominoPosition& position : m_Dominoes) {
        const auto button = FindDomino(position, m_SearchAnywhere);
        if (!button)
            continue;
        const SceneObject& tile = button->Object();
        // Parent and index must be read before `SetParent` changes them.
        m_Lifted.push_back({button, tile.Parent(), tile.SiblingIndex()});
        tile.SetParent(spawnedObject);
        if (m_DisableScale)
            button->BlockScale(true);
    }
}

void GameTutorialDominoSelector::ProcessDespawn(Tutorial::ITutorialLocation&, const SceneObject& despawnedObject)
{
    // Emptied first, so a repeated despawn or a later update finds nothing to handle.
    const auto lifted = std::exchange(m_Lifted, {});
    // Each index was taken after the earlier tiles had left, so only the reverse order restores
    // them. Neighbours at 2 and 3 are both recorded as 2; putting the second back at 2 and then
    // the first at 2 gives the old order.
    for (const auto& [button, parent, siblingIndex] : lifted | std::views::reverse) {
        if (!button)
            continue;
        if (m_DisableScale)
            button->BlockScale(false);
        // A tile that was picked meanwhile belongs to the hand.
        if (!m_IgnoreRestoreParent && parent && button->Item()->parentItem() == despawnedObject.Item()) {
            button->Object().SetParent(parent);
            button->Object().SetSiblingIndex(siblingIndex);
        }
    }
}

void GameTutorialDominoSelector::OnUpdate()
{
    // The board was replaced, and a tap on a tile of the old one would never finish the stage.
    const bool isStranded = std::ranges::any_of(m_Lifted, [this](const LiftedDomino& lifted) {
        // A lost parent alone is not enough: a tile that has since moved out of this item is
        // ignored.
        return !lifted.Parent && lifted.Button && lifted.Button->Item()->parentItem() == Item();
    });
    if (isStranded)
        TutorialSystem().TerminateTutorial();
}

void GameTutorialUpdateScaleComponent::ProcessSpawn(Tutorial::ITutorialLocation&, const SceneObject& spawnedObject)
{
    spawnedObject->setScale(m_DesiredScale);
}

void GameTutorialFieldPointerUpdater::ProcessPointer(
    const Tutorial::ITutorialStageFinishCondition& stageFinishCondition)
{
    std::vector<GameTutorialDominoPosition> positions;
    if (const auto* click = stageFinishCondition.Cast<GameTutorialDominoClickCondition>())
        positions = click->Positions;
    else if (const auto* anyClick = stageFinishCondition.Cast<GameTutorialDominoAnyClickCondition>())
        positions = anyClick->Positions;

    // Only the first position is pointed at, even if several tiles would do. Other kinds of
    // condition leave the pointer's target unchanged.
    if (!positions.empty()) {
        m_DominoCenterComponent->OverridePosition(positions.front());
        m_DominoCenterComponent->Place();
    }
}

} // namespace Features::GameTutorial
