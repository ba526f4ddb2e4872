#pragma once

#include "engine/core/Core.h"

namespace Kestrel::Template::UserState {

/// The screens' side of loading another player state.
class IUserStateSystem {
public:
    virtual ~IUserStateSystem() = default;

    /// Raised right after the move to the reinitialising screen was started.
    Event<> NavigateToReinitializationScene;
};

class EmptyUserStateSystem final : public IUserStateSystem {};

} // namespace Kestrel::Template::UserState
