/*
 * Wires the updater into the app's start and runs its check there. BindDependencies() loads the
 * settings and registers the updater with its storage, loggers and remover; InitServices() then
 * resolves the updater and checks the version. A debug action can overwrite the saved version.
 */
#include "kestrel/template/firebasesourceupdater/FirebaseSourceUpdaterInitCommand.h"

#include "engine/console/IDebugService.h"
#include "engine/core/Resources.h"
#include "hosted/remoteconfig/LocalRemoteConfig.h"
#include "kestrel/template/firebasesourceupdater/FirebaseSourceUpdater.h"

namespace Kestrel::Template::Configs {
namespace {

class FirebaseSourceUpdaterDebugView final : public IOptionContainer {
public:
    explicit FirebaseSourceUpdaterDebugView(FirebaseSourceUpdater& updater) : m_Updater(updater) {}

    void Describe(DebugOptions& options) override
    {
        options.Category("Firebase source updater");
        // Any saved text other than the running version triggers the removal: with "0.0.0" saved,
        // an app at 3.1.0 sees an update at its next check.
        options.Action("Reset saved version", [this] { m_Updater.ChangeLastAppVersion("0.0.0"); });
    }

private:
    FirebaseSourceUpdater& m_Updater;
};

} // namespace

void FirebaseSourceUpdaterInitCommand::BindDependencies()
{
    using Remover = FirebaseSourceDataAndroidRemover;
    using Settings = FirebaseSourceUpdateSettingsAsset;
    using namespace Hosted::RemoteConfig;

    // Loaded before anything is bound, so a missing asset throws and leaves no partial set of
    // bindings from this command.
    auto settings = Resources::Load<Settings>(Settings::Path);
    if (!settings)
        throw Exception(
            Format("Can't find FirebaseSourceUpdateSettingsAsset object at path = {0}.asset", Settings::Path));

    BindUserModel<FirebaseSourceUpdater, FirebaseSourceUpdaterStorage>();
    BindLogger<FirebaseSourceUpdater>("FirebaseSourceUpdater");
    BindLogger<Remover>("FirebaseSourceDataAndroidRemover");
    // The condition limits this binding to the remover, so it doesn't answer requests for
    // IRemoteConfig from other classes.
    Bind<IRemoteConfig>().FromReference(LocalRemoteConfig::DefaultInstance()).WhenInjectedInto<Remover>();
    Bind<IFirebaseSourceDataRemover>().To<Remover>();
    Bind<FirebaseSourceUpdater>().ToSelf(*settings);
}

Task<> FirebaseSourceUpdaterInitCommand::InitServices()
{
    // The check runs synchronously, so the stored values have been dealt with by the time this
    // method returns.
    Resolve<FirebaseSourceUpdater>().CheckUpdate();
    return {};
}

void FirebaseSourceUpdaterInitCommand::InitDebug(IDebugService& debugService)
{
    debugService.AddOptionContainer(Instantiate<FirebaseSourceUpdaterDebugView>());
}

} // namespace Kestrel::Template::Configs
