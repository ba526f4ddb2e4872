#pragma once

#include "engine/core/Core.h"

namespace Hosted::SignIn {

enum class SignInFault {
    None,
    SlowInit, ///< The SDKs take `SlowInitSeconds` to start.
    FailInit, ///< The SDKs don't start.
    GraphError, ///< Graph requests answer with an error.
    GraphTimeout, ///< Graph requests answer after `GraphDelaySeconds`, beyond the game's time limit.
    ForgetToken, ///< The Facebook SDK forgets its token as it starts.
    NoUserId, ///< A login gives a token, or a user, without id.
};

/// How the sign-in stand-ins behave: "sign-in.json" in the hosted folder, read anew for every request.
struct SignInSettings {
    SignInFault Fault = SignInFault::None;
    double SlowInitSeconds = 5;
    double GraphDelaySeconds = 40;

    RECORD(ByName("Fault", Fault), SlowInitSeconds, GraphDelaySeconds)

    static SignInSettings Read();
    void Write() const;
};

} // namespace Hosted::SignIn
