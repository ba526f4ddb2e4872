#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes the first rasters of the pictures and labels that `root`, not active yet, will show once it is, a few
/// milliseconds of each frame, so that the frame that shows it only draws them: a popup that shows many at once
/// would otherwise take one frame long enough to be seen to stall. What `root` shows is taken at the end of the
/// frame, so that what the caller's frame still sets up is among it; callers for the same root share the work and
/// see it end in the same frame. Where nothing is spread over frames (`Incubation::SharesFrames`) the rasters are
/// left to that frame, as is whatever changes meanwhile, and it completes at once; when `root` goes, it completes.
Task<> RasteriseAhead(SceneObject root);

} // namespace Engine
