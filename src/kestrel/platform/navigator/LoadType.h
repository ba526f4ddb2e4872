#pragma once

namespace Kestrel::Platform {

/// Whether a loader object covers a step of a navigation or of a popup's show.
enum class LoadType { Silent, WithLoader };

} // namespace Kestrel::Platform
