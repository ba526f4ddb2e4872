#pragma once

#include "engine/scene/animation/Animator.h"

namespace Features::ShopPopup {

/// How a row of the shop appears and draws attention.
class IShopPopupViewAnimation {
public:
    virtual ~IShopPopupViewAnimation() = default;

    virtual bool IsAlreadyVisible() const = 0;
    virtual void PlayShowAnimation(bool skip) = 0;
    /// False when it has no effect to play.
    virtual bool PlayIdleEffect(bool skip) = 0;

    /// Those of the object's direct children, in their order.
    static std::vector<Ref<IShopPopupViewAnimation>> OfChildren(const SceneObject& parent);
    /// Starts at a random child and plays the first effect from there on.
    static bool PlayRandomIdleEffect(const SceneObject& parent);
};

class ShopPopupViewAnimation : public Component, public IShopPopupViewAnimation {
    Q_OBJECT
    OPTIONAL_FIELD(Ref<Animator>, animator, m_Animator)
    OPTIONAL_FIELD(std::string, idleEffectTriggerName, m_IdleEffectTriggerName, "Idle")
    OPTIONAL_FIELD(std::string, showHideFlagName, m_ShowHideFlagName, "Show")

public:
    bool IsAlreadyVisible() const override { return m_IsAlreadyVisible; }
    void PlayShowAnimation(bool skip) override { SetVisible(true, skip); }
    void PlayHideAnimation(bool skip) { SetVisible(false, skip); }
    bool PlayIdleEffect(bool skip) override;

private:
    void SetVisible(bool isVisible, bool skip);
    /// Whether any of the entry lies inside the clips above it and the screen.
    bool IsInSight() const;

    bool m_IsAlreadyVisible = false;
};

class ShopPopupViewAnimationNoIdle : public ShopPopupViewAnimation {
    Q_OBJECT

public:
    bool PlayIdleEffect(bool) override { return false; }
};

/// Passes the idle effect on to one of a container's entries.
class ShopPopupViewAnimationTransitIdle : public ShopPopupViewAnimation {
    Q_OBJECT
    FIELD(SceneObject, searchTransform, m_SearchTransform)

public:
    bool PlayIdleEffect(bool) override { return PlayRandomIdleEffect(m_SearchTransform); }
};

} // namespace Features::ShopPopup
