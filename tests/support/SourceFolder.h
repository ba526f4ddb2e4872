#pragma once

#include "engine/core/Resources.h"

namespace Testing {

/// This checkout's "src". It is found from the build folder, because `__FILE__` in a cached object may name
/// another checkout.
inline std::filesystem::path SourceFolder()
{
    return std::filesystem::canonical(Engine::Resources::Root() / "../../../src");
}

} // namespace Testing
