#include "game/features/board/mahjonggame/views/DominoAnimations.h"

#include "engine/scene/tweens/Tweens.h"
#include "game/features/board/mahjonggame/MahjongConstants.h"
#include "game/features/board/mahjonggame/views/MahjongGameDominoButton.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesAnimationData.h"
#include "game/features/board/mahjonggameswaptile/SwapTilesConstants.h"

#include <QMatrix4x4>
#include <QPointer>
#include <QQuickItem>

#include <cmath>
#include <memory>

namespace Features::MahjongGame {

namespace SwapConstants = MahjongGameSwapTile::SwapTilesConstants;

namespace {

/// Stretches an item from its top left corner by a factor of its own across and down, as a resize would shape it,
/// without laying out its insides again.
class Stretch final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void Set(QSizeF factors)
    {
        m_Factors = factors;
        update();
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        matrix->scale(static_cast<float>(m_Factors.width()), static_cast<float>(m_Factors.height()));
    }

private:
    QSizeF m_Factors{1, 1};
};

} // namespace

REGISTER_QML_TYPE(DominoFlyAnimation)
REGISTER_QML_TYPE(DominoTriggerAnimation)
REGISTER_QML_TYPE(DominoSwapAnimation)

ScopeGuard<std::function<void()>> AbstractDominoAnimation::Begin(const std::string& trigger)
{
    IDominoAnimation::OnStart.SafeInvoke(*this, m_TargetDominoButton);
    // Found, not bound in the template: a binding for each of the face's animations was a script context for each
    // of the board's tiles. The button has found its face's already, and a search cost a third of each start.
    if (!m_Animator) {
        const auto& button = m_TargetDominoButton;
        const bool isOnFace = button && button->FaceAnimator() && button->Face().Item() == Object().Item();
        m_Animator = isOnFace ? button->FaceAnimator() : Object().Get<Animator>();
    }
    if (m_Animator)
        m_Animator->SetTrigger(trigger);
    return ScopeGuard<std::function<void()>>([this] {
        m_InProgress = false;
        OnFinish.SafeInvoke(*this, m_TargetDominoButton);
    });
}

std::string DominoFlyAnimation::AnimationType() const
{
    return MahjongConstants::DominoBaseAnimations::Fly;
}

Task<> DominoFlyAnimation::Play(ParamMap parameters)
{
    if (m_InProgress || !m_TargetDominoButton)
        co_return;

    const auto finish = Begin("Collect");
    if (const auto point = parameters.Find<QPointF>(MahjongConstants::DominoFlyAnimationTargetParam)) {
        m_InProgress = true;
        MoveTo(*point);
    }
    if (const auto size = parameters.Find<QSizeF>(MahjongConstants::DominoFlyAnimationSizeParam))
        ShrinkTo(*size);

    co_await Wait::While([this] { return m_MoveAnim.IsActive(); });
}

void DominoFlyAnimation::Stop()
{
    m_ScaleAnim.Kill();
    m_MoveAnim.Kill();
    m_InProgress = false;
}

void DominoFlyAnimation::ShrinkTo(const QSizeF& size)
{
    const SceneObject tile = m_TargetDominoButton->Object();
    const QSizeF from = tile.Size();
    const float seconds = m_TargetDominoButton->GetFlyTime();
    // Resizing lays out the tile's insides again at every frame; scaling moves only its picture. A tile whose shape
    // differs in the hand, as a wide one does a little, is stretched across and down apart, so as not to jump as it
    // lands.
    if (from.isEmpty() || size.isEmpty() || seconds <= 0 || tile->scale() != 1) {
        m_ScaleAnim = Tweens::Resize(tile, size, seconds);
        return;
    }
    const QSizeF factors(size.width() / from.width(), size.height() / from.height());
    const bool keepsShape = std::abs(factors.width() - factors.height()) < 1e-3 * factors.width();
    if (!keepsShape) {
        StretchTo(size, seconds);
        return;
    }

    // Scaled from its top left corner, the tile covers at each step what the resized one did.
    const QQuickItem::TransformOrigin origin = tile->transformOrigin();
    tile->setTransformOrigin(QQuickItem::TopLeft);
    const auto arrived = std::make_shared<bool>(false);
    m_ScaleAnim = Tweens::Scale(tile, size.width() / from.width(), seconds)
                      .OnComplete(this, [arrived] { *arrived = true; })
                      .OnKill(this, [tile, from, size, origin, arrived] {
                          // Stopped on its way, it keeps the size it has reached, as a resized one would.
                          if (tile.IsDestroyed())
                              return;
                          const qreal scale = tile->scale();
                          tile->setScale(1);
                          tile->setTransformOrigin(origin);
                          tile.SetSize(*arrived ? size : from * scale);
                      });
}

