#include "kestrel/template/configversions/ConfigVersionsAnalyticsInitCommand.h"

#include "engine/console/IDebugService.h"
#include "kestrel/platform/analytics/IAnalyticsManager.h"
#include "kestrel/template/analytics/AnalyticsConstants.h"
#include "kestrel/template/configversions/ConfigVersionsAnalytics.h"

namespace Kestrel::Template::Configs {
namespace {

/// Tells every event which versions of the remote records the player has, once any are known.
class AnalyticsConfigVersionsPreprocessor final : public Platform::Analytics::IAnalyticsEventPreprocessor {
public:
    explicit AnalyticsConfigVersionsPreprocessor(IConfigVersionsAnalytics& versions) : m_Versions(versions) {}

    void Process(Platform::Analytics::IAnalyticsEvent& event) override
    {
        if (const auto versions = m_Versions.GetVersions())
            event.AddParam(Analytics::AnalyticsConstants::ConfigsVersions, *versions);
    }

private:
    IConfigVersionsAnalytics& m_Versions;
};

class ConfigVersionsAnalyticsDebuggingConsoleView final : public IOptionContainer {
public:
    explicit ConfigVersionsAnalyticsDebuggingConsoleView(IConfigVersionsAnalytics& versions) : m_Versions(versions) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("ConfigManagerVersions");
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
    // First, so that a record that fails now and is mended by a refresh still reaches the events.
    Resolve<Platform::Analytics::IAnalyticsManager>().AddAnalyticsPreprocessor(
        Create<AnalyticsConfigVersionsPreprocessor>());
    Resolve<IConfigVersionsAnalytics>().Init(Resolve<IConfigService>());
    return {};
}

void ConfigVersionsAnalyticsInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<ConfigVersionsAnalyticsDebuggingConsoleView>());
}

} // namespace Kestrel::Template::Configs
