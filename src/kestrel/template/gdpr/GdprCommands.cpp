/*
 * Binds and starts the consent platform and the game's own consent feature, and adds their debug
 * options. The platform's command loads its settings, binds the adapter and service, registers the
 * debug links and then awaits the service. The feature's command loads the saved answer, starts
 * GdprService among the services and runs GdprSystem among the systems, where the player may be
 * asked.
 */
#include "kestrel/template/gdpr/GdprCommands.h"

#include "engine/console/IDebugService.h"
#include "hosted/consent/LocalConsentSdk.h"
#include "kestrel/platform/googleusermessagingplatform/views/ConsentFormPopup.h"
#include "kestrel/template/gdpr/Gdpr.h"

namespace Kestrel::Template::Features::Gdpr {
namespace {

using namespace Platform::GoogleUserMessagingPlatform;

class GdprFeatureDebugView final : public IOptionContainer {
public:
    GdprFeatureDebugView(IGoogleUmpService& ump, IGdprService& gdpr, IGdprGoogleUmpDeeplinkService& links)
        : m_Ump(ump), m_Gdpr(gdpr), m_Links(links)
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category(GdprServiceConstants::DebugViewGroup);
        options.Action("Reset Gdpr", [this] {
            // The platform's state and the game's saved answer are kept apart, so both are reset.
            // A service that does not offer its debugger interface is passed over.
            if (auto* debugger = dynamic_cast<IGoogleUmpServiceDebugger*>(&m_Ump))
                debugger->ResetConsentState();
            if (auto* debugger = dynamic_cast<IGdprServiceDebugger*>(&m_Gdpr))
                debugger->ResetAcceptedState();
        });
        // Read through a lambda at each display, so a debug link that arrives later is seen.
        options.Value("Debug Enabled", [this] { return !m_Links.GetDebugStats().empty(); });
        options.Action("Log Debug Stats", [this] {
            const std::string stats = m_Links.GetDebugStats();
            EngineLog::Information("GdprDebugStats: " + (stats.empty() ? std::string("Disabled") : stats));
        });
    }

private:
    IGoogleUmpService& m_Ump;
    IGdprService& m_Gdpr;
    IGdprGoogleUmpDeeplinkService& m_Links;
};

} // namespace

void GdprGoogleUmpInitCommand::BindDependencies()
{
    const GoogleUmpSettingsAsset asset = GoogleUmpSettingsAsset::Load();
    // The asset is read while binding, and the values are offered to GoogleUmpService alone.
    Bind<GoogleUmpSettings>()
        .FromValue(GoogleUmpSettings{.IosAppId = asset.m_IosAppId,
            .AndroidAppId = asset.m_AndroidAppId,
            .InitTimeout = asset.m_InitTimeout,
            .RequestConsentTimeout = asset.m_RequestConsentTimeout})
        .WhenInjectedInto<GoogleUmpService>();
    Bind<Hosted::Consent::IConsentFormPresenter>().To<ConsentFormPopup>();
    Bind<Hosted::Consent::IConsentSdk>().To<Hosted::Consent::LocalConsentSdk>();
    BindLogger<GoogleUmpAdapter>("GoogleUmpAdapter");
    Bind<IGoogleUmpAdapter>().To<GoogleUmpAdapter>().WhenInjectedInto<GoogleUmpService>();
    BindLogger<GoogleUmpService>("GoogleUmp");
    Bind<IGoogleUmpService>().To<GoogleUmpService>();
    Bind<IGdprGoogleUmpDeeplinkService>().To<GdprGoogleUmpDeeplinkService>();
}

Task<> GdprGoogleUmpInitCommand::InitServices()
{
    // The links are registered before the platform starts, so that a test device or a forced
    // geography can be set ahead of the consent request.
    Resolve<IGdprGoogleUmpDeeplinkService>().Init();
    co_await Resolve<IGoogleUmpService>().Init();
}

void GdprFeatureInitCommand::BindDependencies()
{
    BindLogger<GdprService>("Gdpr");
    // The save is loaded here, once, and the same model instance goes to GdprService alone; other
    // classes have to ask the service whether consent was given.
    Bind<IGdprUserModel>().FromInstance(GdprUserModel::LoadModel()).WhenInjectedInto<GdprService>();
    Bind<IGdprSettingsProvider>().To<GdprSettingsProvider>().WhenInjectedInto<GdprService>();
    Bind<IGdprRequestDecisionMaker>().To<GdprRequestDecisionMaker>().WhenInjectedInto<GdprService>();
    Bind<IGdprService>().To<GdprService>();
    Bind<IGdprSystem>().To<GdprSystem>();
}

Task<> GdprFeatureInitCommand::InitServices()
{
    return Resolve<IGdprService>().InitAsync();
}

Task<> GdprFeatureInitCommand::InitSystems()
{
    // Hands back the flow's own task, so whoever awaits this command also waits for the player's
    // answer to the dialog.
    return Resolve<IGdprSystem>().InitAsync();
}

void GdprFeatureInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<GdprFeatureDebugView>());
}

} // namespace Kestrel::Template::Features::Gdpr