void DominoFlyAnimation::StretchTo(const QSizeF& size, float seconds)
{
    const SceneObject tile = m_TargetDominoButton->Object();
    const QSizeF from = tile.Size();
    const QSizeF factors(size.width() / from.width(), size.height() / from.height());
    // The tile owns it, as a template's transform is owned, so that it goes with a tile destroyed in mid-flight.
    const QPointer<Stretch> stretch = new Stretch(tile.Item());
    stretch->appendToItem(tile.Item());
    const auto reached = std::make_shared<QSizeF>(1, 1);
    const auto arrived = std::make_shared<bool>(false);
    m_ScaleAnim = Tweens::Value(this, 0.0, 1.0, seconds, [stretch, factors, reached](double share) {
        *reached = QSizeF(1 + (factors.width() - 1) * share, 1 + (factors.height() - 1) * share);
        if (stretch)
            stretch->Set(*reached);
    }).OnComplete(this, [arrived] {
          *arrived = true;
      }).OnKill(this, [tile, from, size, stretch, reached, arrived] {
        // Stopped on its way, it keeps the size it has reached, as a resized one would.
        delete stretch.data();
        if (!tile.IsDestroyed())
            tile.SetSize(*arrived ? size : QSizeF(from.width() * reached->width(), from.height() * reached->height()));
    });
}

void DominoFlyAnimation::UpdateFlyTarget(const QPointF& point)
{
    if (m_InProgress)
        MoveTo(point);
}

void DominoFlyAnimation::MoveTo(const QPointF& point)
{
    m_MoveAnim.Kill();
    m_MoveAnim = Tweens::Move(m_TargetDominoButton->Object(), point, m_TargetDominoButton->GetFlyTime());
}

Task<> DominoTriggerAnimation::Play(ParamMap)
{
    const auto finish = Begin(m_TriggerName);
    if (m_AnimationDuration > 0)
        co_await Wait::Seconds(m_AnimationDuration);
}

std::string DominoSwapAnimation::AnimationType() const
{
    return SwapConstants::DominoAnimations::Swap;
}

Task<> DominoSwapAnimation::Play(ParamMap parameters)
{
    const auto data = parameters.Find<MahjongGameSwapTile::SwapTilesAnimationData>(SwapConstants::AnimationParamsName);
    if (!data)
        co_return;

    m_InProgress = true;
    const auto finish = Begin(SwapConstants::DominoAnimations::Swap);
    const ScopeGuard removeGhost([ghost = CreateGhost(data->SiblingIndexAfterAnimation)] { ghost.Destroy(); });

    const SceneObject tile = m_TargetDominoButton->Object();
    const Tween flight =
        Tweens::MoveWorld(tile, QPointF(data->FlyPosition.x, data->FlyPosition.y), m_TargetDominoButton->GetFlyTime());
    co_await Wait::While([flight] { return flight.IsActive(); });
    if (data->SiblingIndexAfterAnimation >= 0)
        tile.SetSiblingIndex(data->SiblingIndexAfterAnimation);
}

SceneObject DominoSwapAnimation::CreateGhost(int siblingIndex) const
{
    const SceneObject ghost = Clone(m_TargetDominoButton->Object());
    const auto button = ghost.Require<MahjongGameDominoButton>();
    button->UpdateDomino(m_TargetDominoButton->Model()->Clone());
    button->ChangeClickableState(false);
    ghost.SetTakesPointer(false);
    ghost.SetSiblingIndex(siblingIndex);
    if (const auto animation = button->TryGetAnimation(SwapConstants::DominoAnimations::Ghost))
        animation->Play();
    return ghost;
}

} // namespace Features::MahjongGame
