/*
 * Wires the supervisor into the application: bindings first, then the service's configuration,
 * then the system that decides when watching starts. InitServices and InitSystems both read the
 * same remote record and do nothing without one. InitServices has to come before InitSystems,
 * because the system may start the service at once.
 */
#include "kestrel/template/anrsupervisor/AnrSupervisorInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/platform/anrsupervisor/DesktopAnrSupervisorAdapter.h"
#include "kestrel/template/anrsupervisor/AnrSupervisorSystem.h"
#include "kestrel/template/configs/IConfigService.h"

namespace Kestrel::Template::Features::AnrSupervisor {
namespace {

using namespace Platform::AnrSupervisor;

// Adds a debug action that provokes a hang on request, to see the supervisor react.
class AnrSupervisorDebugView final : public IOptionContainer {
public:
    explicit AnrSupervisorDebugView(IAnrSupervisorServiceDebugger& debugger) : m_Debugger(debugger) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("AnrSupervisor");
        options.Action("Make ANR", [this] { m_Debugger.GenerateAnr(); });
    }

private:
    IAnrSupervisorServiceDebugger& m_Debugger;
};

std::optional<AnrSupervisorRemoteConfig> ReadConfig(const Configs::IConfigService& config)
{
    // Asking for an optional keeps a missing record, which gives an empty one, apart from a record
    // filled with default values.
    return config.GetDataOrDefault<std::optional<AnrSupervisorRemoteConfig>>(AnrSupervisorConstants::RemoteConfigKey);
}

} // namespace

void AnrSupervisorInitCommand::BindDependencies()
{
    Bind<IAnrSupervisorAdapter>().To<DesktopAnrSupervisorAdapter>().WhenInjectedInto<AnrSupervisorService>();
    BindLogger<DesktopAnrSupervisorAdapter>("AnrSupervisorAdapter");
    Bind<IAnrSupervisorService, IAnrSupervisorServiceDebugger>().To<AnrSupervisorService>();
    Bind<IAnrSupervisorSystem>().To<AnrSupervisorSystem>();
    BindLogger<AnrSupervisorSystem>("AnrSupervisorSystem");
}

Task<> AnrSupervisorInitCommand::InitServices()
{
    if (const auto config = ReadConfig(Resolve<Configs::IConfigService>())) {
        const AnrSupervisorServiceConfig serviceConfig(
            config->Disabled, config->CheckInterval, config->ResponseWaitTime, config->SendReportTime);
        // Called even when the record says Disabled; the flag is passed on and the service acts on
        // it.
        Resolve<IAnrSupervisorService>().Create(&serviceConfig);
    }
    return {};
}

Task<> AnrSupervisorInitCommand::InitSystems()
{
    // The whole optional goes to Init, which checks it for emptiness and Disabled again.
    if (const auto config = ReadConfig(Resolve<Configs::IConfigService>()))
        Resolve<IAnrSupervisorSystem>().Init(config);
    return {};
}

void AnrSupervisorInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<AnrSupervisorDebugView>());
}

} // namespace Kestrel::Template::Features::AnrSupervisor
