#pragma once

// What nearly every file needs of the engine's core, visible in every layer without a prefix.
// Container.h, SignalBus.h, Random.h and Resources.h are included where they are used.

#include "engine/core/DateTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Owner.h"
#include "engine/core/Record.h"
#include "engine/core/Runtime.h"
#include "engine/core/ScopeGuard.h"
#include "engine/core/Strings.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/core/Vector.h"
#include "engine/core/Wait.h"

// clang-format off
namespace Hosted { using namespace Engine; }
namespace Kestrel { using namespace Engine; }
namespace Template { using namespace Engine; }
namespace Features { using namespace Engine; }
namespace Game { using namespace Engine; }
namespace Testing { using namespace Engine; }
// clang-format on
