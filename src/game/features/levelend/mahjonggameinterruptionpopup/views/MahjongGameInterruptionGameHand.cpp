/*
 * Builds a second picture of the player's hand, waits a moment, then raises the tiles of up to two
 * matching sets and makes them glow. CreateDomino starts the sequence, and BuildTiles hands its
 * buttons to HighlightReviveSets, which lifts them one by one. Lifted tiles are remembered in
 * m_DominoesInHandReadyForMagnet, so that StopHighlighting can lower exactly those and give the
 * magnet icon back to its old parent.
 */
#include "game/features/levelend/mahjonggameinterruptionpopup/views/MahjongGameInterruptionGameHand.h"

#include "engine/scene/tweens/Tweens.h"

#include <QQuickItem>

namespace Features::MahjongGameInterruptionPopup {
namespace {

using EffectsContainer = MahjongGameInterruptionGameHandEffectsContainer;

constexpr float HighlightDelaySeconds = 1;
constexpr float LiftSeconds = 0.2f;
constexpr float LowerSeconds = 0.1f;
constexpr int SetsOfARevive = 2;

bool IsDoubleWidth(const MahjongGame::MahjongDomino& tile)
{
    return tile.Size.x > 2;
}

} // namespace

REGISTER_QML_TYPE(MahjongGameInterruptionGameHandEffectsContainer)
REGISTER_QML_TYPE(MahjongGameInterruptionGameHand)

void MahjongGameInterruptionGameHandEffectsContainer::EnableEffects(bool isBig)
{
    // Ends any earlier bobbing first, so that two loops never move the same object.
    DisableEffects();
    if (!m_Glow) {
        m_Glow = Instantiate(isBig ? m_DoubleGlowTemplate : m_GlowTemplate, Object());
        m_Highlight = Instantiate(isBig ? m_DoubleHighlightTemplate : m_HighlightTemplate, Object());
        // Behind the neighbours' tiles too.
        m_Glow.SetParent(m_Domino.Parent().Parent());
        m_Glow.SetAsFirstSibling();
    }

    for (const SceneObject& object : {m_Domino, m_Glow, m_Highlight}) {
        object.SetActive(true);
        // Each object swings between its present y and a point m_FlyShiftY less: from 10 with a
        // shift of 4 it goes to 6 and back. In Qt Quick a smaller y is higher up.
        m_Bobbing.push_back(Tweens::MoveY(object, object->y() - m_FlyShiftY, m_FlyAnimationTime)
                .SetEase(Ease::Linear)
                .SetLoops(Tween::Forever, LoopType::Yoyo)
                .SetOwner(this));
    }
    (isBig ? m_DoubleEffect : m_Effect).SetActive(true);
}

void MahjongGameInterruptionGameHandEffectsContainer::DisableEffects()
{
    // The tile itself is not in this list, as it stays visible without effects. Glow and highlight
    // are still null until the first EnableEffects, hence the check.
    for (const SceneObject& object : {m_Effect, m_DoubleEffect, m_Glow, m_Highlight}) {
        if (object)
            object.SetActive(false);
    }
    // These loops have no end of their own, so they must be killed.
    for (const Tween& tween : std::exchange(m_Bobbing, {}))
        tween.Kill();
}

void MahjongGameInterruptionGameHand::Construct(
    MahjongGame::IMahjongService& board, BoosterEightCell::IBoosterEightCellService& eightCell)
{
    m_Board = &board;
    m_EightCell = &eightCell;
}

void MahjongGameInterruptionGameHand::CreateDomino()
{
    if (!m_EightCell->Available())
        m_DominoesHolder.back().Parent().SetActive(false);
    // The layout decides how large a tile is.
    m_Setuper->SetupHand();
    // Not awaited: the caller carries on before the highlight begins.
    BuildTiles();
}

Task<> MahjongGameInterruptionGameHand::BuildTiles()
{
    std::vector<TileButton> tiles;
    std::size_t slot = 0;
    for (const MahjongGame::DominoPtr& tile : MahjongGame::DominoList(m_Board->MahjongHand().DominoesHand())) {
        const SceneObject object = Instantiate(m_DominoTemplate, m_DominoesHolder.at(slot));
        object.SetSize(QSizeF(tile->Size.x, tile->Size.y) * m_DominoesSize);
        tiles.push_back(object.Require<MahjongGame::MahjongGameDominoButton>());
        tiles.back()->UpdateDomino(tile);
        // A wide tile covers two slots, so widths 2, 4, 2 land in slots 0, 1 and 3. Running past
        // the last holder makes at() throw.
        slot += IsDoubleWidth(*tile) ? 2 : 1;
    }

    co_await Wait::Seconds(HighlightDelaySeconds);
    HighlightReviveSets(std::move(tiles));
}

void MahjongGameInterruptionGameHand::HighlightReviveSets(std::vector<TileButton> tiles)
{
    m_OldMagnetContainer = m_MagnetIcon.Parent();
    m_MagnetIcon.SetParent(Object().Parent());
    m_MagnetIcon->setScale(1);

    // Each round takes the last remaining tile and lifts every tile that looks like it, wherever
    // it lies. For A B A C B the first round lifts both B, the second lifts C. An emptied hand
    // ends the loop early.
    for (int set = 0; set < SetsOfARevive && !tiles.empty(); ++set) {
        // A pointer of its own, not a reference into the vector, because the erase below removes
        // the tile it came from.
        const MahjongGame::DominoPtr reference = tiles.back()->Model();
        const auto isOfSet = [&](const TileButton& tile) { return tile->Model()->IsSameDominoVisual(*reference); };
        for (const TileButton& tile : tiles) {
            if (isOfSet(tile))
                Lift(tile);
        }
        std::erase_if(tiles, isOfSet);
    }
    m_IsHighlighting = true;
}

void MahjongGameInterruptionGameHand::Lift(const TileButton& tile)
{
    const auto effects = tile->Object().GetInParents<EffectsContainer>();
    const bool isBig = IsDoubleWidth(*tile->Model());
    effects->Object().SetParent(m_SimpleIconsSelectedContainer, Keep::LocalPosition);
    // The effects wait for the lift to end, since EnableEffects measures the bob from the y it
    // finds at that moment.
    Tweens::Move(tile, {0, -m_DominoesShiftY}, LiftSeconds).OnComplete(this, [effects, isBig] {
        effects->EnableEffects(isBig);
    });
    m_DominoesInHandReadyForMagnet.push_back(tile);
}

void MahjongGameInterruptionGameHand::StopHighlighting()
{
    // Clears the flag as it tests it, so a second call, or one before the highlight, changes
    // nothing.
    if (!std::exchange(m_IsHighlighting, false))
        return;

    m_MagnetIcon.SetParent(m_OldMagnetContainer);
    for (const TileButton& tile : std::exchange(m_DominoesInHandReadyForMagnet, {})) {
        // Drops a lift that may still be running before the tile is sent back down.
        Tweens::Kill(tile);
        Tweens::Move(tile, {0, 0}, LowerSeconds);
        tile->Object().GetInParents<EffectsContainer>()->DisableEffects();
    }
}

} // namespace Features::MahjongGameInterruptionPopup
