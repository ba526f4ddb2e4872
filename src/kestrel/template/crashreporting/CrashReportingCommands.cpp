#include "kestrel/template/crashreporting/CrashReportingCommands.h"

#include "hosted/crashreporter/LocalCrashReporter.h"
#include "kestrel/template/crashreporting/FirebaseCrashlyticsLogEventSink.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::CrashReporting {

using Hosted::CrashReporter::ICrashReporter;

Task<> LoggerInitCommand::ExecuteInternal()
{
    Bind<ICrashReporter>().To<Hosted::CrashReporter::LocalCrashReporter>();
    const FirebaseCrashlyticsLogEventSink sink(GetContainer().ResolveShared<ICrashReporter>());
    LoggerCreator::Install({[sink](const LogEvent& logEvent) { sink.Emit(logEvent); }});
    return {};
}

Task<> FirebaseCrashlyticsInitCommand::ExecuteInternal()
{
    Resolve<Platform::Reinitialization::IReinitializationService>().AddParticipant(*this);
    return Reinitialize({});
}

Task<> FirebaseCrashlyticsInitCommand::Reinitialize(ReinitializationProgress)
{
    Resolve<ICrashReporter>().SetUserId(Resolve<UserData::UserModel>().UserId());
    return {};
}

} // namespace Kestrel::Template::CrashReporting
