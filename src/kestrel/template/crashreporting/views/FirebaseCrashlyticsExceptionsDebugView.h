/*
 * Lets QML log errors, throw from the frame loop or end the process, to try out crash reporting.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Kestrel::Template::CrashReporting {

/// Provokes each kind of crash report.
class FirebaseCrashlyticsExceptionsDebugView : public Component {
    Q_OBJECT

public:
    Q_INVOKABLE void LogError() const;
    Q_INVOKABLE void LogError2() const;
    Q_INVOKABLE void ThrowAnException() const;
    // Uses an empty component reference, so the error comes from the engine's own check.
    Q_INVOKABLE void ThrowAnEngineException() const;
    // Aborts the process at once; no handler can catch it as an exception.
    Q_INVOKABLE void PerformAForceCrash() const;
};

} // namespace Kestrel::Template::CrashReporting
