#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes the first rasters of the pictures and labels that `root`, not active yet, will show once it is, a few
/// milliseconds of each frame, so that the frame that shows it only draws them: a popup that shows many at once
/// would otherwise take one frame long enough to be seen to stall. Where nothing is spread over frames
/// (`Incubation::SharesFrames`) they are left to that frame, as is whatever changes meanwhile. Completes at once
/// when there is nothing to make, and when `root` goes meanwhile.
Task<> RasteriseAhead(SceneObject root);

} // namespace Engine
