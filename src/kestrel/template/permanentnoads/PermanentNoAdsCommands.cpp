/*
 * Brings the permanent removal of ads into the start-up sequence with two commands. One binds and
 * starts the service that waits for the reward; the other does the same for the user model that
 * remembers it, and adds a debug switch. Each command keeps binding apart from starting.
 */
#include "kestrel/template/permanentnoads/PermanentNoAdsCommands.h"

#include "engine/console/IDebugService.h"
#include "kestrel/template/permanentnoads/PermanentNoAdsService.h"
#include "kestrel/template/permanentnoads/PermanentNoAdsUserAnalytics.h"

namespace Kestrel::Template::Features::PermanentNoAds {
namespace {

// Reads through one interface and writes through the other, so the switch shows the state the
// model reports and not a copy of its own.
class PermanentNoAdsUserAnalyticsDebugView final : public IOptionContainer {
public:
    PermanentNoAdsUserAnalyticsDebugView(
        IPermanentNoAdsUserAnalytics& service, IPermanentNoAdsUserAnalyticsDebugger& debugger)
        : m_Service(service), m_ServiceDebugger(debugger)
    {
    }

    void Describe(DebugOptions& options) override
    {
        options.Category("User Properties");
        options.Switch(
            PermanentNoAdsUserAnalyticsConstants::PropIsPermanentNoAds, [this] { return m_Service.IsPermanentNoAds(); },
            [this](bool value) {
                // Setting the value already held is dropped, which spares a write to storage and
                // another report of the property.
                if (value != m_Service.IsPermanentNoAds())
                    m_ServiceDebugger.SetIsPermanentNoAds(value);
            });
    }

private:
    IPermanentNoAdsUserAnalytics& m_Service;
    IPermanentNoAdsUserAnalyticsDebugger& m_ServiceDebugger;
};

} // namespace

void PermanentNoAdsInitCommand::BindDependencies()
{
    Bind<IPermanentNoAdsService>().To<PermanentNoAdsService>();
}

Task<> PermanentNoAdsInitCommand::InitServices()
{
    Resolve<IPermanentNoAdsService>().Init();
    return {};
}

void PermanentNoAdsUserAnalyticsInitCommand::BindDependencies()
{
    BindUserModel<PermanentNoAdsUserAnalytics, PermanentNoAdsUserAnalyticsStorage>();
    Bind<IPermanentNoAdsUserAnalytics, IPermanentNoAdsUserAnalyticsDebugger>().To<PermanentNoAdsUserAnalytics>();
}

Task<> PermanentNoAdsUserAnalyticsInitCommand::InitServices()
{
    // The model takes IPermanentNoAdsService in its constructor, so that interface must be bound
    // before this line resolves the model.
    Resolve<IPermanentNoAdsUserAnalytics>().Init();
    return {};
}

void PermanentNoAdsUserAnalyticsInitCommand::InitDebug(IDebugService& debug)
{
    debug.AddOptionContainer(Instantiate<PermanentNoAdsUserAnalyticsDebugView>());
}

} // namespace Kestrel::Template::Features::PermanentNoAds
