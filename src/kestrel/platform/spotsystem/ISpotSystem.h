#pragma once

#include "engine/core/Core.h"

#include <memory>
#include <string>

namespace Engine {
class SceneObject;
template <class T>
class Ref;
} // namespace Engine

namespace Kestrel::Platform::SpotSystem {

/// A named anchor in a scene or a popup: `Item { Spot { spotName: "Coins" } }`.
class ISpot {
public:
    virtual ~ISpot() = default;

    virtual const std::string& Name() const = 0;
    virtual SceneObject Transform() const = 0;
};

/// The moments of the spots of one name. Nothing more is raised once one of them has been destroyed.
struct ISpotEvent {
    Event<ISpot&> OnSpotAwake;
    Event<ISpot&> OnSpotStart;
    Event<ISpot&> OnSpotDestroy;
};

/// Lets one feature find a place on screen that another feature's view provides.
class ISpotSystem {
public:
    virtual ~ISpotSystem() = default;

    virtual void Init() = 0;

    /// May be asked for before any spot of that name exists.
    virtual std::shared_ptr<ISpotEvent> GetSpotEvent(const std::string& spotName) = 0;

    /// The oldest living spot of that name; empty when there is none.
    virtual Ref<ISpot> GetSpot(const std::string& spotName) const = 0;
};

} // namespace Kestrel::Platform::SpotSystem
