/*
 * Sets up the time service during start-up and offers a debug option to switch its time source.
 * The first command starts the hosted time server, binds the requester, the saved data and the
 * service, and returns the service's Init task, so that start-up can wait for it. The debug
 * command relies on the debugger interface bound there.
 */
#include "kestrel/platform/apptime/AppTimeInitCommand.h"

#include "engine/console/IDebugService.h"
#include "engine/device/Settings.h"
#include "hosted/timeserver/LocalTimeServer.h"
#include "kestrel/platform/apptime/AppTimeService.h"

namespace Kestrel::Platform::AppTime {
namespace {

constexpr float ConstRequestTimeoutSecondsNoServerTime = 5;
// Shorter, because a saved server time can be carried forward by the time since boot if no answer
// comes.
constexpr float ConstRequestTimeoutSecondsHasServerTime = 2;
constexpr char AppTimeLogger[] = "AppTime";
constexpr char ServerRequestLogger[] = "ServerTimeRequester";

} // namespace

// The option's callbacks capture this object, so it must live as long as the options do.
class TimeDebugOptions : public IOptionContainer {
public:
    explicit TimeDebugOptions(IAppTimeServiceDebugger& debugger) : m_Debugger(debugger) {}

    void Describe(DebugOptions& options) override
    {
        const auto get = [this] { return static_cast<int>(m_Debugger.GetAppTimeType()); };
        const auto set = [this](int type) { m_Debugger.SetAppTimeType(static_cast<AppTimeType>(type)); };
        options.Category("App Time Type");
        // The range matches the casts above: 0 is Server and 1 is Local.
        options.Number("UserAnalyticsTimeType", get, set).Range(0, 1);
    }

private:
    IAppTimeServiceDebugger& m_Debugger;
};

Task<> AppTimeInitCommand::ExecuteInternal()
{
    Hosted::TimeServer::Serve();
    std::vector<std::string> timeServers{Settings::Get("TIME_SERVER", Hosted::TimeServer::Address)};

    BindLogger<ServerTimeRequester>(ServerRequestLogger);
    Bind<IServerTimeRequester>().To<ServerTimeRequester>(std::move(timeServers)).WhenInjectedInto<AppTimeService>();
    BindUserModel<AppTimeService, AppTimeData>();
    BindLogger<AppTimeService>(AppTimeLogger);
    Bind<IAppTimeService, IAppTimeServiceDebugger>().To<AppTimeService>();

    // Resolving comes last, as it needs the bindings above.
    return Resolve<IAppTimeService>().Init(
        ConstRequestTimeoutSecondsNoServerTime, ConstRequestTimeoutSecondsHasServerTime);
}

void AppTimeDebuggerInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<TimeDebugOptions>());
}

} // namespace Kestrel::Platform::AppTime
