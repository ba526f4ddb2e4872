/*
 * Wires the attribution tracker into the container and starts it. The bind command must run before
 * the init command, which resolves the authorisation requester and the tracker service bound
 * there. Both throw if the installer is absent. Where a debug service is bound, a list of the
 * recorded events is added to it as well.
 */
#include "kestrel/platform/adjust/AdjustCommands.h"

#include "engine/console/IDebugService.h"
#include "hosted/attribution/LocalAttributionSdk.h"
#include "kestrel/platform/adjust/AdjustInstallerEvents.h"
#include "kestrel/platform/adjust/AdjustInstallerSettings.h"
#include "kestrel/platform/adjust/AdjustTrackerAdapter.h"

namespace Kestrel::Platform::Adjust {
namespace {

/// The stand-in's record, each event by its tracker name.
class AttributionDebugOptions final : public IOptionContainer {
public:
    void Describe(DebugOptions& options) override
    {
        options.Category("Attribution");
        options.Value("Recorded events", [] { return RecordedEvents(); });
    }

private:
    static std::string RecordedEvents()
    {
        // Without an available table the list is empty, and each event then shows as "?" with its
        // token.
        const auto entities =
            AdjustTrackerEntitiesProvider().GetAvailable().value_or(std::vector<AdjustTrackerEntity>());
        std::vector<std::string> lines;
        for (const Json& entry : Hosted::Attribution::LocalAttributionSdk::Recorded()) {
            const Json* token = entry.Find("event");
            // Entries that carry no event token are left out and don't count towards the limit
            // below.
            if (!token)
                continue;
            const auto entity = std::ranges::find(entities, token->AsString(), &AdjustTrackerEntity::AndroidId);
            lines.push_back(
                Format("{0} ({1})", entity == entities.end() ? "?" : entity->TrackerName, token->AsString()));
        }
        // Keeps the last 20 lines: of 25, the first five are dropped.
        if (lines.size() > 20)
            lines.erase(lines.begin(), lines.end() - 20);
        return lines.empty() ? "None" : Strings::Join("\n", lines);
    }
};

} // namespace

Task<> AdjustBindServicesCommand::ExecuteInternal()
{
    // Checked before the first binding, so a failure here leaves the container as it was.
    if (!IAdjustInstaller::Instance())
        throw ArgumentException("AdjustInstaller.Instance is null");
    Bind<Hosted::Attribution::IAttributionSdk>().To<Hosted::Attribution::LocalAttributionSdk>();
    BindLogger<AdjustTrackerService>("AdjustTracker");
    // WhenInjectedInto limits a binding to the named class, so another class that asks for the
    // table or the adapter isn't served by these.
    Bind<IAdjustTrackerEntitiesProvider>().To<AdjustTrackerEntitiesProvider>().WhenInjectedInto<AdjustTrackerService>();
    Bind<IAdjustTrackerAdapter>().To<AdjustTrackerAdapter>().WhenInjectedInto<AdjustTrackerService>();
    // The save model is loaded now, while services are bound, and the tracker service gets that
    // very instance.
    Bind<IAdjustTrackOnceEventsSaveModel>()
        .FromInstance(AdjustTrackOnceEventsSaveModel::LoadModel())
        .WhenInjectedInto<AdjustTrackerService>();
    Bind<IAdjustTrackerService>().To<AdjustTrackerService>();
    Bind<IAdjustATTAdapter>().FromInstance(AdjustAttAdapterFactory().Create()).WhenInjectedInto<AdjustATTRequester>();
    Bind<IAdjustATTRequester>().To<AdjustATTRequester>();
    // The debug service is optional; without it the bindings above still stand.
    if (auto* debug = GetContainer().TryResolve<IDebugService>())
        debug->AddOptionContainer(std::make_shared<AttributionDebugOptions>());
    return {};
}

Task<> AdjustInitCommand::ExecuteInternal()
{
    IAdjustInstaller* installer = IAdjustInstaller::Instance();
    if (!installer)
        throw ArgumentException("AdjustInstaller.Instance is null");
    installer->Prepare();
    // Suspends until the request is done, so neither the SDK nor the tracker service starts before
    // that. If the request throws, neither starts at all.
    co_await Resolve<IAdjustATTRequester>().RequestATT();
    // The installer may have gone while the request ran.
    installer = IAdjustInstaller::Instance();
    if (!installer)
        throw ArgumentException("AdjustInstaller.Instance is null");
    installer->Initialize();
    Resolve<IAdjustTrackerService>().Init();
}

} // namespace Kestrel::Platform::Adjust
