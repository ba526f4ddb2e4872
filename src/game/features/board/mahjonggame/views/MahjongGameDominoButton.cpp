/*
 * Shows a tile's model as a face and turns pointer events into clicks. UpdateDomino stores the
 * model, builds a new face if the key differs, refreshes the view and hands the button to the new
 * face's animations. It needs Construct first, for the graphics factory. Most other methods read
 * the stored model unchecked, so they need an UpdateDomino before them; UpdateIfChanged and the
 * pointer handlers cope without a model.
 */
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"

#include "game/features/board/mahjonggame/AnimationsTimingStorage.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/graphics/IMahjongGameGraphicsFactory.h"
#include "game/features/board/mahjonggamevibration/IMahjongGameVibration.h"

namespace Features::MahjongGame {

REGISTER_QML_TYPE(MahjongGameDominoIconView)
REGISTER_QML_TYPE(MahjongGameDominoButton)

SceneObject InstantiateFace(const MahjongGameFace& face, const SceneObject& parent)
{
    const SceneObject object = Instantiate(face.Template, parent);
    object.FillParent();
    // A face without a picture of its own keeps the image of its template.
    if (const auto icon = object.Get<MahjongGameDominoIconView>(); icon && !face.Picture.empty())
        icon->Image()->SetSource(face.Picture);
    return object;
}

void MahjongGameDominoButton::Construct(IMahjongGameGraphicsFactory& graphicsFactory,
    MahjongGameVibration::IMahjongGameVibrationDominoSystem& vibrationDominoSystem, AnimationsTimingStorage& timings)
{
    m_MahjongGameGraphicsFactory = &graphicsFactory;
    m_VibrationDominoSystem = &vibrationDominoSystem;
    m_AnimationsTimingStorage = &timings;
}

void MahjongGameDominoButton::UpdateDomino(DominoPtr tile)
{
    m_Model = std::move(tile);
    // The model can be changed in place by others who hold it, so a snapshot is kept for
    // UpdateIfChanged to compare with.
    m_Shown = ShownOf(*m_Model);
    // A face keeps its animations, which know this button, for as long as it is shown.
    const bool isNewFace = m_FaceKey != m_Model->Key();
    if (isNewFace)
        InstantiateIcon();
    // Has to follow InstantiateIcon, since the updaters work on the icon found there.
    UpdateView();
    if (isNewFace)
        InitAnimations();
}

void MahjongGameDominoButton::UpdateIfChanged()
{
    if (m_Model && ShownOf(*m_Model) != m_Shown)
        UpdateDomino(m_Model);
}

MahjongGameDominoButton::Shown MahjongGameDominoButton::ShownOf(const MahjongDomino& tile)
{
    // Spares plain tiles the cost of building Json: their eight fields tell all. A tile that gains
    // an extension goes from empty to filled Json and so counts as changed.
    const bool isPlain = !tile.BoxTileExtension && tile.FeatureExtensions.empty();
    return {.Fields = {tile.Id, tile.Unlocked, tile.Type, tile.Size, tile.Position, tile.Weight, tile.LayerId,
                tile.Collected},
        .Extensions = isPlain ? Json() : tile.ToJson()};
}

void MahjongGameDominoButton::InstantiateIcon()
{
    m_Face.Destroy();
    const auto face = m_MahjongGameGraphicsFactory->GetIcon(*m_Model);
    // Remembered even if the factory has no face, so it isn't asked again until the key changes.
    m_FaceKey = m_Model->Key();
    m_Face = face ? InstantiateFace(*face, Object()) : SceneObject();
    m_Icon = m_Face ? m_Face.Get<MahjongGameDominoIconView>() : nullptr;
    // Without an icon view there is no animator either, and SetPressed then does nothing.
    m_Animator = m_Icon ? m_Face.Get<Animator>() : nullptr;
    m_Flight = m_Face ? m_Face.GetInChildren<DominoFlyAnimation>() : nullptr;
}

void MahjongGameDominoButton::InitAnimations()
{
    // The old entries belong to the face just destroyed. A face without an icon view leaves the
    // list empty, so TryGetAnimation finds nothing.
    m_AllowedAnimations.clear();
    if (m_Icon)
        m_AllowedAnimations = m_Face.GetAllInChildren<IDominoAnimation>();
    for (const auto& animation : m_AllowedAnimations)
        animation->Init(this);
}

void MahjongGameDominoButton::UpdateView()
{
    UpdateIconModelAndView();
    UpdateAdditionalModelAndView();
    m_ImagesView->Refresh();
    UpdateUnlockedView();
}

void MahjongGameDominoButton::UpdateIconModelAndView()
{
    if (const auto updater = m_Icon.As<IMahjongGameDominoCustomDominoUpdater>()) {
        updater->UpdateModel(m_Model);
        updater->UpdateView();
    }
    if (m_Icon)
        m_Face.SetAsFirstSibling();
}

void MahjongGameDominoButton::UpdateAdditionalModelAndView()
{
    for (const auto& updater : Object().GetAll<IMahjongGameDominoAdditionalFeatureUpdater>()) {
        // The icon may be null here, when the tile has no face.
        updater->Init(m_Icon);
        updater->UpdateModel(m_Model);
        updater->UpdateView();
    }
}

void MahjongGameDominoButton::UpdateUnlockedView()
{
    m_ImagesView->SetColor(AvailabilityColor());
    // Only collected tiles let the pointer through; a locked one still takes it, and the handlers
    // turn it down.
    Object().SetTakesPointer(!m_Model->Collected);
}

QColor MahjongGameDominoButton::AvailabilityColor() const
{
    // A collected tile is white even if it was still locked, so it isn't dimmed after leaving the
    // board.
    return m_Model->Unlocked || m_Model->Collected ? QColor(Qt::white) : m_DisabledColor;
}

void MahjongGameDominoButton::UpdateAvailabilityViewAnimated(float time)
{
    m_ImagesView->FadeColor(AvailabilityColor(), time, Ease::InOutQuart);
}

void MahjongGameDominoButton::SetIconEnableColor()
{
    // Ignores the tile's state; the next UpdateView sets the tint by availability again.
    m_ImagesView->SetColor(Qt::white);
}

void MahjongGameDominoButton::SetIconDisableColorWithAnimation()
{
    if (m_Icon && !m_Model->Unlocked)
        m_ImagesView->FadeColor(m_DisabledColor, MahjongConstants::DisableColorAnimationTime, Ease::OutQuad);
}

void MahjongGameDominoButton::Click()
{
    if (m_Clickable && !m_Model->Collected)
        OnButtonClick.SafeInvoke(DominoPtr(m_Model));
}

// More than a lookup: a match stops the animation handed out before, even if it is the same one.
// That lets a running "Fly" be played again, as its Play returns at once while in progress.
// Without a match the current one runs on.
Ref<IDominoAnimation> MahjongGameDominoButton::TryGetAnimation(std::string_view name)
{
    for (const auto& animation : m_AllowedAnimations) {
        if (animation && animation->AnimationType() == name) {
            StopCurrentAnim();
            m_CurrentAnimation = animation;
            return animation;
        }
    }
    return nullptr;
}

void MahjongGameDominoButton::StopCurrentAnim()
{
    if (m_CurrentAnimation)
        m_CurrentAnimation->Stop();
}

float MahjongGameDominoButton::GetFlyTime() const
{
    const auto timing = m_AnimationsTimingStorage->TryGetAnimationData(m_Model->Type, m_Model->Size);
    // No timing for this type and size gives 0, at which the fly animation resizes the tile
    // instead of scaling it.
    return timing ? timing->FlyAnimationTime : 0;
}

float MahjongGameDominoButton::GetDestroyTime() const
{
    const auto timing = m_AnimationsTimingStorage->TryGetAnimationData(m_Model->Type, m_Model->Size);
    return timing ? timing->DestroyAnimationTime : 0;
}

void MahjongGameDominoButton::OnPointerDown(const PointerEvent&)
{
    // Set before the checks, so a tile that gets unlocked while held can still be clicked on
    // release.
    m_PointerOnItem = true;
    if (!m_Model || !m_Model->Unlocked || m_Model->Collected || !m_Clickable)
        return;
    m_VibrationDominoSystem->PlayDominoClick(m_Model->Type, m_Model->Size);
    if (!m_ScaleBlocked)
        SetPressed(true);
}

void MahjongGameDominoButton::OnPointerExit(const PointerEvent&)
{
    m_PointerOnItem = false;
}

void MahjongGameDominoButton::OnPointerUp(const PointerEvent&)
{
    // Unconditionally: a tile that was covered or blocked while it was held must not stay pressed.
    SetPressed(false);
    // Pressing, sliding off and releasing gives no click, because the exit has cleared the flag.
    if (m_Model && m_Model->Unlocked && m_PointerOnItem)
        Click();
}

void MahjongGameDominoButton::SetPressed(bool isPressed)
{
    if (m_Animator)
        m_Animator->SetBool("Pressed", isPressed);
}

} // namespace Features::MahjongGame
