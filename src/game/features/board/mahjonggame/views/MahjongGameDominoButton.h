#pragma once

#include "engine/scene/Input.h"
#include "game/features/board/mahjonggame/views/DominoAnimations.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoIconView.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoImagesView.h"

namespace Features::MahjongGameVibration {
class IMahjongGameVibrationDominoSystem;
}

namespace Features::MahjongGame {

class AnimationsTimingStorage;
class IMahjongGameGraphicsFactory;
struct MahjongGameFace;

class IMahjongGameDominoViewUpdater {
public:
    virtual ~IMahjongGameDominoViewUpdater() = default;

    /// Full colour at once, even for a covered tile.
    virtual void SetIconEnableColor() = 0;
    /// Dims a covered tile gradually.
    virtual void SetIconDisableColorWithAnimation() = 0;
};

/// One tile, on the board or in the hand. Its template is "MahjongGame/Domino"; the face fills whatever size
/// the object is given.
class MahjongGameDominoButton : public Component, public IPointerHandler, public IMahjongGameDominoViewUpdater {
    Q_OBJECT
    FIELD(Ref<MahjongGameDominoImagesView>, imagesView, m_ImagesView)
    FIELD(QColor, disabledColor, m_DisabledColor)

public:
    Event<DominoPtr> OnButtonClick;

    void Construct(IMahjongGameGraphicsFactory& graphicsFactory,
        MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrationDominoSystem,
        AnimationsTimingStorage& timings);

    /// Null until the first `UpdateDomino`.
    const DominoPtr& Model() const { return m_Model; }
    const Ref<MahjongGameDominoIconView>& Icon() const { return m_Icon; }
    /// The face's root and its animator, found as the face was made; empty without a face.
    const SceneObject& Face() const { return m_Face; }
    const Ref<Animator>& FaceAnimator() const { return m_Animator; }

    /// Shows this tile from now on. The face is made anew only when the tile looks different.
    void UpdateDomino(DominoPtr tile);
    /// As `UpdateDomino` with the same tile, but only when something of it has changed since it was last shown.
    void UpdateIfChanged();
    void UpdateView();
    /// Fades to the covered or the free look.
    void UpdateAvailabilityViewAnimated(float time);
    void SetIconEnableColor() override;
    void SetIconDisableColorWithAnimation() override;

    /// Suppresses the press animation.
    void BlockScale(bool isBlocked) { m_ScaleBlocked = isBlocked; }
    void ChangeClickableState(bool isClickable) { m_Clickable = isClickable; }
    bool IsClickable() const { return m_Clickable; }
    void Click();

    /// Empty when the face has no such animation; otherwise the one taken before is stopped.
    Ref<IDominoAnimation> TryGetAnimation(std::string_view name);
    void StopCurrentAnim();
    /// The face's flight, found once for each face; empty when it has none.
    const Ref<DominoFlyAnimation>& Flight() const { return m_Flight; }
    float GetFlyTime() const;
    float GetDestroyTime() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event = {}) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void InstantiateIcon();
    void InitAnimations();
    void UpdateIconModelAndView();
    void UpdateAdditionalModelAndView();
    void UpdateUnlockedView();
    QColor AvailabilityColor() const;
    void SetPressed(bool isPressed);

    IMahjongGameGraphicsFactory* m_MahjongGameGraphicsFactory = nullptr;
    MahjongGameVibration::IMahjongGameVibrationDominoSystem* m_VibrationDominoSystem = nullptr;
    const AnimationsTimingStorage* m_AnimationsTimingStorage = nullptr;

    DominoPtr m_Model;
    /// All of the model, as `UpdateDomino` last showed it.
    struct Shown {
        std::tuple<int, bool, std::string, Vector2Int, Vector2Int, int, int, bool> Fields;
        Json Extensions; // all of the tile, written out, when it has extensions
        bool operator==(const Shown&) const = default;
    };
    static Shown ShownOf(const MahjongDomino& tile);
    Shown m_Shown;
    /// What the face was made for; the model can change under it.
    std::optional<DominoKeyStruct> m_FaceKey;
    SceneObject m_Face;
    Ref<MahjongGameDominoIconView> m_Icon;
    Ref<Animator> m_Animator;
    std::vector<Ref<IDominoAnimation>> m_AllowedAnimations;
    Ref<IDominoAnimation> m_CurrentAnimation;
    Ref<DominoFlyAnimation> m_Flight;
    bool m_Clickable = true;
    bool m_PointerOnItem = false;
    bool m_ScaleBlocked = false;
};

/// Makes a face, as the graphics factory describes it, that fills `parent`.
SceneObject InstantiateFace(const MahjongGameFace& face, const SceneObject& parent);

} // namespace Features::MahjongGame
