/*
 * Sets up the version list in the container, connects it to the configuration service and adds a
 * console action that prints it. The binding has to exist before InitServices and the debug view
 * resolve it.
 */
#include "kestrel/template/configversions/ConfigVersionsAnalyticsInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/template/configversions/ConfigVersionsAnalytics.h"

namespace Kestrel::Template::Configs {
namespace {

class ConfigVersionsAnalyticsDebuggingConsoleView final : public IOptionContainer {
public:
    explicit ConfigVersionsAnalyticsDebuggingConsoleView(IConfigVersionsAnalytics& versions) : m_Versions(versions) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("ConfigManagerVersions");
        // The versions are read when the action runs, so it prints the latest refresh and not the
        // state at the time of Describe.
        options.Action("Print Config Versions", [this] {
            EngineLog::Information(Format("[IConfigVersionsAnalytics] Versions: {0}", m_Versions.GetVersions()));
        });
    }

private:
    IConfigVersionsAnalytics& m_Versions;
};

} // namespace

void ConfigVersionsAnalyticsInitCommand::BindDependencies()
{
    Bind<IConfigVersionsAnalytics>().To<ConfigVersionsAnalytics>();
}

Task<> ConfigVersionsAnalyticsInitCommand::InitServices()
{
    // Init reads the configuration at once, so the service must already be initialized here.
    Resolve<IConfigVersionsAnalytics>().Init(Resolve<IConfigService>());
    return {};
}

void ConfigVersionsAnalyticsInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<ConfigVersionsAnalyticsDebuggingConsoleView>());
}

} // namespace Kestrel::Template::Configs
