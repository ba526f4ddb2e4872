#pragma once

#include "engine/core/Log.h"

namespace Engine {

/// Runs a step of somebody else's code; what it throws is logged.
template <class Step>
void RunLogged(Step&& step)
{
    try {
        step();
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
}

} // namespace Engine
