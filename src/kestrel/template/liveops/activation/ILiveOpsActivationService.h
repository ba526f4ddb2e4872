#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::Features::LiveOps::Activation {

/// A feature that is switched on and off over time by rules of its own.
class ILiveOpsActivationServiceListener {
public:
    virtual ~ILiveOpsActivationServiceListener() = default;

    /// Lower values are activated first.
    virtual int Priority() const = 0;
    /// Starts or ends what is due. True when something was newly activated.
    virtual bool Activate() = 0;
};

/// The one moment at which every live operation re-examines its rules: at start-up, in the lobby and on a new level.
class ILiveOpsActivationService {
public:
    virtual ~ILiveOpsActivationService() = default;

    /// Raised after a pass in which a listener activated something.
    Event<> ListenerActivated;

    /// The listener must live as long as the game.
    virtual void AddListener(ILiveOpsActivationServiceListener& listener) = 0;
    virtual void Activate() = 0;
};

} // namespace Kestrel::Template::Features::LiveOps::Activation
