#pragma once

#include "engine/core/Task.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Makes the first rasters of the pictures and labels that `root`, not active yet, will show once it is, on the threads
/// beside the frames, started a few milliseconds of each frame, so that the frame that shows it only draws them: a
/// popup that shows many at once would otherwise take one frame long enough to be seen to stall. What `root` shows is
/// taken at the end of the frame, so that what the caller's frame still sets up is among it, and once more when those
/// are made, for what its views put out in the frames between; callers for the same root share the work and see it
/// end in the same frame. Where nothing is spread over frames (`Incubation::SharesFrames`)
/// the rasters are left to that frame, as is whatever changes meanwhile, and it completes at once; when `root` goes, it
/// completes.
Task<> RasteriseAhead(SceneObject root);

/// Activates `root`, not active yet, once RasteriseAhead has made what it will show: the caller goes on meanwhile, and
/// what lies behind it shows through until then. At once where nothing is spread over frames.
Task<> ShowOnceRasterised(SceneObject root);

/// Builds the documents of the pictures drawn from elements that `root`, made ahead out of the window, will show, a
/// few milliseconds of each frame, as RasteriseAhead makes rasters: their first layout in the window would build them
/// all in its frame. At once where nothing is spread over frames; completes when `root` goes.
Task<> DrawElementsAhead(SceneObject root);

} // namespace Engine
