/*
 * Brings localization into the game's start through three commands. The first binds and starts the
 * localization service, then lets the shared texts follow it. The second resolves that service to
 * add an override processor made from the remote config, so it depends on the first one's
 * bindings. The third registers a debug screen and the console action that opens it.
 */
#include "kestrel/template/localization/LocalizationInitCommands.h"

#include "engine/console/IDebugService.h"
#include "kestrel/platform/localization/LocalizationService.h"
#include "kestrel/platform/localization/RuntimeLocalizationDataChecker.h"
#include "kestrel/platform/localization/UserLocalizationModel.h"
#include "kestrel/platform/localization/views/Texts.h"
#include "kestrel/platform/navigator/INavigator.h"
#include "kestrel/template/configs/IConfigService.h"
#include "kestrel/template/userdata/UserModel.h"

namespace Kestrel::Template::Features::Localization {

using namespace Platform::Localization;

namespace {

// Processors with lower numbers are asked first, so one with priority 0 would win over the remote
// overrides.
constexpr std::int16_t RemoteOverridePriority = 1;

class LocalizationDebuggingOptions final : public IOptionContainer {
public:
    LocalizationDebuggingOptions(Platform::Navigator::INavigator& navigator, IDebugService& debug)
        : m_Navigator(navigator), m_Debug(debug)
    {
    }

    void Describe(DebugOptions& options) override
    {
        using namespace LocalizationDebuggingConstants;
        options.Category("Utilities");
        options.Action("Test localization", [this] {
            m_Debug.SetPanelVisible(false);
            // The panel closes in either case, but from the debug scene itself nothing more
            // happens; otherwise PreviousScene would name the debug scene.
            if (const std::string current = m_Navigator.CurrentState()->Name(); current != DebugScene::Name)
                m_Navigator.Navigate(DebugScene::Name, {{"PreviousScene", current}});
        });
    }

private:
    Platform::Navigator::INavigator& m_Navigator;
    IDebugService& m_Debug;
};

} // namespace

void LocalizationInitCommand::BindDependencies()
{
    BindLogger<AssetsLoader, LanguagesDataProvider, LocalizationDataProvider, OverrideProcessorProvider,
        RuntimeLocalizationDataChecker>(LocalizationConstants::LoggerChannel);
    BindUserModel<LanguagesDataProvider, UserLocalizationModel>();
    Bind<AssetsLoader>().ToSelf();
    Bind<IApplicationSystemLanguage>().To<ApplicationSystemLanguage>();
    Bind<LanguagesDataProvider>().ToSelf();
    Bind<LocalizationDataProvider>().ToSelf();
    Bind<OverrideProcessorProvider>().ToSelf();
    Bind<ILocalizationService>().To<LocalizationService>();
}

Task<> LocalizationInitCommand::InitServices()
{
    const auto service = GetContainer().ResolveShared<ILocalizationService>();
    // Awaited before Follow, so that the texts get a service whose start has finished.
    co_await service->Init();
    Texts::Follow(service);

    // Only developers get the checker. Besides the two start assets validated here, it reports on
    // assets that are loaded later.
    if (Resolve<UserData::IUserModelData>().IsDev()) {
        auto& checker = Create<RuntimeLocalizationDataChecker>();
        checker.Init();
        checker.ValidateAvailableLanguageConfigAsset();
        checker.ValidateLocalizationConfigAssets();
    }
}

Task<> LocalizationOverrideProcessorInitCommand::InitServices()
{
    const auto& configService = Resolve<Configs::IConfigService>();
    // No remote record is a normal case and leaves the texts as they are.
    if (!configService.ContainsKey(LocalizationConstants::RemoteConfigKey))
        return {};

    auto overrides =
        configService.GetDataAndConvert<LocalizationOverrideRemoteConfig>(LocalizationConstants::RemoteConfigKey);
    // The key exists but holds nothing usable, such as "null"; this counts as an error, unlike an
    // absent key.
    if (!overrides)
        throw ArgumentNullException("remoteConfig can't be null!");

    auto& service = Resolve<ILocalizationService>();
    // A record may name its text by key or by id. The ids are settled before the processor takes
    // the records, so "testFixed" and its Guid reach the same text.
    for (OverrideRecord& record : overrides->OverrideRecords)
        record.Id = service.GetId(record.Id);
    service.AddNewLocalizationOverrideProcessor(
        MakeShared<LocalizationRemoteConfigOverrideProcessor>(std::move(*overrides), RemoteOverridePriority));
    return {};
}

void LocalizationDebuggingInitCommand::InitNavigation(INavigator& navigator)
{
    using namespace LocalizationDebuggingConstants;
    // The console action navigates by Name, which works only once this config is known; SceneName
    // is a separate value.
    navigator.AddConfig({.Name = DebugScene::Name, .SceneName = DebugScene::SceneName});
}

void LocalizationDebuggingInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<LocalizationDebuggingOptions>());
}

} // namespace Kestrel::Template::Features::Localization
