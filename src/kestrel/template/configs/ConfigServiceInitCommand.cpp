/*
 * Registers the config service with its two sources, starts it and adds a debug panel for it. The
 * bindings have to exist before InitServices resolves the service, whose other calls throw until
 * its Init task has completed. Both sources are bound to one interface and reach ConfigService
 * together as a list, so the order of binding decides which of them answers a key that both hold.
 * The debug view works through the same IConfigService as the features do, so what it fetches and
 * applies changes the values they read.
 */
#include "kestrel/template/configs/ConfigServiceInitCommand.h"

#include "engine/console/IDebugService.h"
#include "hosted/remoteconfig/LocalRemoteConfig.h"
#include "kestrel/template/configs/BuiltInConfigSources.h"
#include "kestrel/template/configs/ConfigService.h"
#include "kestrel/template/configs/ConfigServiceUpdater.h"
#include "kestrel/template/configs/FirebaseRemoteConfigServiceSource.h"

namespace Kestrel::Template::Configs {
namespace {

/// Start-up waits no longer than this for fresh values.
constexpr std::uint64_t FetchTimeoutInMilliseconds = 5000;

// The options capture `this`, so the view has to live as long as the container's options do.
class ConfigManagerDebuggingConsoleView final : public IOptionContainer, public Owner {
public:
    explicit ConfigManagerDebuggingConsoleView(IConfigService& configService) : m_ConfigService(configService) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("ConfigManager");
        // The lambda returns nothing, so the menu doesn't wait for the fetch; the result shows up
        // in the log.
        options.Action("Fetch + Apply Data", [this] { FetchWithApplyData(); }).Sort(10);
        options.Action("Fetch -> Apply Data", [this] { FetchThenApplyData(); }).Sort(20);
        options
            .Text(
                "FieldName", [this] { return m_CustomFieldName; },
                [this](const std::string& name) { m_CustomFieldName = name; })
            .Sort(30);
        // Reads the name as it stands at the moment of the press, after any edit of the text field
        // above.
        options.Action("Get FieldName value", [this] { RequestFieldValue(); }).Sort(31);
    }

private:
    static constexpr auto TestParamName = "ConfigService_TestString";

    Task<> FetchWithApplyData()
    {
        EngineLog::Error("Cheat: ConfigManager_FetchWithApplyData");
        co_await m_ConfigService.FetchData(true, true);
        PrintTestValue("");
        PrintTestValue(" after apply");
    }

    Task<> FetchThenApplyData()
    {
        EngineLog::Error("Cheat: ConfigManager_FetchThenApplyData");
        co_await m_ConfigService.FetchData(true, false);
        // Printed between the two steps, so that the log shows the value before and after the
        // apply.
        PrintTestValue("");
        co_await m_ConfigService.ApplyFetchedData();
        PrintTestValue(" after separate apply");
    }

    void PrintTestValue(std::string_view when) const
    {
        EngineLog::Information(
            Format("{0}{1} = {2}", TestParamName, when, m_ConfigService.GetDataString(TestParamName)));
    }

    void RequestFieldValue() const
    {
        // Reads the key as a string whatever its type; an absent key gives an empty optional, not
        // an error.
        EngineLog::Information(Format("Cheat: RequestFieldValue, Name = {0}, Value = {1}", m_CustomFieldName,
            m_ConfigService.GetDataString(m_CustomFieldName)));
    }

    IConfigService& m_ConfigService;
    // Starts as the test key, so the read action works before a name is typed.
    std::string m_CustomFieldName = TestParamName;
};

} // namespace

void ConfigServiceInitCommand::BindDependencies()
{
    // The source that is bound last is asked first.
    BindResourcesSource();
    BindHostedSource();

    BindLogger<ConfigService>("ConfigService");
    // The settings are left empty: no key is bound to a type, so no read is logged as a mismatch.
    Bind<IConfigService>().To<ConfigService>(ConfigServiceSettings());
    Bind<IConfigServiceUpdater>().To<ConfigServiceUpdater>();
}

void ConfigServiceInitCommand::BindResourcesSource()
{
    BindLogger<ResourcesImmutableSourceDataProvider>("ResourcesConfig");
    Bind<IImmutableSourceDataProvider>()
        .To<ResourcesImmutableSourceDataProvider>()
        .WhenInjectedInto<ImmutableConfigServiceSource>();
    // Adds to the sources of ConfigService rather than replacing one; the hosted source is bound
    // to the same interface.
    Bind<IConfigServiceSource>().To<ImmutableConfigServiceSource>().WhenInjectedInto<ConfigService>();
}

void ConfigServiceInitCommand::BindHostedSource()
{
    using Source = FirebaseRemoteConfigServiceSource;
    using Settings = FirebaseRemoteConfigServiceSourceSettings;
    using namespace Hosted::RemoteConfig;

    BindLogger<Source>("FirebaseRemoteConfig");
    // Only the timeout differs from the struct's defaults: 5000 ms instead of 60,000. Default
    // values still come from the getter bound below, and the minimum fetch interval stays at
    // 43,200,000 ms, which is 12 hours.
    Bind<Settings>()
        .FromValue(Settings{.FetchTimeoutInMilliseconds = FetchTimeoutInMilliseconds})
        .WhenInjectedInto<Source>();
    Bind<IFirebaseRemoteConfigSourceDefaultsGetter>()
        .To<FirebaseRemoteConfigDefaultValuesGetter>()
        .WhenInjectedInto<Source>();
    Bind<IRemoteConfig>().FromReference(LocalRemoteConfig::DefaultInstance()).WhenInjectedInto<Source>();
    Bind<IConfigServiceSource>().To<Source>().WhenInjectedInto<ConfigService>();
}

Task<> ConfigServiceInitCommand::InitServices()
{
    // Hands back the service's own task, so whoever awaits this command also gets an exception
    // from Init.
    return Resolve<IConfigService>().Init();
}

void ConfigServiceInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<ConfigManagerDebuggingConsoleView>());
}

} // namespace Kestrel::Template::Configs
