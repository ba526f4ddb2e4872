#pragma once

#include "engine/core/Core.h"
#include "engine/scene/Assets.h"

#include <any>

/// What a tutorial is made of. A tutorial is called a level.
namespace Kestrel::Template::Features::Tutorial {

class ITutorialCastSupport {
public:
    virtual ~ITutorialCastSupport() = default;

    /// Null when it is no T.
    template <class T>
    const T* Cast() const
    {
        return dynamic_cast<const T*>(this);
    }
};

/// What finishes a stage.
class ITutorialStageFinishCondition : public ITutorialCastSupport {};
/// Something that happened.
class ITutorialStageFinishTrigger : public ITutorialCastSupport {};

struct TutorialStageAnyClickFinishCondition : ITutorialStageFinishCondition {};
struct TutorialStageAnyClickFinishTrigger : ITutorialStageFinishTrigger {};

struct TutorialStageTimeFinishCondition : ITutorialStageFinishCondition {
    explicit TutorialStageTimeFinishCondition(float seconds) : Time(seconds) {}
    float Time;
};

struct TutorialStageTimeFinishTrigger : ITutorialStageFinishTrigger {
    explicit TutorialStageTimeFinishTrigger(float seconds) : PassedTime(seconds) {}
    float PassedTime;
};

/// Something that a stage puts on the screen: a dimmer, a bubble, an arrow.
class ITutorialGraphicElement : public ITutorialCastSupport {
public:
    /// Consecutive stages share the elements of one id. Without an id an element is never shared.
    virtual const std::string& ElementId() const = 0;

    bool EqualToElement(const ITutorialGraphicElement& other) const
    {
        return !ElementId().empty() && ElementId() == other.ElementId();
    }
};

template <class TLocation>
class IGenericTutorialGraphicElement : public ITutorialGraphicElement {
public:
    virtual TLocation LocationId() const = 0;
    virtual const SceneTemplate& Object() const = 0;
};

/// Names a piece of the screen that a stage lifts over the dimmer.
class ITutorialParticipantSpecification {
public:
    virtual ~ITutorialParticipantSpecification() = default;

    /// A member of the game's enumeration of participants.
    virtual std::any ParticipantId() const = 0;
    virtual bool StopParticipateBeforeAnimation() const = 0;
};

class ITutorialLevel;
class ITutorialLevelStage;
class ITutorialLevelStageRoute;

using TutorialLevelPtr = std::shared_ptr<const ITutorialLevel>;
using TutorialLevels = std::vector<TutorialLevelPtr>;
using TutorialStagePtr = std::shared_ptr<const ITutorialLevelStage>;
using TutorialStages = std::vector<TutorialStagePtr>;
using TutorialRoutes = std::vector<std::shared_ptr<const ITutorialLevelStageRoute>>;
using TutorialElementPtr = std::shared_ptr<const ITutorialGraphicElement>;
using TutorialElements = std::vector<TutorialElementPtr>;
using TutorialParticipantSpecifications = std::vector<std::shared_ptr<const ITutorialParticipantSpecification>>;

class ITutorialStagesContainer {
public:
    virtual ~ITutorialStagesContainer() = default;

    virtual const TutorialStages& Stages() const = 0;
};

/// A branch of stages. When they are done, the walk returns to the stage that entered it.
class ITutorialLevelStageRoute : public ITutorialStagesContainer {
public:
    virtual const std::string& RouteId() const = 0;
};

class ITutorialLevelStage {
public:
    virtual ~ITutorialLevelStage() = default;

    virtual const std::string& Id() const = 0;
    /// The view to build in; empty for the topmost.
    virtual const std::string& ConcreteTutorialViewId() const = 0;
    /// Drawn below the participants.
    virtual const TutorialElements& BackgroundElements() const = 0;
    /// Drawn above them.
    virtual const TutorialElements& Decorations() const = 0;
    virtual const TutorialParticipantSpecifications& Participants() const = 0;
    virtual bool HasPointer() const = 0;
    /// Empty for the tutorial's general pointer.
    virtual const SceneTemplate& PointerTemplate() const = 0;
    virtual const ITutorialStageFinishCondition& FinishCondition() const = 0;
    virtual TutorialRoutes Routes() const = 0;
    /// The stage is left once more routes than this, or all of them, are finished.
    virtual int AmountOfRoutesToFinish() const = 0;
    virtual bool AllowClicksThrough() const = 0;
    /// Finishing this stage already marks the tutorial passed.
    virtual bool MarkTutorialAsFinished() const = 0;
};

class ITutorialLevel : public ITutorialStagesContainer, public ITutorialCastSupport {
public:
    /// The key of its passed mark, and its name in analytics.
    virtual const std::string& Id() const = 0;
    /// Compared with the active level id.
    virtual const std::string& ActivationLevel() const = 0;
    // These three last for the whole tutorial.
    virtual const TutorialElements& GeneralDecorations() const = 0;
    virtual const TutorialParticipantSpecifications& GeneralParticipants() const = 0;
    virtual const SceneTemplate& GeneralPointer() const = 0;
    /// The tutorials that are marked passed together with this one.
    virtual const std::vector<std::string>& TutorialIdsForceEnding() const = 0;
};

} // namespace Kestrel::Template::Features::Tutorial
