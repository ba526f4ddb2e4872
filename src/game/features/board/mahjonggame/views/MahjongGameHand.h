#pragma once

#include "game/features/board/mahjonggame/IMahjongGameSystem.h"
#include "game/features/board/mahjonggame/IMahjongService.h"
#include "game/features/board/mahjonggame/views/HandViewSetuper.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"

#include <map>

namespace Kestrel::Platform::SoundSystem {
class ISoundSystem;
}
namespace Kestrel::Template::Configs {
class IConfigService;
}
namespace Features::BoosterMagnet {
class IBoosterMagnetSystem;
}
namespace Features::Levels {
class ILevelsService;
}

namespace Features::MahjongGame {

/// Shows the hand. It follows the rules at its own pace: picked tiles fly to their slots, the others glide
/// aside, and a matched group stays until nothing flies any more.
class MahjongGameHand : public Component {
    Q_OBJECT
    FIELD(Ref<Animator>, animator, m_Animator)
    FIELD(SceneObject, dominoesHolder, m_DominoesHolder)
    FIELD(SceneObject, destroyingDominoesHolder, m_DestroyingDominoesHolder)
    FIELD(Ref<HandViewSetuper>, setuper, m_HandViewSetuper)
    FIELD(SceneTemplate, cellWarning, m_CellWarningAnimationTemplate)
    FIELD(SceneTemplate, lastCellWarning, m_LastCellWarningAnimationTemplate)
    FIELD(SceneTemplate, eightCellWarning, m_EightCellWarningAnimationTemplate)
    FIELD(SceneObject, warningHolder, m_HandOverflowAnimationHolder)
    FIELD(float, offset, m_Offset)
    OPTIONAL_FIELD(float, movementCheckThreshold, m_MovementCheckThreshold, 0.5f)
    FIELD(float, dominoSpeed, m_DominoSpeed)
    // For tiles two cells wide, and for all others.
    FIELD(std::vector<QSizeF>, dominoesSize, m_DominoesSize)

public:
    void Construct(IMahjongService& mahjongService, Kestrel::Platform::SoundSystem::ISoundSystem& soundSystem,
        MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrationDominoSystem,
        IMahjongGameSystem& mahjongGameSystem, Kestrel::Template::Configs::IConfigService& configService,
        BoosterEightCell::IBoosterEightCellService& eightCellService, BoosterMagnet::IBoosterMagnetSystem& magnetSystem,
        Levels::ILevelsService& levelsService);

    /// The buttons in slot order. Whoever takes one away removes it from here.
    DominoButtonList& DominoesInHand();

    /// Takes the button in at its tile's slot, with a flight unless `immediately`.
    void AddDominoToHand(DominoButtonRef button, bool immediately);
    /// Plays one of the button's animations, if it has it, and counts the button as flying until that ends.
    void PlayDominoAnimation(const DominoButtonRef& button, std::string_view name, ParamMap parameters);
    /// For flights that others run: the hand leaves the button alone, and clears nothing, until it is removed again.
    void AddDominoToAnimationProgress(const DominoButtonRef& button);
    void RemoveDominoFromAnimationProgress(DominoButtonRef button);
    /// Aims the running flights at their tiles' slots again.
    void ChangeEndValues();
    /// The centre of the slot that the button's tile has, on the canvas.
    QPointF GetWorldTargetPositionOfButton(const DominoButtonRef& button);
    /// The size that the tile has in its slot, inside the tiles' holder.
    QSizeF SizeInHand(const MahjongDomino& tile) const;

    void SetupHand();
    void ForceUpdateDominoIndex(int oldIndex, int newIndex);
    /// Puts the buttons in the order of the rules' hand; those whose tile has left it leave the list.
    void UpdateIndexes();
    Task<> FireDominoesInHand(DominoList tiles);
    /// The button belongs to a matched group that has not vanished yet.
    bool IsBeingCleared(const DominoButtonRef& button) const;
    /// Destroys the buttons of tiles that left the hand without a match, as they do when a new map starts.
    void RemoveLeftovers();
    void ClearDominoesInHand();

signals:
    /// The tiles of a matched group vanish, with their centres there in the tiles' holder, in the group's order.
    void matchCleared(QVariantList centres);

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    MahjongHand& Hand() const { return m_MahjongService->MahjongHand(); }
    int GetGraphicIndexOf(const MahjongDomino& tile);
    QPointF GetPosition(int index);
    qreal WidthOfSlot(const DominoButtonRef& button) const;
    void Glide();
    void Land(IDominoAnimation& animation, const DominoButtonRef& button);
    bool IsFireHeld() const;
    void PlayMatch(const DominoButtonList& group);
    void ReportAnimations();
    void ResetForLevel();

    void UpdateWarning();
    Task<> UpdateHighlightAnimationsAfterMovement(bool immediately);
    bool IsSettledAt(std::int64_t weight);
    SceneObject CreateHighlight(int slot);

    IMahjongService* m_MahjongService = nullptr;
    Kestrel::Platform::SoundSystem::ISoundSystem* m_SoundSystem = nullptr;
    MahjongGameVibration::IMahjongGameVibrationDominoSystem* m_VibrationDominoSystem = nullptr;
    IMahjongGameSystem* m_MahjongGameSystem = nullptr;
    Kestrel::Template::Configs::IConfigService* m_ConfigService = nullptr;
    BoosterEightCell::IBoosterEightCellService* m_BoosterEightCellService = nullptr;
    BoosterMagnet::IBoosterMagnetSystem* m_BoosterMagnetSystem = nullptr;
    Levels::ILevelsService* m_LevelsService = nullptr;

    DominoButtonList m_DominoesInHand;
    DominoButtonList m_DominoesAnimationInProgress;
    DominoButtonList m_DominoesToFire;
    int m_RunningClears = 0;
    bool m_DominoesInMovement = false;

    std::optional<MahjongHandOverflowAnimationConfig> m_MahjongHandOverflowAnimationConfig;
    // Both by slot number, from 1.
    std::map<int, SceneObject> m_HighlightObjects;
    std::map<int, bool> m_EnabledHighlightAnimation;
    CancellationTokenSource m_HighlightRefresh;
};

} // namespace Features::MahjongGame
