#pragma once

#include "engine/scene/Component.h"
#include "kestrel/template/tutorial/ITutorialSystemView.h"

#include <map>

namespace Kestrel::Template::Features::Tutorial {

/// Holds one object in an overlay. It has the size and the place on the screen of the object's own parent, so the
/// object's anchors and bindings go on working; a blank stand-in keeps the object's slot in rows and columns.
/// When that parent is destroyed, so is the object.
class TutorialOverlayCarrier : public Component {
    Q_OBJECT

public:
    static Ref<TutorialOverlayCarrier> Lift(const SceneObject& item, const SceneObject& overlay);

    const SceneObject& Carried() const { return m_Carried; }
    /// Whatever holds the carried item's place on its screen is shown.
    bool IsPlaceShown() const { return m_StandIn && m_StandIn.Parent() && m_StandIn.Parent().IsActive(); }
    void PutBack();

private:
    void OnUpdate() override;
    void OnDestroy() override { m_StandIn.Destroy(); }

    void FollowParent();

    SceneObject m_Carried;
    SceneObject m_StandIn;
};

class TutorialOverlay : public Component, public ITutorialOverlay {
    Q_OBJECT

public:
    SceneObject OverlayTransform() const override { return Object(); }
    void MoveToOverlay(const std::string& overlayKey, const std::vector<SceneObject>& transforms) override;
    void MoveFromOverlay(const std::string& overlayKey) override;
    bool IsInOverlay(const std::string& overlayKey, const SceneObject& testedTransform) const;

    /// Draws an object of any overlay above the others in it.
    static void BringToFront(const SceneObject& item);

private:
    std::map<std::string, std::vector<Ref<TutorialOverlayCarrier>>> m_ItemsInfo;
};

} // namespace Kestrel::Template::Features::Tutorial
