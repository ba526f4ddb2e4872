/*
 * Lays a gold icon over the face of a gold tile and keeps its countdown ring in step with the
 * tile. A view update makes the icon when the tile differs from the one it was made for, then
 * passes the tile to the ring. Separately, the service's event for a counted tile reaches each
 * button, and the one showing that tile fires a signal with its place and size, which starts the
 * trail to the bar. Construct must come before OnStart, and a face and a tile before the first
 * update of the view.
 */
#include "game/features/board/golddominoeschest/views/GoldDominoesChestDominoButton.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestConstants.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestDominoFeatureExtension.h"
#include "game/features/board/golddominoeschest/GoldDominoesChestSignals.h"

namespace Features::GoldDominoesChest {
namespace {

using namespace MahjongGame;

constexpr float SegmentFadeTime = 1;

} // namespace

REGISTER_QML_TYPE(GoldDominoesChestDominoProgressAnimator)
REGISTER_QML_TYPE(GoldDominoesChestDominoButton)

void GoldDominoesChestDominoProgressAnimator::UpdateDomino(const MahjongDomino& tile)
{
    if (tile.Collected) {
        HideRing();
        return;
    }
    // The flag is touched only once the tile is unlocked, so the trigger fires at the first such
    // update and not again for this icon.
    if (tile.Unlocked && !std::exchange(m_AlreadyAppeared, true))
        m_Animator->SetTrigger(GoldDominoesChestConstants::GoldDominoesChestAppearAnimationName);

    const auto gold = tile.TryGetExtension<GoldDominoesChestDominoFeatureExtension>();
    if (!gold)
        return;
    // Reached with the tile still on the board, so a gold tile that is marked as collected shows
    // no ring even when the tile itself is not.
    if (gold->Expired() || gold->Collected) {
        HideRing();
        return;
    }
    // With three segments and a ProgressState of 2, segments 0 and 1 are lit and segment 2 fades
    // out.
    for (std::size_t index = 0; index < m_Progress.size(); ++index)
        ShowSegment(index, std::cmp_less(index, gold->ProgressState));
}

void GoldDominoesChestDominoProgressAnimator::HideRing()
{
    for (const auto* parts : {&m_Progress, &m_ProgressShadow, &m_ProgressParticles}) {
        for (const SceneObject& part : *parts)
            part.SetActive(false);
    }
}

void GoldDominoesChestDominoProgressAnimator::ShowSegment(std::size_t index, bool isLit)
{
    const SceneObject& segment = m_Progress[index];
    // A fade still running from an earlier update would otherwise go on dimming a segment that is
    // lit again.
    Tweens::Kill(segment);
    if (isLit) {
        // An undo can bring a lost step back.
        segment.SetActive(true);
        segment->setOpacity(1);
    } else if (segment->opacity() > 0) {
        Tweens::Fade(segment, 0, SegmentFadeTime);
    }

    if (index < m_ProgressShadow.size())
        m_ProgressShadow[index].SetActive(isLit);
    // Each segment needs its particles, as at() throws when that list is shorter. The shadows are
    // checked against their size instead.
    m_ProgressParticles.at(index).SetActive(!isLit);
}

void GoldDominoesChestDominoButton::Construct(IGoldDominoesChestGraphicsFactory& goldFactory,
    IMahjongGameGraphicsFactory& faceFactory, IGoldDominoesChestService& service, SignalBus& signalBus)
{
    m_GoldFactory = &goldFactory;
    m_FaceFactory = &faceFactory;
    m_Service = &service;
    m_SignalBus = &signalBus;
}

void GoldDominoesChestDominoButton::OnStart()
{
    m_Service->OnGoldDominoCollected.Subscribe(this, &GoldDominoesChestDominoButton::AnnounceIfOwn);
}

void GoldDominoesChestDominoButton::UpdateView()
{
    if (!m_Face || !m_Model->TryGetExtension<GoldDominoesChestDominoFeatureExtension>())
        return;
    // Compared with a copy, because a tile changed in place would always equal itself.
    if (!m_CloneModel || !m_CloneModel->IsSameDomino(*m_Model))
        InstantiateIcon();
    if (!m_Icon)
        return;

    if (const auto ring = m_Icon.Get<GoldDominoesChestDominoProgressAnimator>())
        ring->UpdateDomino(*m_Model);
    m_Icon.SetAsLastSibling();
}

void GoldDominoesChestDominoButton::InstantiateIcon()
{
    m_CloneModel = m_Model->Clone();
    // Leaves m_Icon empty before the search for a new one, so a face without a gold variant ends
    // with no icon and UpdateView stops there.
    std::exchange(m_Icon, {}).Destroy();
    const auto graphicsId = m_FaceFactory->GetGraphicsId(*m_Model);
    const auto icon = graphicsId ? m_GoldFactory->GetIcon(*graphicsId) : std::nullopt;
    if (!icon)
        return;

    // Inside the face, so that it is pressed and vanishes with it.
    m_Icon = Instantiate(*icon, m_Face->Object());
    m_Icon.FillParent();
    if (const auto ring = m_Icon.Get<GoldDominoesChestDominoProgressAnimator>())
        ring->SetPicture(m_Face->Image()->Source());
}

void GoldDominoesChestDominoButton::AnnounceIfOwn(const DominoPtr& counted)
{
    // The event goes to the buttons of other tiles too, so each has to check that the counted tile
    // is its own.
    if (!m_Model || m_Model->Collected || !m_Model->IsSameDomino(*counted))
        return;
    const QRectF tile = Object().WorldRect();
    const auto vector = [](qreal x, qreal y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
    m_SignalBus->Fire(
        GoldDominoesChestSignals::GoldDominoClick{vector(tile.x(), tile.y()), vector(tile.width(), tile.height())});
}

} // namespace Features::GoldDominoesChest
