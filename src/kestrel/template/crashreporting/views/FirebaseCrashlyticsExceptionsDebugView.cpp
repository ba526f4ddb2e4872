#include "kestrel/template/crashreporting/views/FirebaseCrashlyticsExceptionsDebugView.h"

namespace Kestrel::Template::CrashReporting {

REGISTER_QML_TYPE(FirebaseCrashlyticsExceptionsDebugView)

void FirebaseCrashlyticsExceptionsDebugView::LogError() const
{
    EngineLog::Error(Format("Log error for test - {0}", Time::LocalNow()));
}

void FirebaseCrashlyticsExceptionsDebugView::LogError2() const
{
    LoggerCreator::ForChannel("ExceptionsDebugView").Error("Channel log error - Test 2");
}

// The next two throw from the frame loop, which reports what nobody handles: an exception must not cross QML.

void FirebaseCrashlyticsExceptionsDebugView::ThrowAnException() const
{
    Runtime::Post([] { throw Exception("Test exception - ThrowAnException"); });
}

void FirebaseCrashlyticsExceptionsDebugView::ThrowAnEngineException() const
{
    Runtime::Post([] { Ref<Component>()->SetEnabled(false); });
}

void FirebaseCrashlyticsExceptionsDebugView::PerformAForceCrash() const
{
    std::abort();
}

} // namespace Kestrel::Template::CrashReporting
