/*
 * Registers the debugging component so that QML can create it.
 */
#include "kestrel/template/vibration/views/VibrationDebuggingView.h"

namespace Kestrel::Template::Features::Vibration {

REGISTER_QML_TYPE(VibrationDebuggingView)

} // namespace Kestrel::Template::Features::Vibration
