/*
 * Runs the effects attached to each stage of an object's flight, and holds two such effects: one
 * hangs a part on the flying object, the other scales it. Stages go through `Run`, which gives
 * each effect the container and the object. Skipping is passed to the effects of all stages, so
 * later ones start in that state.
 */
#include "game/features/levelend/mahjonggamewinpopup/views/MahjongGameWinPopupFlyObjectView.h"

#include "engine/scene/tweens/Tweens.h"

namespace Features::MahjongGameWinPopup {

REGISTER_QML_TYPE(MahjongGameWinPopupFlyObjectComponentReParentToRootView)
REGISTER_QML_TYPE(MahjongGameWinPopupFlyObjectComponentResizer)
REGISTER_QML_TYPE(MahjongGameWinPopupFlyObjectView)
REGISTER_QML_TYPE(MahjongGameWinPopupFlyObjectContainerView)

Task<> MahjongGameWinPopupFlyObjectComponentReParentToRootView::Process(SceneObject, SceneObject root)
{
    m_Part.SetParent(root);
    return {};
}

Task<> MahjongGameWinPopupFlyObjectComponentResizer::Process(SceneObject, SceneObject root)
{
    if (IsSkip()) {
        // The final scale is set directly, so the stage has nothing to wait for.
        root->setScale(m_TargetScale);
        return {};
    }
    m_Tween = Tweens::Scale(root, m_TargetScale, m_AnimTime).SetEase(m_EaseType);
    return m_Tween;
}

void MahjongGameWinPopupFlyObjectComponentResizer::Skip(bool isSkip)
{
    MahjongGameWinPopupFlyObjectComponentBaseView::Skip(isSkip);
    // Ends a scaling that began before the skip.
    if (IsSkip())
        m_Tween.Complete();
}

Task<> MahjongGameWinPopupFlyObjectView::ProcessAfterFly(SceneObject container)
{
    // Done before the last effects, so they run with the object at its target.
    if (m_IsSetAsChildToTarget && m_FlyTarget)
        Object().SetParent(m_FlyTarget);
    co_await Run(m_AfterFlyAdditionalComponents, container);
    // Destroyed after the effects have ended, because they work on this object.
    if (m_IsDestroyAfterFly)
        Object().Destroy();
}

void MahjongGameWinPopupFlyObjectView::Skip(bool isSkip)
{
    if (m_IsSkip)
        return;

    m_IsSkip = isSkip;
    for (const FlyStage* stage : {&m_AfterAddedAdditionalComponents, &m_BeforeFlyAdditionalComponents,
             &m_InFlyAdditionalComponents, &m_AfterFlyAdditionalComponents}) {
        for (const auto& effect : *stage)
            effect->Skip(isSkip);
    }
}

Task<> MahjongGameWinPopupFlyObjectView::Run(const FlyStage& stage, const SceneObject& container) const
{
    // All effects start before any is awaited: two of 0.2 and 0.5 seconds take 0.5, not 0.7.
    std::vector<Task<>> effects;
    for (const auto& effect : stage)
        effects.push_back(effect->Process(container, Object()));
    return WhenAll(std::move(effects));
}

} // namespace Features::MahjongGameWinPopup
