#pragma once

#include "kestrel/template/tutorial/TutorialContent.h"

/// How tutorials meet the screens.
namespace Kestrel::Template::Features::Tutorial {

/// One of the three layers that a tutorial draws in.
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;

    virtual SceneObject OverlayTransform() const = 0;
    /// Lifts the objects into the overlay, where they keep their place on the screen.
    virtual void MoveToOverlay(const std::string& overlayKey, const std::vector<SceneObject>& transforms) = 0;
    virtual void MoveFromOverlay(const std::string& overlayKey) = 0;
};

/// A named place of a screen, where graphic elements are made from their templates.
class ITutorialLocation {
public:
    virtual ~ITutorialLocation() = default;

    virtual SceneObject LocationTransform() const = 0;
    virtual bool CanSpawn(const ITutorialGraphicElement& element) const = 0;
    virtual void Spawn(const ITutorialGraphicElement& element, ITutorialOverlay& overlay) = 0;
    virtual bool HasSpawn(const ITutorialGraphicElement& element) const = 0;
    // The others throw for an element that is not spawned here.
    virtual void UpdateHierarchyOrder(const ITutorialGraphicElement& element) = 0;
    virtual Task<> AnimateSpawn(const ITutorialGraphicElement& element) = 0;
    virtual Task<> AnimateDespawn(const ITutorialGraphicElement& element) = 0;
    virtual void Despawn(const ITutorialGraphicElement& element) = 0;
};

/// A piece of a screen that stages can lift. Both operations answer whether it is the one meant.
class ITutorialParticipant {
public:
    virtual ~ITutorialParticipant() = default;

    virtual bool Participate(const std::any& participantId, const Ref<ITutorialOverlay>& overlay) = 0;
    virtual bool StopParticipation(const std::any& participantId, const Ref<ITutorialOverlay>& overlay) = 0;
    /// It can be seen, within the window, and so can the place on its screen that it was lifted from.
    virtual bool IsShown() const { return true; }
};

class ITutorialSystemView {
public:
    virtual ~ITutorialSystemView() = default;

    virtual std::string Id() const = 0;
    virtual Ref<ITutorialOverlay> BackgroundOverlay() const = 0;
    virtual Ref<ITutorialOverlay> ParticipantsOverlay() const = 0;
    virtual Ref<ITutorialOverlay> TutorialOverlay() const = 0;
    virtual const std::vector<Ref<ITutorialLocation>>& Locations() const = 0;
    virtual const std::vector<Ref<ITutorialParticipant>>& Participants() const = 0;
    /// The screen's container, which injects pointers.
    virtual Container* DiContainer() const = 0;
};

/// A component on the root of a spawned element.
class ITutorialLocationPostprocessor {
public:
    virtual ~ITutorialLocationPostprocessor() = default;

    virtual void ProcessSpawn(ITutorialLocation& location, const SceneObject& spawnedObject) = 0;
    virtual void ProcessDespawn(ITutorialLocation&, const SceneObject& /*despawnedObject*/) {}
};

/// A component on the root of a pointer; it is called whenever a stage starts to use the pointer.
class ITutorialPointerPostprocessor {
public:
    virtual ~ITutorialPointerPostprocessor() = default;

    virtual void ProcessPointer(const ITutorialStageFinishCondition& stageFinishCondition) = 0;
};

/// A component on the root of a spawned element or a pointer.
class ITutorialGraphicElementAnimations {
public:
    virtual ~ITutorialGraphicElementAnimations() = default;

    virtual Task<> AnimateSpawn() = 0;
    virtual Task<> AnimateDespawn() = 0;
};

} // namespace Kestrel::Template::Features::Tutorial
